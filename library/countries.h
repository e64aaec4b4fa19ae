#pragma once

#include "library/message.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library {

/// The ULAND codes that a drawing name can carry. A code selects the country list's item at its
/// own position here, so countries.txt has to begin with these, in this order.
inline constexpr auto countryCodes = std::to_array<std::string_view>(
    {"A", "B", "BRD", "CA", "CH", "CRO", "CZ", "DDR", "DK",  "E", "F",  "GB", "GR",
     "H", "I", "JP",  "L",  "N",  "NL",  "P",  "PL",  "RUS", "S", "SK", "TW", "USA"});

struct CountryList {
    std::vector<std::string> captions;
    std::optional<Message> failure;
};

CountryList readCountryList(const std::string& programFolder);

} // namespace library
