#pragma once

#include "library/dialogs.h"
#include "library/editor_state.h"

namespace library {

/// Confirms only if everything was written. After a failure the entries and the mode are as they
/// were, so it can be tried again.
void SaveLibrary(EditorState& state, Dialogs& dialogs);

} // namespace library
