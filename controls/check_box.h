#pragma once

#include <QCheckBox>

namespace controls {

/// A check box for the orange form, with black text whatever the system's colours are.
class CheckBox : public QCheckBox {
public:
    CheckBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

} // namespace controls
