/*
 * Asks for one line of text in Qt's ready-made dialog and waits for the answer.
 */
#include "controls/input_box.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace controls {

QString showInputBox(QWidget* parent, const QString& prompt) {
    return QInputDialog::getText(parent, QCoreApplication::applicationName(), prompt);
}

} // namespace controls
