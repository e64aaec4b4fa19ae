#pragma once

#include "controls/form.h"
#include "controls/list_box.h"
#include "editor/attribute_panel.h"
#include "editor/drawing_browser.h"
#include "editor/window_dialogs.h"
#include "library/editor_state.h"

#include <QMainWindow>

namespace editor {

/// The main window. It owns the editor's state, and wires its pieces to the library's commands.
class frmEdit : public QMainWindow {
public:
    /// `programFolder` holds countries.txt.
    explicit frmEdit(const std::string& programFolder);

private:
    void addMenus();
    void addButtons();

    void SelectDrawing(const std::string& fileName);
    void AddDrawingToLibrary();
    void EraseLast();
    void showOutcome(const std::optional<library::Refusal>& refusal);

    void NewLibrary();
    void OpenLibrary();
    void SaveLibrary();
    void Exit();
    template <typename Window>
    void showModally();

    library::EditorState state_;
    controls::Form form_; // A member, so that its controls end before the state that they show.
    controls::ListBox* lstLibraryFile;
    WindowDialogs dialogs_;
    AttributePanel panel_;
    DrawingBrowser browser_;
};

} // namespace editor
