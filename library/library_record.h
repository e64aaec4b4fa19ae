#pragma once

#include <string>
#include <vector>

namespace library {

// The values are the characters that a record holds.
enum class OverheadLine : char { Yes = 'Y', No = 'N', ThirdRail = '3' };
enum class Direction : char { Left = 'L', Right = 'R', Both = 'B' };

/// What a record is composed of: checked values, with all text in the code page.
struct Attributes {
    std::string label;
    std::vector<int> epochs;     ///< EPOCHE: one or two, ascending
    std::string country;         ///< ULAND
    std::string vehicleType;     ///< GT
    OverheadLine overheadLine{}; ///< OL
    int lineHeight = 0;          ///< OLH
    bool pantograph = false;     ///< SAR
    Direction direction{};       ///< RICHTUNG
    bool switching = false;      ///< RANGIER
    bool pushPull = false;       ///< WZ
    bool doubleTraction = false; ///< DT
    int cycle = 0;               ///< PHASENLAENGE
    bool variations = false;     ///< VARIATIONS
    std::string fileName;
};

/// One line of the attributes file, without its line end.
class LibraryRecord {
public:
    /// Any bytes will do: a line that was read is never tested, and is saved back as it is.
    explicit LibraryRecord(std::string bytes) : bytes_(std::move(bytes)) {}

    static LibraryRecord compose(const Attributes& attributes);

    const std::string& bytes() const { return bytes_; }

    // These are UTF-8, to be shown or to name files.
    std::string text() const;
    std::string vehicleTypeCode() const;
    std::string fileName() const;

    bool hasPantograph() const;
    bool isAnimated() const;
    bool hasVariations() const;

private:
    std::string bytes_;
};

} // namespace library
