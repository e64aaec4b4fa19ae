/*
 * Replaces QLabel's painting with its own, while the text and font are still kept by QLabel.
 */
#include "controls/title_band.h"

#include "controls/form.h"

#include <QPainter>

namespace controls {

TitleBand::TitleBand(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFont(boldFont());
}

void TitleBand::paintEvent(QPaintEvent* /*event*/) {
    // Four pixels stay free on either side: in a band 200 wide, the text is shortened to fit 192.
    const QRect line = rect().adjusted(4, 0, -4, 0);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, line.width()));
}

} // namespace controls
