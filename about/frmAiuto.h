#pragma once

#include <QDialog>

namespace about {

/// The help window. It has neither a default nor a cancel button.
class frmAiuto : public QDialog {
public:
    explicit frmAiuto(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace about
