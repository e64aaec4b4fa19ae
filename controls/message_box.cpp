/*
 * Runs a blocking message box and reduces the answer to whether OK was chosen.
 */
#include "controls/message_box.h"

#include <QCoreApplication>

namespace controls {

bool showMessageBox(QWidget* parent, QString text, QMessageBox::Icon icon,
                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QCoreApplication::applicationName(), {}, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text.replace('\r', '\n'));
    box.setDefaultButton(QMessageBox::Ok);
    // With OK as the sole button, Escape counts as OK too.
    return box.exec() == QMessageBox::Ok;
}

} // namespace controls
