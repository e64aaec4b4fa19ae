#pragma once

#include <QApplication>

namespace editor {

/// The title, icon and style of all windows.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

} // namespace editor
