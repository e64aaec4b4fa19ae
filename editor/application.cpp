#include "editor/application.h"

#include "library/mc_Rivelo.h"

#include <QIcon>

#include <csignal>

namespace editor {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(mc_Rivelo::applicationTitle);
    setWindowIcon(QPixmap(":/pictures/icon.png"));
    // The controls have fixed sizes, which another style's margins would not fit.
    setStyle("Fusion");
    // A file-size limit is then a failed write, not the end of the program and its unsaved entries.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace editor
