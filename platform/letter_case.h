#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The same key for all names that differ only in case, accented letters included.
std::string foldCase(std::string_view name);

/// Where `word`, which is ASCII in lower case, first stands in `text` in any case; or `npos`.
std::size_t findIgnoringCase(std::string_view text, std::string_view word);

bool endsWithIgnoringCase(std::string_view text, std::string_view word);

} // namespace platform
