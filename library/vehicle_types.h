#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace library {

struct VehicleType {
    /// The GT code, as in drawing names and as the name of the library's subfolder.
    std::string_view code;
    std::string_view name;
    /// Whether it needs an overhead line. A car has no say in that.
    std::optional<bool> overheadLine;

    std::string caption() const {
        return std::string(code).append(code.size() < 2 ? "  - " : " - ").append(name);
    }
};

/// In the order of the GT list.
inline constexpr auto vehicleTypes = std::to_array<VehicleType>({
    {"D", "Steam Locomotive", false},
    {"DT", "Steam Railcar", false},
    {"E", "Electrical Locomotive", true},
    {"EA", "Accumulator Car", false},
    {"ES", "Tramway", true},
    {"ET", "Electrical Multiple Unit", true},
    {"FC", "Freight Car", std::nullopt},
    {"PC", "Passenger Car", std::nullopt},
    {"V", "Diesel Locomotive", false},
    {"VB", "Bus", false},
    {"VT", "Diesel Multiple Unit", false},
    {"VZ", "Amphibious Vehicle", false},
    {"X", "Special Vehicle and Other", false},
});

} // namespace library
