#pragma once

#include "library/library_record.h"

#include <optional>
#include <string>
#include <vector>

namespace library {

/// What the attribute panel shows: unchecked, and with texts as they were typed.
struct PanelValues {
    std::string label;
    std::vector<int> epochs; ///< ascending
    std::string country;
    std::string vehicleType;
    std::optional<OverheadLine> overheadLine;
    std::string lineHeight;
    bool pantograph = false;
    std::optional<Direction> direction;
    bool switching = false;
    bool pushPull = false;
    bool doubleTraction = false;
    std::string cycle;
    bool variations = false;
};

} // namespace library
