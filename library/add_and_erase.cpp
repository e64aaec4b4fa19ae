/*
 * Adds an entry to the end of the editor's list or takes the last one away. Adding checks the
 * panel, then the file name, then the room left, and composes the record only when all three pass,
 * so a refusal leaves the entries unchanged. Typed text is judged after conversion to the code
 * page, in the form in which the record receives it. Companion drawings are looked for in the
 * source folder at this point, before the entry exists.
 */
#include "library/add_and_erase.h"

#include "library/blanks.h"
#include "library/companions.h"
#include "library/whole_number.h"
#include "platform/code_page.h"
#include "platform/paths.h"

namespace library {
namespace {

using enum Attribute;

constexpr const char* noLibrary = "Open a New or an Existing Source Library!";
constexpr const char* incorrectName = "Drawing Filename incorrect!";

// Used for the checks and again in recordOf, so the number that was checked is the number that is
// stored.
int numberIn(const std::string& typed) {
    return readWholeNumber(platform::toCodePage(typed));
}

bool isBlankWhenStored(const std::string& typed) {
    return isBlank(platform::toCodePage(typed));
}

// Stops at the first missing file and names it with its full path. announcedBy is the attribute
// that called for the files, and so the one to correct.
std::optional<Refusal> requireCompanions(platform::Folder& folder,
                                         const std::vector<std::string>& names,
                                         Attribute announcedBy) {
    for (const std::string& name : names) {
        if (!companionExists(folder, name)) {
            return Refusal{platform::pathIn(folder.path(), name) + " doesn't exist!", announcedBy};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> checkPantograph(const std::string& drawing, platform::Folder& folder) {
    const auto base = DrawingName(drawing).base();
    if (!base) {
        return Refusal{incorrectName, SAR};
    }
    return requireCompanions(folder, {pantographName(*base)}, SAR);
}

// Cycle 0 means no animation and needs no further files. From 1 to 9, the name must have an
// animation stem and frames 1 to 3 must all exist; 10 is refused before the folder is searched.
std::optional<Refusal> checkCycle(int cycle, const std::string& drawing, platform::Folder& folder) {
    if (cycle < 0 || cycle > 9) {
        return Refusal{"The maximum value of cycle frequency is 9 [0-9] PHASENLAENGE!",
                       PHASENLAENGE};
    }
    if (cycle == 0) {
        return std::nullopt;
    }
    const auto stem = DrawingName(drawing).animationStem();
    if (!stem) {
        return Refusal{"The engine hasn't animation!", PHASENLAENGE};
    }
    return requireCompanions(folder, frameNames(*stem), PHASENLAENGE);
}

// One existing variation is enough, whereas an animation needs all of its frames.
std::optional<Refusal> checkVariations(const std::string& drawing, platform::Folder& folder) {
    const auto base = DrawingName(drawing).base();
    if (!base) {
        return Refusal{incorrectName, VARIATIONS};
    }
    if (!anyVariationExists(folder, *base)) {
        return Refusal{drawing + " hasn't variations!", VARIATIONS};
    }
    return std::nullopt;
}

// In the order of the record's columns: the first fault is the one reported.
std::optional<Refusal> checkPanel(const PanelValues& panel, const std::string& drawing,
                                  platform::Folder& folder) {
    if (panel.epochs.empty()) {
        return Refusal{"Select almost one value for EPOCHE!", EPOCHE};
    }
    if (panel.epochs.size() > 2) {
        return Refusal{"Select one or two values for EPOCHE!", EPOCHE};
    }
    if (isBlankWhenStored(panel.country)) {
        return Refusal{"Select the country ULAND!", ULAND};
    }
    if (isBlankWhenStored(panel.vehicleType)) {
        return Refusal{"Select the type GT!", GT};
    }
    if (!panel.overheadLine) {
        return Refusal{"Select almost one value for OL!", OL};
    }
    // Both limits are allowed: 40 and 90 pass, 39 and 91 are refused.
    if (const int height = numberIn(panel.lineHeight); height < 40 || height > 90) {
        return Refusal{"Select the height OLH or set to correct value [40-90]!", OLH};
    }
    // Without a pantograph the expression is an empty optional, so the drawing is not searched for
    // and the checks go on.
    if (auto refusal = panel.pantograph ? checkPantograph(drawing, folder) : std::nullopt) {
        return refusal;
    }
    if (!panel.direction) {
        return Refusal{"Select almost one value for RICHTUNG!", RICHTUNG};
    }
    if (auto refusal = checkCycle(numberIn(panel.cycle), drawing, folder)) {
        return refusal;
    }
    return panel.variations ? checkVariations(drawing, folder) : std::nullopt;
}

// The record has to give back the very name that is on the disk.
std::optional<Refusal> checkFileName(const std::string& drawing) {
    const auto cannotBeStored = [&drawing](const char* reason) {
        return Refusal{"The name \"" + drawing + "\" can NOT be stored in a library!\r" + reason};
    };
    // The refusals of this function name no attribute, since the fault lies in the file's name and
    // not in the panel.
    if (!DrawingName(drawing).base()) {
        return Refusal{incorrectName};
    }
    if (!platform::toCodePageExactly(drawing)) {
        return cannotBeStored("Rename the drawing with printable Windows-1252 characters only.");
    }
    // Only spaces at the ends matter: "a b.bmp" passes, " a.bmp" does not.
    if (trimmed(drawing) != drawing) {
        return cannotBeStored("Rename the drawing without the blanks around its name.");
    }
    return std::nullopt;
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): checkPanel has refused a panel without them.
LibraryRecord recordOf(const PanelValues& panel, const std::string& drawing) {
    return LibraryRecord::compose({
        .label = platform::toCodePage(panel.label),
        .epochs = panel.epochs,
        .country = platform::toCodePage(panel.country),
        .vehicleType = platform::toCodePage(panel.vehicleType),
        .overheadLine = panel.overheadLine.value(),
        .lineHeight = numberIn(panel.lineHeight),
        .pantograph = panel.pantograph,
        .direction = panel.direction.value(),
        .switching = panel.switching,
        .pushPull = panel.pushPull,
        .doubleTraction = panel.doubleTraction,
        .cycle = numberIn(panel.cycle),
        .variations = panel.variations,
        .fileName = platform::toCodePage(drawing),
    });
}
// NOLINTEND(bugprone-unchecked-optional-access)

} // namespace

std::optional<Refusal> AddDrawingToLibrary(EditorState& state, const PanelValues& panel) {
    // Happens before any check, so the state keeps the separator even if the drawing is refused.
    state.SourceFolder = platform::withSeparator(state.SourceFolder);
    if (!state.hasLibrary()) {
        return Refusal{noLibrary};
    }
    if (isBlank(state.DrawingFile)) {
        return Refusal{"Select a bitmap FileName!"};
    }
    // One Folder serves all the companion checks of this call.
    platform::Folder folder(state.SourceFolder);
    if (auto refusal = checkPanel(panel, state.DrawingFile, folder)) {
        return refusal;
    }
    if (auto refusal = checkFileName(state.DrawingFile)) {
        return refusal;
    }
    // readAttributesFile applies the same limit, so a list that was filled here can be read back
    // after a save.
    if (state.EntryCount() >= entryLimit) {
        return Refusal{"The Source Library is full: it holds at most " +
                       std::to_string(entryLimit) + " entries!"};
    }
    // Origin::Added is what makes CopyNewDrawings copy the files later. The entry keeps its own
    // source folder, because the state's may have changed by then.
    state.entries.push_back(
        {recordOf(panel, state.DrawingFile), Origin::Added, state.SourceFolder});
    return std::nullopt;
}

// Takes the last entry whatever its origin, loaded or added. An empty list is no fault: nothing
// changes and nothing is refused.
std::optional<Refusal> EraseLast(EditorState& state) {
    if (!state.hasLibrary()) {
        return Refusal{noLibrary};
    }
    if (!state.entries.empty()) {
        state.entries.pop_back();
    }
    return std::nullopt;
}

} // namespace library
