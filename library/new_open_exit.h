#pragma once

#include "library/dialogs.h"
#include "library/editor_state.h"

// The commands that give up the library in work. Each returns true if it did; otherwise nothing
// has changed.
namespace library {

bool NewLibrary(EditorState& state, Dialogs& dialogs);
bool OpenLibrary(EditorState& state, Dialogs& dialogs);
bool confirmExit(const EditorState& state, Dialogs& dialogs);

} // namespace library
