#pragma once

#include <optional>
#include <string>
#include <string_view>

// Stored text is Windows-1252, one byte to a column. All other text in the program is UTF-8.
namespace platform {

std::string fromCodePage(std::string_view bytes);

/// For typed or pasted text: a character that the page lacks becomes one "?", and a control
/// character one blank.
std::string toCodePage(std::string_view text);

/// For file names: nothing unless the bytes give exactly this text back.
std::optional<std::string> toCodePageExactly(std::string_view text);

} // namespace platform
