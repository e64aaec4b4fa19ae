#pragma once

#include "library/library_record.h"
#include "library/mc_Rivelo.h"

#include <string>
#include <vector>

namespace library {

inline constexpr std::size_t entryLimit = 1000;

enum class Origin {
    Loaded, ///< "O": read from the attributes file. Its drawings are never copied.
    Added,  ///< "N": its drawings are copied at every save.
};

struct Entry {
    LibraryRecord record;
    Origin EntryOrigin;
    /// Where the drawings of an added entry are copied from.
    std::string EntrySourceFolder;
    /// Whether the last save had this entry and was confirmed, so that its copies are on the disk.
    bool isConfirmed = false;
};

struct EditorState {
    mc_Rivelo::LibraryMode LibraryMode = mc_Rivelo::LibraryMode::None;
    /// The path of the attributes file; for a new library its name, until a path is chosen.
    std::string LibraryFile;
    std::vector<Entry> entries;

    /// The folder that the browser shows.
    std::string SourceFolder;
    /// The name last clicked: also if it was refused, or lies in a folder shown earlier.
    std::string DrawingFile;

    bool hasLibrary() const { return LibraryMode != mc_Rivelo::LibraryMode::None; }
    bool isNewLibrary() const { return LibraryMode == mc_Rivelo::LibraryMode::New; }
    std::size_t EntryCount() const { return entries.size(); }
};

} // namespace library
