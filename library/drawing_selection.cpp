/*
 * Makes a clicked file the current drawing and works out from its name what the attribute panel
 * can be filled with. The state is set first, then companions are turned away, and only a base
 * drawing gets as far as the folder search for variations, the label and the codes.
 */
#include "library/drawing_selection.h"

#include "library/blanks.h"
#include "library/companions.h"
#include "library/countries.h"
#include "library/vehicle_types.h"
#include "platform/paths.h"

#include <algorithm>

namespace library {
namespace {

constexpr const char* usualCycle = "6";

// "D_DB_E_103.bmp" becomes "DB 103". A name without a second underscore has no railway and serves
// as the label unchanged.
std::string labelOf(const std::string& fileName) {
    const DrawingName name(fileName);
    const auto railway = name.railway();
    if (!railway) {
        return fileName;
    }
    const auto model = name.model();
    return model ? std::string(trimmed(*railway)).append(" ").append(*model)
                 : std::string(*railway);
}

void prefillCodes(Prefill& prefill, const DrawingName& name) {
    // The match is exact, case included: "BRD" is the third code and gives position 2. An unknown
    // code leaves the position unset.
    const auto* country = std::ranges::find(countryCodes, name.country().value_or(""));
    if (country != countryCodes.end()) {
        prefill.countryPosition = country - countryCodes.begin();
    }
    const auto* type =
        std::ranges::find(vehicleTypes, name.vehicleType().value_or(""), &VehicleType::code);
    if (type != vehicleTypes.end()) {
        prefill.vehicleTypePosition = type - vehicleTypes.begin();
        // Stays unset for "FC" and "PC", whose table entries have no value here.
        prefill.overheadLine = type->overheadLine;
    }
}

} // namespace

Selection SelectDrawing(EditorState& state, const std::string& fileName) {
    state.SourceFolder = platform::withSeparator(state.SourceFolder);
    state.DrawingFile = fileName;

    const DrawingName name(fileName);
    Prefill prefill;
    // Holds prefill by reference, so a refusal carries whatever was set up to that moment.
    const auto refuse = [&prefill](const char* text) { return Selection{prefill, Message{text}}; };

    if (const auto ending = frameEnding(name)) {
        if (*ending == FrameEnding::LaterFrame) {
            return refuse("Drawing Animation: choose the '_0' base drawing");
        }
        // Comes before the next two checks, so their refusals pass the cycle on too.
        prefill.cycle = *ending == FrameEnding::FirstFrame ? usualCycle : "";
    }
    if (isPantographDrawing(name)) {
        return refuse("Panthografs Animation: choose the base drawing and set the SAR flag!");
    }
    if (isVariationDrawing(name)) {
        return refuse("Variation drawing: choose the base drawing and set the VARIATIONS flag!");
    }

    if (const auto base = name.base()) {
        platform::Folder folder(state.SourceFolder);
        prefill.variations = anyVariationExists(folder, *base);
    }
    prefill.label = labelOf(fileName);
    prefillCodes(prefill, name);
    return {prefill, std::nullopt};
}

} // namespace library
