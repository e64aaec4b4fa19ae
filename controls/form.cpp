/*
 * Paints the orange background with a black ring around the focused child, and builds the labels,
 * bars and frames that stand on it. The constructor ties repainting to the application's focus
 * signal, and paintEvent works out the ring afresh from the current focus, so no focus state is
 * stored here. Places given in twips are converted to pixels just before they are set.
 */
#include "controls/form.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace controls {
namespace {

constexpr QColor orange(255, 128, 0);
// The ring lies outside the control, on the form's own pixels: a control at (10, 10) of 50 by 20
// gets a ring at (8, 8) of 54 by 24.
constexpr QMargins ringWidth(2, 2, 2, 2);

QFont fontOf(const QString& family, const QString& substitute, QFont::StyleHint kind) {
    // Asked for a missing family, Qt would first rank every installed font as a stand-in.
    QFont font(QFontDatabase::families().contains(family) ? family : substitute);
    font.setStyleHint(kind);
    font.setPixelSize(11); // Like the layouts: the longest captions only just fit their boxes.
    return font;
}

void setColour(QWidget& widget, QPalette::ColorRole role, QColor colour) {
    // Starts from an empty palette, so the roles that are not set here are still inherited.
    QPalette palette;
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

QFont plainFont() {
    // Static, so that the families are searched once. The first call needs an existing application
    // object, as QFontDatabase does.
    static const QFont font = fontOf("MS Sans Serif", "Liberation Sans", QFont::SansSerif);
    return font;
}

QFont boldFont() {
    QFont font = plainFont();
    font.setBold(true);
    return font;
}

QFont fixedPitchFont() {
    static const QFont font = fontOf("Courier New", "Liberation Mono", QFont::Monospace);
    return font;
}

Form::Form(QWidget* parent) : QWidget(parent) {
    // Promises Qt that paintEvent covers every pixel, which its first fillRect does. Qt then skips
    // erasing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Both places are repainted, to remove the old ring and draw the new one. For a control
        // elsewhere the rectangle is empty and update does nothing.
        update(focusRingOf(old));
        update(focusRingOf(now));
    });
}

// QWidget's destructor still moves the focus, when this is no longer a Form.
Form::~Form() {
    qApp->disconnect(this);
}

void Form::addLabel(const char* name, const QString& text, Twips place, Qt::Alignment alignment,
                    QColor colour) {
    auto* label = named(name, new QLabel(this));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(boldFont());
    label->setAlignment(alignment);
    label->setGeometry(place.inPixels());
    setColour(*label, QPalette::WindowText, colour);
}

void Form::addBar(const char* name, QRect place, QColor colour) {
    auto* bar = named(name, new QWidget(this));
    bar->setAutoFillBackground(true);
    bar->setGeometry(place);
    setColour(*bar, QPalette::Window, colour);
}

void Form::addFrame(const char* name, Twips place) {
    auto* frame = named(name, new QFrame(this));
    frame->setFrameStyle(QFrame::Box);
    frame->setGeometry(place.inPixels());
    setColour(*frame, QPalette::WindowText, Qt::white);
    frame->lower(); // Or it would catch the clicks meant for what it surrounds.
}

void Form::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), orange);
    if (const QRect ring = focusRingOf(QApplication::focusWidget()); ring.isValid()) {
        // Leaves only the two-pixel band to paint. Otherwise the black would show through a
        // control that does not fill its own background.
        painter.setClipRegion(QRegion(ring) - ring.marginsRemoved(ringWidth));
        painter.fillRect(ring, Qt::black);
    }
}

QRect Form::focusRingOf(const QWidget* control) const {
    // Direct children only: a focused widget nested deeper gets no ring.
    const bool isOurs = control != nullptr && control->parent() == this;
    return isOurs ? control->geometry().marginsAdded(ringWidth) : QRect();
}

void centreOnScreen(QWidget& window) {
    // Has the window's present size, so the window must be resized before it is centred.
    QRect place = window.rect();
    place.moveCenter(window.screen()->availableGeometry().center());
    window.setGeometry(place);
}

} // namespace controls
