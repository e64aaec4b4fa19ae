#pragma once

#include <QLabel>

namespace controls {

/// One line of plain white text on black. A text that is too long loses its middle, so that the
/// end of a path stays in sight.
class TitleBand : public QLabel {
public:
    explicit TitleBand(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls
