#pragma once

#include <string_view>

// A blank is a space and nothing else: no tab, no no-break space.
namespace library {

constexpr std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}

} // namespace library
