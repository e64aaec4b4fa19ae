#pragma once

#include <string>

namespace library {

enum class Icon { None, Information, Exclamation, Critical };

/// What a message box shows. Lines are separated by a lone CR.
struct Message {
    std::string text;
    Icon icon = Icon::Exclamation;
};

} // namespace library
