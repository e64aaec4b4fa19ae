// The floor for start-up time and memory.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(724, 493);
    window.show();
    return QApplication::exec();
}
