#pragma once

#include "library/drawing_name.h"
#include "platform/folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The drawings that lie beside a drawing and belong to it.
namespace library {

/// Frames 1 to 3. Frame 0 is the drawing itself.
std::vector<std::string> frameNames(std::string_view animationStem);
std::string pantographName(std::string_view base);
/// All 40 candidates, from N0 to W9.
std::vector<std::string> variationNames(std::string_view base);

enum class FrameEnding { NoFrame, FirstFrame, LaterFrame };

/// Nothing if the name is too short to tell.
std::optional<FrameEnding> frameEnding(const DrawingName& name);
bool isPantographDrawing(const DrawingName& name);
bool isVariationDrawing(const DrawingName& name);

/// One that cannot be tested counts as missing.
bool companionExists(platform::Folder& folder, const std::string& name);
bool anyVariationExists(platform::Folder& folder, std::string_view base);

} // namespace library
