#pragma once

#include <QLineEdit>

namespace controls {

/// Of typed characters it takes only digits and Backspace. Text that is pasted or set is let in.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberField(QWidget* parent);

signals:
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Dead keys and input methods type their characters this way.
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace controls
