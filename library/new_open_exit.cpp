/*
 * Carries out the commands that replace or leave the library in work. They ask through Dialogs
 * first and touch EditorState only after the last step that can be cancelled or fail, so an early
 * return leaves the old library as it was.
 */
#include "library/new_open_exit.h"

#include "library/attributes_file.h"
#include "library/blanks.h"
#include "library/library_folder.h"
#include "platform/file_error.h"
#include "platform/paths.h"

namespace library {
namespace {

constexpr const char* discardQuestion = "You are working on Source Library.\rDiscard the changes?";

} // namespace

bool NewLibrary(EditorState& state, Dialogs& dialogs) {
    if (state.isNewLibrary() && !dialogs.confirm({discardQuestion})) {
        return false;
    }
    const std::string name = dialogs.askForText("Name the Library:");
    if (isBlank(name)) {
        dialogs.tell({"New Source Library NOT Generated!"});
        return false;
    }
    state.LibraryFile = name;
    state.LibraryMode = mc_Rivelo::LibraryMode::New;
    state.entries.clear();
    dialogs.showLibraryFile(name);
    return true;
}

bool OpenLibrary(EditorState& state, Dialogs& dialogs) {
    const auto path = dialogs.askForFileToOpen({
        .Filter = "Source File (*.txt)|*.txt",
        .FileName = attributesFilePattern,
        .DialogTitle = "Get an Existing Source Library Attribute File",
        .InitDir = platform::currentFolder(),
    });
    if (!path || *path == attributesFilePattern) {
        return false;
    }
    try {
        // Lives inside the try block, so a throw ends the hourglass before the handler shows its
        // message.
        const Hourglass hourglass(dialogs);
        auto entries = readAttributesFile(*path);
        // Built only for its constructor, which throws if the path has no ".". It has to precede
        // the move, or a refused file would already have replaced the entries.
        const LibraryFolder mustHaveOne(*path);
        state.entries = std::move(entries);
    } catch (const platform::FileError& error) {
        dialogs.tell({std::string("Source Library NOT Opened!\r") + error.what()});
        return false;
    }
    state.LibraryFile = *path;
    state.LibraryMode = mc_Rivelo::LibraryMode::Upd;
    dialogs.showLibraryFile(*path);
    return true;
}

// Asks in both cases; only the wording depends on whether there is a library.
bool confirmExit(const EditorState& state, Dialogs& dialogs) {
    return dialogs.confirm(
        {state.hasLibrary() ? discardQuestion : "This will end the program's session"});
}

} // namespace library
