#pragma once

#include <QMessageBox>

namespace controls {

/// Every message box of the program: modal, with the application's title, in plain text, and with
/// a lone CR as a line break. True if it was answered with OK.
bool showMessageBox(QWidget* parent, QString text, QMessageBox::Icon icon,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace controls
