/*
 * Cuts a drawing's file name into views at ".bmp", "_0.bmp" and underscores, copying nothing. The
 * public parts rest on before() and after(), which field() combines, and a missing delimiter makes
 * the result absent rather than empty.
 */
#include "library/drawing_name.h"

#include "library/blanks.h"
#include "platform/letter_case.h"

#include <algorithm>

namespace library {
namespace {

constexpr auto npos = std::string_view::npos;

// Skips UTF-8 continuation bytes (10xxxxxx), so the two bytes of "ä" count as one.
std::size_t characterCount(std::string_view utf8) {
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::ranges::count_if(utf8, beginsCharacter));
}

} // namespace

std::optional<std::string_view> DrawingName::base() const {
    return before(drawingExtension);
}

std::optional<std::string_view> DrawingName::animationStem() const {
    return before("_0.bmp");
}

std::optional<std::string_view> DrawingName::ending(std::size_t count,
                                                    std::size_t minimumLength) const {
    const auto text = base();
    if (!text || characterCount(*text) < count ||
        characterCount(trimmed(fileName_)) < minimumLength) {
        return std::nullopt;
    }
    // Cannot wrap: a text has at least as many bytes as characters, and those were compared with
    // count above.
    return text->substr(text->size() - count);
}

std::optional<std::string_view> DrawingName::model() const {
    constexpr int index = 3;
    if (const auto closed = field(index)) {
        return closed;
    }
    // No fourth underscore: the model then runs to the extension, so "D_DB_E_103.bmp" gives "103",
    // as "D_DB_E_103_0.bmp" does through field().
    const auto text = base();
    return text ? DrawingName(*text).after(index) : std::nullopt;
}

std::optional<std::string_view> DrawingName::before(std::string_view word) const {
    const auto position = platform::findIgnoringCase(fileName_, word);
    if (position == npos) {
        return std::nullopt;
    }
    return fileName_.substr(0, position);
}

// With 2, "a_b_c" gives "c"; with 0, the whole name.
std::optional<std::string_view> DrawingName::after(int underscores) const {
    std::string_view rest = fileName_;
    for (; underscores > 0; --underscores) {
        const auto position = rest.find('_');
        if (position == npos) {
            return std::nullopt;
        }
        rest.remove_prefix(position + 1);
    }
    return rest;
}

std::optional<std::string_view> DrawingName::field(int index) const {
    const auto rest = after(index);
    return rest ? DrawingName(*rest).before("_") : std::nullopt;
}

} // namespace library
