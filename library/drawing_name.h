#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace library {

inline constexpr std::string_view drawingExtension = ".bmp";

/// A file name read by the convention ULAND_railway_GT_model.bmp. Any name will do: a part that it
/// lacks is simply absent. The parts are views into the name given, which must outlive them.
class DrawingName {
public:
    explicit DrawingName(std::string_view fileName) : fileName_(fileName) {}

    /// The name up to its first ".bmp", in any case.
    std::optional<std::string_view> base() const;
    /// The name up to its first "_0.bmp", in any case.
    std::optional<std::string_view> animationStem() const;
    /// The last `count` characters of the base, if the name is long enough to be tested for a
    /// companion's ending: that takes `minimumLength` characters, not counting outer blanks.
    std::optional<std::string_view> ending(std::size_t count, std::size_t minimumLength) const;

    std::optional<std::string_view> country() const { return field(0); }
    std::optional<std::string_view> railway() const { return field(1); }
    std::optional<std::string_view> vehicleType() const { return field(2); }
    std::optional<std::string_view> model() const;

private:
    std::optional<std::string_view> before(std::string_view word) const;
    /// The name after that many underscores.
    std::optional<std::string_view> after(int underscores) const;
    /// A field exists only if an underscore ends it.
    std::optional<std::string_view> field(int index) const;

    std::string_view fileName_;
};

} // namespace library
