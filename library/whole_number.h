#pragma once

#include <string_view>

namespace library {

/// The number that a field's text begins with (sign and decimal fraction included, 0 if there is
/// none), rounded half to even. A number too large for any attribute stays too large.
int readWholeNumber(std::string_view text);

} // namespace library
