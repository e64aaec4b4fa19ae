/*
 * Moves through drives and folders and previews the chosen drawing. The drive and folder signals
 * lead to methods that read the new folder first and update the lists and SourceFolder only once
 * that has succeeded. A folder that cannot be read ends in a message or in a fallback to another
 * one. A clicked file goes to the callback of the owner, who then calls ShowDrawingPreview, which
 * takes folder and file from the shared state.
 */
#include "editor/drawing_browser.h"

#include "controls/form.h"
#include "library/blanks.h"
#include "library/drawing_name.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "platform/read_file.h"

namespace editor {
namespace {

using controls::named;

constexpr std::size_t largestPreviewInMiB = 64;

// Read by ourselves: Qt cannot open a file whose name is not valid text.
QImage loadDrawing(const std::string& path) {
    try {
        // Data that is not a valid BMP gives a null image, as does the failure below, so the
        // caller has a single case to test.
        return QImage::fromData(platform::readFile(path, largestPreviewInMiB), "BMP");
    } catch (const platform::FileError&) {
        return {};
    }
}

} // namespace

DrawingBrowser::DrawingBrowser(QWidget& form, library::EditorState& state,
                               library::Dialogs& dialogs,
                               const std::function<void(const std::string&)>& onDrawingClicked)
    : state_(state), dialogs_(dialogs),
      Drive1(named("Drive1", new controls::DriveList(platform::mountedDrives, &form))),
      dirSourceBMP(named("dirSourceBMP", new controls::FolderList(&form))),
      File1(named("File1", new controls::FileList(&form))),
      picView(named("picView", new controls::PictureBox(Qt::black, &form))) {
    QObject::connect(Drive1, &controls::DriveList::driveChosen, &form,
                     [this](const std::string& drive) { changeDrive(drive); });
    QObject::connect(dirSourceBMP, &controls::FolderList::folderChosen, &form,
                     [this](const std::string& folder) { changeFolder(folder); });
    QObject::connect(File1, &controls::FileList::fileClicked, &form, onDrawingClicked);

    // A failure at start-up is not reported: the root is shown instead.
    try {
        readAndShow(platform::currentFolder());
    } catch (const platform::FileError&) {
        showRoot();
    }
}

void DrawingBrowser::ShowDrawingPreview() {
    if (library::isBlank(state_.SourceFolder)) {
        dialogs_.tell({"Line up drive, folders and files!"});
        return;
    }
    QImage drawing = loadDrawing(platform::pathIn(state_.SourceFolder, state_.DrawingFile));
    if (drawing.isNull()) {
        // No message box: it would interrupt browsing with the arrow keys.
        picView->showNotice("This drawing cannot be read.");
    } else {
        picView->showPicture(std::move(drawing));
    }
}

void DrawingBrowser::changeDrive(const std::string& drive) {
    // Found before the attempts below, to have a drive to return to.
    const std::string previous = platform::driveOf(platform::currentFolder());
    // Tries the chosen drive, the previous one and the root in turn, and stops at the first
    // success. Each failure shows its own message, so there can be three before showRoot takes
    // over.
    if (!enterDrive(drive) && !enterDrive(previous) && !enterDrive(platform::rootFolder)) {
        showRoot();
    }
}

bool DrawingBrowser::enterDrive(const std::string& drive) {
    try {
        platform::enterDrive(drive);
        // If this throws, the lists still show the old folder although the drive has been entered.
        // The caller then enters the previous drive again.
        readAndShow(drive);
        return true;
    } catch (const platform::DeviceUnavailable&) {
        dialogs_.tell({"Device NOT available!"});
    } catch (const platform::FileError& error) {
        dialogs_.tell({error.reason(), library::Icon::None});
    }
    return false;
}

void DrawingBrowser::changeFolder(const std::string& folder) {
    try {
        // On failure the lists and SourceFolder stay on the folder they had.
        readAndShow(folder);
    } catch (const platform::FileError& error) {
        dialogs_.tell({std::string("Folder NOT available!\r") + error.what()});
    }
}

// The last resort, which cannot fail.
void DrawingBrowser::showRoot() {
    try {
        readAndShow(platform::rootFolder);
    } catch (const platform::FileError&) {
        // Empty contents need no reading, so the root appears without subfolders or files.
        show(platform::rootFolder, {});
    }
}

void DrawingBrowser::readAndShow(const std::string& folder) {
    // The folder is read before show is entered, so an exception leaves state and lists untouched.
    show(folder, platform::readFolderContents(folder, library::drawingExtension));
}

void DrawingBrowser::show(const std::string& folder, platform::FolderContents contents) {
    state_.SourceFolder = folder;
    Drive1->showDrive(platform::driveOf(folder));
    dirSourceBMP->showFolder(folder, std::move(contents.subfolders));
    File1->showFiles(std::move(contents.files));
}

} // namespace editor
