#pragma once

#include "controls/twips.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// The look that the three windows share.
namespace controls {

QFont plainFont();
QFont boldFont();
QFont fixedPitchFont();

/// The orange client area of a window. The colour is painted, not set in the palette, so that the
/// lists and buttons on it keep the system's colours. A black ring marks the control that has the
/// focus, as the style's own marks are lost on the orange.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent);
    ~Form() override;

    /// Bold text straight on the orange.
    void addLabel(const char* name, const QString& text, Twips place, Qt::Alignment alignment,
                  QColor colour = Qt::black);
    /// A filled rectangle, which is also how a line is drawn.
    void addBar(const char* name, QRect place, QColor colour);
    /// A white outline.
    void addFrame(const char* name, Twips place);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect focusRingOf(const QWidget* control) const;
};

/// Gives a control the name by which layout and tests find it.
template <typename Control>
Control* named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

/// For a dialog without the buttons to minimise and maximise it.
inline constexpr Qt::WindowFlags closeBoxOnly =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void centreOnScreen(QWidget& window);

} // namespace controls
