#include "controls/picture_box.h"

#include <QPainter>

namespace controls {

PictureBox::PictureBox(QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {}

void PictureBox::showPicture(QImage picture) {
    picture_ = std::move(picture);
    notice_.clear();
    setAccessibleDescription(notice_);
    repaint();
}

void PictureBox::showNotice(const QString& notice) {
    picture_ = {};
    notice_ = notice;
    setAccessibleDescription(notice_);
    repaint();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    // Without smoothing, so that pixel art stays crisp on a scaled screen.
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.drawImage(0, 0, picture_);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, notice_);
}

} // namespace controls
