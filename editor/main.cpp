/*
 * Builds the application object before any widget, shows the main window and returns the event
 * loop's exit code.
 */
#include "editor/application.h"
#include "editor/frmEdit.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    const editor::Application application(argc, argv);
    editor::frmEdit window(platform::programFolder());
    window.show();
    return QApplication::exec();
}
