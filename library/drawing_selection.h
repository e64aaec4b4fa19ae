#pragma once

#include "library/editor_state.h"
#include "library/message.h"

#include <optional>
#include <string>

namespace library {

/// What a drawing's name says about the attribute panel. What is absent stays as it is.
struct Prefill {
    std::optional<std::string> cycle;
    std::optional<bool> variations;
    std::optional<std::string> label;
    std::optional<int> countryPosition;
    std::optional<int> vehicleTypePosition;
    /// For the "Y" box alone: unchecking it checks no other box.
    std::optional<bool> overheadLine;
};

struct Selection {
    /// To be applied after a refusal too, which may have emptied the cycle field.
    Prefill prefill;
    std::optional<Message> refusal;
};

/// Makes a file of SourceFolder the DrawingFile, even if it is refused as a companion.
Selection SelectDrawing(EditorState& state, const std::string& fileName);

} // namespace library
