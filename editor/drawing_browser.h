#pragma once

#include "controls/drive_list.h"
#include "controls/file_list.h"
#include "controls/folder_list.h"
#include "controls/picture_box.h"
#include "library/dialogs.h"
#include "library/editor_state.h"
#include "platform/folder_contents.h"

#include <functional>

namespace editor {

/// The drive, folder and file lists, and the preview. Keeps them and SourceFolder on one folder,
/// which at first is the current one.
class DrawingBrowser {
public:
    DrawingBrowser(QWidget& form, library::EditorState& state, library::Dialogs& dialogs,
                   const std::function<void(const std::string&)>& onDrawingClicked);
    DrawingBrowser(const DrawingBrowser&) = delete;
    DrawingBrowser& operator=(const DrawingBrowser&) = delete;

    void ShowDrawingPreview();

private:
    void changeDrive(const std::string& drive);
    bool enterDrive(const std::string& drive);
    void changeFolder(const std::string& folder);
    void showRoot();
    /// Throws, with nothing changed, if the folder cannot be read.
    void readAndShow(const std::string& folder);
    void show(const std::string& folder, platform::FolderContents contents);

    library::EditorState& state_;
    library::Dialogs& dialogs_;
    controls::DriveList* Drive1;
    controls::FolderList* dirSourceBMP;
    controls::FileList* File1;
    controls::PictureBox* picView;
};

} // namespace editor
