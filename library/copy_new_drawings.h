#pragma once

#include "library/editor_state.h"
#include "library/library_folder.h"
#include "library/message.h"

#include <optional>
#include <vector>

namespace library {

/// Copies the drawings and companions of all added entries. A copy that fails does not stop the
/// others. Returns nothing if all were copied, and otherwise what to tell the user.
[[nodiscard]] std::optional<Message> CopyNewDrawings(const std::vector<Entry>& entries,
                                                     const LibraryFolder& libraryFolder,
                                                     platform::Folders& folders);

} // namespace library
