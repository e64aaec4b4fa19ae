#pragma once

#include <QPushButton>

namespace controls {

/// Enter presses it while it has the focus, yet it never makes itself the default button.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace controls
