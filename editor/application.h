#pragma once

#include <QApplication>

namespace editor {

/// The title, icon, style and font of all windows.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

} // namespace editor
