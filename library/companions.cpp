/*
 * Builds the names of a drawing's companions, recognises such names by their endings, and looks
 * for the files in a folder. Frames, pantograph drawings and variations all consist of a base or
 * stem, an underscore, a mark and the drawing extension. The marks below serve both building and
 * recognising, so a change to one affects both.
 */
#include "library/companions.h"

#include "platform/file_error.h"
#include "platform/letter_case.h"

#include <algorithm>

namespace library {
namespace {

constexpr std::string_view frameDigits = "0123";
constexpr std::string_view pantographMark = "SAR";
constexpr std::string_view edgeLetters = "NSEW";
constexpr std::string_view variationDigits = "0123456789";

// Shorter names are taken as base drawings, whatever they end in.
constexpr std::size_t shortestFrameName = 7;
constexpr std::size_t shortestOtherCompanionName = 8;

// For the stem "V200" and the mark "1" this gives "V200_1" followed by the extension.
std::string companionName(std::string_view base, std::string_view mark) {
    return std::string(base).append("_").append(mark).append(drawingExtension);
}

bool isOneOf(std::string_view characters, char character) {
    return characters.find(character) != std::string_view::npos;
}

} // namespace

std::vector<std::string> frameNames(std::string_view animationStem) {
    std::vector<std::string> names;
    // Skips the 0, which is the drawing itself and not a companion.
    for (const char digit : frameDigits.substr(1)) {
        names.push_back(companionName(animationStem, std::string{digit}));
    }
    return names;
}

std::string pantographName(std::string_view base) {
    return companionName(base, pantographMark);
}

std::vector<std::string> variationNames(std::string_view base) {
    std::vector<std::string> names;
    for (const char edge : edgeLetters) {
        for (const char digit : variationDigits) {
            // The braces make a string of the two characters, such as "N0"; parentheses would take
            // the first as a count.
            names.push_back(companionName(base, std::string{edge, digit}));
        }
    }
    return names;
}

// The ending "_0" is a first frame, "_1" to "_3" are later ones, and "_4" or "a1" is no frame.
std::optional<FrameEnding> frameEnding(const DrawingName& name) {
    const auto ending = name.ending(2, shortestFrameName);
    if (!ending) {
        return std::nullopt;
    }
    if (ending->front() != '_' || !isOneOf(frameDigits, ending->back())) {
        return FrameEnding::NoFrame;
    }
    return ending->back() == '0' ? FrameEnding::FirstFrame : FrameEnding::LaterFrame;
}

// Both sides are folded, so "_sar" counts as well as "_SAR".
bool isPantographDrawing(const DrawingName& name) {
    const auto ending = name.ending(4, shortestOtherCompanionName);
    return ending && ending->front() == '_' &&
           platform::foldCase(ending->substr(1)) == platform::foldCase(pantographMark);
}

// Unlike the pantograph's mark, an edge letter counts only in upper case.
bool isVariationDrawing(const DrawingName& name) {
    const auto ending = name.ending(3, shortestOtherCompanionName);
    return ending && ending->front() == '_' && isOneOf(edgeLetters, (*ending)[1]) &&
           isOneOf(variationDigits, ending->back());
}

// Swallowing the error lets the checks on adding end in a refusal instead of an exception. Code
// that has to report the error calls findFile itself, as the copying does.
bool companionExists(platform::Folder& folder, const std::string& name) {
    try {
        return folder.findFile(name).has_value();
    } catch (const platform::FileError&) {
        return false;
    }
}

// Stops at the first hit, so only a drawing without variations costs all the lookups.
bool anyVariationExists(platform::Folder& folder, std::string_view base) {
    return std::ranges::any_of(variationNames(base), [&](const std::string& name) {
        return companionExists(folder, name);
    });
}

} // namespace library
