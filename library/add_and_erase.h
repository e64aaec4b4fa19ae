#pragma once

#include "library/editor_state.h"
#include "library/panel_values.h"

#include <optional>
#include <string>

namespace library {

enum class Attribute { EPOCHE, ULAND, GT, OL, OLH, SAR, RICHTUNG, PHASENLAENGE, VARIATIONS };

struct Refusal {
    std::string text;
    std::optional<Attribute> attributeToCorrect;
};

/// Appends an entry for DrawingFile, or tells the first reason why not.
[[nodiscard]] std::optional<Refusal> AddDrawingToLibrary(EditorState& state,
                                                         const PanelValues& panel);

[[nodiscard]] std::optional<Refusal> EraseLast(EditorState& state);

} // namespace library
