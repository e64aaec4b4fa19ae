#include "editor/application.h"

#include "about/pictures.h"
#include "controls/form.h"
#include "library/mc_Rivelo.h"

#include <QIcon>
#include <QProxyStyle>
#include <QSettings>

#include <csignal>

namespace editor {
namespace {

// Always Fusion: the controls have fixed sizes, which another style's margins would not fit.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The menu bar asks for its overflow arrow at start-up, which loads every image plugin.
        // Its two short menus always fit.
        return icon == SP_ToolBarHorizontalExtensionButton
                   ? QIcon()
                   : QProxyStyle::standardIcon(icon, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // A turn of the wheel in passing must not change the vehicle type or the drive.
        return hint == SH_ComboBox_AllowWheelScrolling
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(mc_Rivelo::applicationTitle);
    setWindowIcon(QPixmap::fromImage(about::iconPicture()));
    setStyle(new Style);
    setFont(controls::plainFont());
    // Nothing is stored but libraries. Qt's file dialog would keep its history among the settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    // A file-size limit is then a failed write, not the end of the program and its unsaved entries.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace editor
