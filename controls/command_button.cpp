/*
 * A push button that turns Enter into a click of its own.
 */
#include "controls/command_button.h"

#include "controls/keys.h"

namespace controls {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // With this off, QPushButton clicks on Enter only while it is the default, so keyPressEvent()
    // does it.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event)) {
        click();
    } else {
        QPushButton::keyPressEvent(event);
    }
}

} // namespace controls
