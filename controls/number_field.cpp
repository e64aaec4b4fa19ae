/*
 * Filters typing on two routes, key presses and input method commits, with the same digit test,
 * and reports a refused character by a signal instead of inserting it.
 */
#include "controls/number_field.h"

#include <QKeyEvent>

#include <algorithm>

namespace controls {
namespace {

// Qt gives these keys a text although they type nothing.
bool typesNothing(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete || event.key() == Qt::Key_Tab ||
           event.key() == Qt::Key_Backtab;
}

bool isAllowed(const QString& typed) {
    // True for an empty text, which lets the arrow keys through. QChar::isDigit would also accept
    // the digits of other scripts.
    return std::ranges::all_of(typed, [](QChar character) {
        return (character >= '0' && character <= '9') || character == '\b';
    });
}

} // namespace

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore(); // Not a typed character, yet QLineEdit would insert its letter.
    } else if (typesNothing(*event) || isAllowed(event->text())) {
        QLineEdit::keyPressEvent(event);
    } else {
        emit characterRefused();
    }
}

void NumberField::inputMethodEvent(QInputMethodEvent* event) {
    // During a composition the commit string is empty and passes, so a character is judged only
    // once it is committed.
    if (isAllowed(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
    } else {
        // An empty event removes the composition text, which would otherwise stay visible in the
        // field.
        QInputMethodEvent endOfComposition;
        QLineEdit::inputMethodEvent(&endOfComposition);
        emit characterRefused();
    }
}

} // namespace controls
