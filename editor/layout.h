#pragma once

#include "controls/form.h"

namespace editor {

inline constexpr controls::Twips clientArea{0, 0, 10860, 7110};

/// Gives the main window's controls, found by name, their places, fonts, accessible names and tab
/// order, and adds the labels and frames around them.
void arrange(controls::Form& form);

} // namespace editor
