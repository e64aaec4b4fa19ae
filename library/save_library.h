#pragma once

#include "library/dialogs.h"
#include "library/editor_state.h"

namespace library {

/// Confirms only when everything is on the disk. A failure keeps the entries and the mode, so it
/// can be tried again.
void SaveLibrary(EditorState& state, Dialogs& dialogs);

} // namespace library
