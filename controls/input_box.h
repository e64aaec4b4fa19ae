#pragma once

#include <QString>

class QWidget;

namespace controls {

/// Modal, with the application's title. Empty if cancelled.
QString showInputBox(QWidget* parent, const QString& prompt);

} // namespace controls
