#include "library/save_library.h"

#include "library/attributes_file.h"
#include "library/copy_new_drawings.h"
#include "library/library_folder.h"
#include "platform/file_error.h"
#include "platform/paths.h"

namespace library {
namespace {

/// False if the user backs out. Throws for a path that cannot have a library folder.
bool chooseLibraryFile(EditorState& state, Dialogs& dialogs, platform::Folders& folders) {
    const auto path = dialogs.askForFileToSave({
        .Filter = "TXT File (*.txt)|*.txt",
        .FileName = state.LibraryFile + ".txt",
        .DialogTitle = "Save the Source Library Attributes File",
        .InitDir = "",
        .DefaultExt = "txt",
    });
    if (!path || *path == attributesFilePattern) {
        return false;
    }
    LibraryFolder(*path).requireOwnName();
    // In any case, like its folder: "Rail" would replace the drawings of "rail" unasked.
    const auto existing = folders[platform::folderOf(*path)].findFile(platform::nameOf(*path));
    if (existing && !dialogs.confirm({"The file already exists.\rDo you want overwrite it?"})) {
        state.LibraryFile.clear();
        return false;
    }
    state.LibraryFile = existing.value_or(*path);
    dialogs.showLibraryFile(state.LibraryFile);
    return true;
}

/// What went wrong after the attributes file was written, if anything. Throws if that was not.
std::optional<Message> writeLibrary(const EditorState& state, Dialogs& dialogs,
                                    platform::Folders& folders) {
    const Hourglass hourglass(dialogs);
    const LibraryFolder libraryFolder(state.LibraryFile);
    writeAttributesFile(state.LibraryFile, state.entries);
    if (state.isNewLibrary()) {
        try {
            libraryFolder.createTree(folders);
        } catch (const platform::FileError& error) {
            return Message{std::string("Library folders NOT Generated!\r") + error.what(),
                           Icon::Critical};
        }
    }
    auto failure = CopyNewDrawings(state.entries, libraryFolder, folders);
    try {
        folders.sync(); // After a failed copy too, for the sake of the others.
    } catch (const platform::FileError& error) {
        const std::string before = failure ? failure->text + "\r" : "";
        return Message{before + "Library folders and drawings NOT Written to the disk!\r" +
                           error.what(),
                       Icon::Critical};
    }
    return failure;
}

} // namespace

void SaveLibrary(EditorState& state, Dialogs& dialogs) {
    if (!state.hasLibrary()) {
        dialogs.tell({"Open a New or an Existing Library!"});
        return;
    }
    std::optional<Message> failure;
    try {
        platform::Folders folders;
        if (state.isNewLibrary() && !chooseLibraryFile(state, dialogs, folders)) {
            return;
        }
        failure = writeLibrary(state, dialogs, folders);
    } catch (const platform::FileError& error) {
        failure = {std::string("Source Library NOT Saved!\r") + error.what(), Icon::Critical};
    }
    for (Entry& entry : state.entries) {
        entry.isConfirmed = !failure;
    }
    if (failure) {
        dialogs.tell(*failure);
        return;
    }
    state.LibraryMode = mc_Rivelo::LibraryMode::Upd;
    dialogs.tell({"Source Library Attributes File and copy of drawings\rGenerated/Updated!",
                  Icon::Information});
}

} // namespace library
