/*
 * Places the indicator and the caption itself: the indicator gets a square as high as the widget
 * and the text starts 5 pixels after it, so at a height of 20 it starts at 25.
 */
#include "controls/check_box.h"

#include "controls/form.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    setFont(boldFont());
}

void CheckBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, height(), height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(height() + 5, 0, 0, 0), Qt::AlignVCenter, text());
}

} // namespace controls
