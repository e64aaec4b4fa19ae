/*
 * An editable list that has no entry selected after each filling.
 */
#include "controls/combo_box.h"

namespace controls {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
}

void ComboBox::fill(const QStringList& captions) {
    clear();
    addItems(captions);
    // Adding to an empty box selects the first entry, which this undoes.
    setCurrentIndex(-1);
}

void ComboBox::select(int position) {
    if (position < count()) {
        setCurrentIndex(position);
    }
}

} // namespace controls
