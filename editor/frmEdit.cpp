/*
 * Assembles the main window and connects its menus and buttons to the library functions, which
 * work on state_. A refusal they return becomes a message and, where an attribute is named, moves
 * the focus to its control. A drawing clicked in browser_ passes through SelectDrawing, which
 * prefills panel_ and then has browser_ show the preview. The entry list reads straight from
 * state_, so it has to be refreshed whenever the entries change.
 */
#include "editor/frmEdit.h"

#include "about/frmAbout.h"
#include "about/frmAiuto.h"
#include "controls/command_button.h"
#include "editor/layout.h"
#include "library/countries.h"
#include "library/new_open_exit.h"
#include "library/save_library.h"

#include <QMenuBar>

namespace editor {
namespace {

using controls::named;

controls::ListBox::Lines entryLines(const library::EditorState& state) {
    // Both functions refer to the state instead of copying it, so it must outlive the list box.
    return {[&state] { return state.EntryCount(); },
            [&state](std::size_t row) { return state.entries[row].record.text(); }};
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here, so form_ and
// state_ must be declared before the members built on them.
frmEdit::frmEdit(const std::string& programFolder)
    : form_(this),
      lstLibraryFile(named("lstLibraryFile", new controls::ListBox(entryLines(state_), &form_))),
      dialogs_(form_), panel_(form_, dialogs_),
      browser_(form_, state_, dialogs_, std::bind_front(&frmEdit::SelectDrawing, this)) {
    setObjectName("frmEdit");
    setWindowTitle("Tendaro");
    setCentralWidget(&form_);
    addMenus();
    addButtons();
    // Comes after all controls have been created and named, as the layout finds them by name.
    arrange(form_);
    // The menu bar takes its height from the window, so it is added to the client area. The menus
    // must exist by now for the size hint to count them.
    resize(clientArea.inPixels().size() + QSize(0, menuBar()->sizeHint().height()));
    controls::centreOnScreen(*this);

    const library::CountryList countries = library::readCountryList(programFolder);
    // Shown even after a failure, with whatever captions were read. The message follows once the
    // window is complete.
    panel_.showCountries(countries.captions);
    if (countries.failure) {
        dialogs_.tell(*countries.failure);
    }
}

void frmEdit::addMenus() {
    const auto add = [this](QMenu* menu, const char* name, const char* caption, auto command) {
        named(name, menu->addAction(caption, this, command));
    };
    menuBar()->setNativeMenuBar(false); // The window's height counts on it.

    QMenu* menuFile = named("menuFile", menuBar()->addMenu("&File"));
    add(menuFile, "menuNew", "&New Library", &frmEdit::NewLibrary);
    add(menuFile, "menuOpen", "&Open Library", &frmEdit::OpenLibrary);
    add(menuFile, "menuSave", "&Save Library", &frmEdit::SaveLibrary);
    add(menuFile, "menuExit", "&Exit", &frmEdit::Exit);

    QMenu* menuX = named("menuX", menuBar()->addMenu("?"));
    add(menuX, "menuHelp", "&Help", &frmEdit::showModally<about::frmAiuto>);
    add(menuX, "menuAbout", "&About", &frmEdit::showModally<about::frmAbout>);
}

void frmEdit::addButtons() {
    const auto add = [this](const char* name, const char* caption, auto command) {
        connect(named(name, new controls::CommandButton(caption, &form_)), &QPushButton::clicked,
                this, command);
    };
    // Two buttons share this caption and command. Their differing names let each have its own
    // place.
    add("cmdAdd", "Add to Library", &frmEdit::AddDrawingToLibrary);
    add("Command1", "Add to Library", &frmEdit::AddDrawingToLibrary);
    add("cmdUndo", "Erase Last", &frmEdit::EraseLast);
}

void frmEdit::SelectDrawing(const std::string& fileName) {
    const auto [prefill, refusal] = library::SelectDrawing(state_, fileName);
    // The prefill is applied even when the drawing is refused. Only the preview depends on
    // acceptance.
    panel_.apply(prefill);
    if (refusal) {
        dialogs_.tell(*refusal);
    } else {
        browser_.ShowDrawingPreview();
    }
}

void frmEdit::AddDrawingToLibrary() {
    showOutcome(library::AddDrawingToLibrary(state_, panel_.values()));
}

void frmEdit::EraseLast() {
    showOutcome(library::EraseLast(state_));
}

void frmEdit::showOutcome(const std::optional<library::Refusal>& refusal) {
    if (!refusal) {
        // The order matters: refresh drops the selection and scrolls to the top, then selectLast
        // goes to the newest entry. If erasing has emptied the list, the row is -1, its index is
        // invalid and nothing is selected.
        lstLibraryFile->refresh();
        lstLibraryFile->selectLast();
        return;
    }
    dialogs_.tell({refusal->text});
    if (refusal->attributeToCorrect) {
        panel_.focus(*refusal->attributeToCorrect);
    }
}

void frmEdit::NewLibrary() {
    // On false the list keeps its selection and scroll position, which a refresh would lose.
    if (library::NewLibrary(state_, dialogs_)) {
        lstLibraryFile->refresh();
    }
}

void frmEdit::OpenLibrary() {
    if (library::OpenLibrary(state_, dialogs_)) {
        lstLibraryFile->refresh();
    }
}

void frmEdit::SaveLibrary() {
    library::SaveLibrary(state_, dialogs_);
}

void frmEdit::Exit() {
    if (library::confirmExit(state_, dialogs_)) {
        close();
    }
}

template <typename Window>
void frmEdit::showModally() {
    // The temporary window lives until exec returns, so it is destroyed as soon as the user closes
    // it.
    Window(this).exec();
}

} // namespace editor
