#pragma once

#include <QImage>
#include <QWidget>

namespace controls {

/// Shows a picture at its own size from the top left corner, cut off where it does not fit.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QColor background, QWidget* parent);

    void showPicture(QImage picture);
    /// One line in place of a picture, in white.
    void showNotice(const QString& notice);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QImage picture_;
    QString notice_;
};

} // namespace controls
