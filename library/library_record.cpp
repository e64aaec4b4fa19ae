/*
 * Builds and reads the fixed-column lines of the attributes file. One table of columns and widths
 * serves both directions: compose() puts each value into a line of blanks, and get() cuts it out
 * again. Columns count code page bytes, so the getters that return text convert to UTF-8 only
 * after cutting.
 */
#include "library/library_record.h"

#include "library/blanks.h"
#include "platform/code_page.h"

namespace library {
namespace {

struct Field {
    std::size_t column; // from 1
    std::size_t width;
};

namespace field {
// Each field starts where the one before it ends: 1 + 40 = 41, 41 + 3 = 44. Changing a width
// shifts the later columns, and lines already saved would be misread.
constexpr Field label{1, 40};
constexpr Field epochs{41, 3};
constexpr Field country{44, 3};
constexpr Field vehicleType{47, 2};
constexpr Field overheadLine{49, 1};
constexpr Field lineHeight{50, 2};
constexpr Field pantograph{52, 1};
constexpr Field direction{53, 1};
constexpr Field switching{54, 1};
constexpr Field pushPull{55, 1};
constexpr Field doubleTraction{56, 1};
constexpr Field cycle{57, 1};
constexpr Field variations{58, 1};
constexpr Field fileName{59, std::string_view::npos};
} // namespace field

// A line may end before or inside a field. With 45 bytes, the country at column 44 yields two;
// with 20 it is empty, as the minimum keeps substr() from throwing.
std::string_view get(std::string_view line, Field field) {
    return line.substr(std::min(field.column - 1, line.size()), field.width);
}

// A label that is too long is cut as it was typed, leading blanks included.
std::string_view labelText(std::string_view typed) {
    return trimmed(typed).size() <= field::label.width ? trimmed(typed) : typed;
}

// Needs at least one epoch. {3} gives "3" and {3, 4} gives "3-4", which just fills the three
// columns.
std::string epochsText(const std::vector<int>& epochs) {
    std::string text = std::to_string(epochs.front());
    if (epochs.size() > 1) {
        text.append("-").append(std::to_string(epochs.back()));
    }
    return text;
}

std::string_view flagText(bool isSet) {
    return isSet ? "Y" : "N";
}

} // namespace

LibraryRecord LibraryRecord::compose(const Attributes& attributes) {
    std::string line(field::fileName.column - 1, ' ');
    const auto put = [&line](Field field, std::string_view value) {
        // Copies at most the field's width, so a long value cannot run into the next field, and a
        // short one keeps blanks behind it: a line height of 5 is stored as "5 ".
        value.copy(&line[field.column - 1], field.width);
    };
    put(field::label, labelText(attributes.label));
    put(field::epochs, epochsText(attributes.epochs));
    put(field::country, attributes.country);
    put(field::vehicleType, attributes.vehicleType);
    put(field::overheadLine, std::string{static_cast<char>(attributes.overheadLine)});
    put(field::lineHeight, std::to_string(attributes.lineHeight));
    put(field::pantograph, flagText(attributes.pantograph));
    put(field::direction, std::string{static_cast<char>(attributes.direction)});
    put(field::switching, flagText(attributes.switching));
    put(field::pushPull, flagText(attributes.pushPull));
    put(field::doubleTraction, flagText(attributes.doubleTraction));
    put(field::cycle, std::to_string(attributes.cycle));
    put(field::variations, flagText(attributes.variations));
    // Appended rather than put, since the line of blanks ends at column 58.
    return LibraryRecord(line + attributes.fileName);
}

std::string LibraryRecord::text() const {
    return platform::fromCodePage(bytes_);
}

std::string LibraryRecord::vehicleTypeCode() const {
    return platform::fromCodePage(trimmed(get(bytes_, field::vehicleType)));
}

std::string LibraryRecord::fileName() const {
    return platform::fromCodePage(trimmed(get(bytes_, field::fileName)));
}

bool LibraryRecord::hasPantograph() const {
    return get(bytes_, field::pantograph) == flagText(true);
}

bool LibraryRecord::isAnimated() const {
    const std::string_view cycle = get(bytes_, field::cycle);
    // The field is at most one byte, so comparing text is a digit test. A blank, "0" or a line
    // that is too short means no animation.
    return cycle >= "1" && cycle <= "9";
}

bool LibraryRecord::hasVariations() const {
    return get(bytes_, field::variations) == flagText(true);
}

} // namespace library
