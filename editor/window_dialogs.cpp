/*
 * Answers the library's questions and notices with Qt dialogs, converting between its UTF-8
 * strings and QString on the way. Both file requests share one CommonDialog, which prepare fills
 * before it is shown. The title band and the pointer are changed directly, without a dialog.
 */
#include "editor/window_dialogs.h"

#include "controls/form.h"
#include "controls/input_box.h"
#include "controls/message_box.h"
#include "controls/title_band.h"

#include <QGuiApplication>

namespace editor {
namespace {

QMessageBox::Icon iconOf(const library::Message& message) {
    switch (message.icon) {
    case library::Icon::None:
        return QMessageBox::NoIcon;
    case library::Icon::Information:
        return QMessageBox::Information;
    case library::Icon::Exclamation:
        return QMessageBox::Warning;
    case library::Icon::Critical:
        return QMessageBox::Critical;
    }
    // The switch covers all four icons, so a new one needs its own case: reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

// window_ is declared before CommonDialog1 and so is ready when the dialog's constructor needs it.
// The form has to be inside its window by now, or window() returns the form itself.
WindowDialogs::WindowDialogs(QWidget& form)
    : window_(form.window()), lblAF(controls::named("lblAF", new controls::TitleBand(&form))),
      CommonDialog1(controls::named("CommonDialog1", new controls::CommonDialog(window_))) {}

void WindowDialogs::tell(const library::Message& message) {
    controls::showMessageBox(window_, QString::fromStdString(message.text), iconOf(message));
}

bool WindowDialogs::confirm(const library::Message& question) {
    return controls::showMessageBox(window_, QString::fromStdString(question.text),
                                    iconOf(question), QMessageBox::Ok | QMessageBox::Cancel);
}

std::string WindowDialogs::askForText(const std::string& prompt) {
    return controls::showInputBox(window_, QString::fromStdString(prompt)).toStdString();
}

std::optional<std::string> WindowDialogs::askForFileToOpen(const library::FileRequest& request) {
    prepare(request);
    return CommonDialog1->ShowOpen();
}

std::optional<std::string> WindowDialogs::askForFileToSave(const library::FileRequest& request) {
    prepare(request);
    return CommonDialog1->ShowSave();
}

void WindowDialogs::showLibraryFile(const std::string& libraryFile) {
    lblAF->setText("Source Library Attributes File: " + QString::fromStdString(libraryFile));
    lblAF->repaint(); // At once: a save goes on without returning to the event loop.
}

// Qt keeps override cursors on a stack, so each call with true needs one with false.
void WindowDialogs::showHourglass(bool isShown) {
    if (isShown) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

// Every field but DefaultExt is overwritten, so nothing of those remains from an earlier request.
// Without a DefaultExt in the request, the dialog's own is left as it is.
void WindowDialogs::prepare(const library::FileRequest& request) {
    CommonDialog1->Filter = QString::fromStdString(request.Filter);
    CommonDialog1->FileName = QString::fromStdString(request.FileName);
    CommonDialog1->DialogTitle = QString::fromStdString(request.DialogTitle);
    CommonDialog1->InitDir = QString::fromStdString(request.InitDir);
    if (request.DefaultExt) {
        CommonDialog1->DefaultExt = QString::fromStdString(*request.DefaultExt);
    }
}

} // namespace editor
