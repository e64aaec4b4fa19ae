/*
 * Creates the check boxes of one attribute and enforces its rule through their toggled signals.
 * Callers count boxes from firstIndex_, while boxes_ counts from 0.
 */
#include "editor/check_group.h"

#include "controls/check_box.h"
#include "controls/form.h"

namespace editor {

CheckGroup::CheckGroup(QWidget& form, const QString& name, const QStringList& captions, Rule rule,
                       int firstIndex)
    : rule_(rule), firstIndex_(firstIndex) {
    for (const QString& caption : captions) {
        auto* box = controls::named(name + '_' + QString::number(firstIndex + boxes_.size()),
                                    new controls::CheckBox(caption, &form));
        // The handler holds this object's address, so the group must stay in place for as long as
        // its boxes can change.
        QObject::connect(box, &QCheckBox::toggled, box, [this, box] { applyRule(box); });
        boxes_.append(box);
    }
}

std::vector<int> CheckGroup::checkedIndexes() const {
    std::vector<int> indexes;
    for (int position = 0; position < boxes_.size(); ++position) {
        if (boxes_[position]->isChecked()) {
            indexes.push_back(firstIndex_ + position);
        }
    }
    return indexes;
}

void CheckGroup::applyRule(const QCheckBox* changed) const {
    if (rule_ == Rule::Pair || (rule_ == Rule::ThreeWay && changed->isChecked())) {
        for (QCheckBox* other : boxes_) {
            if (other != changed) {
                // This runs applyRule again for the other box, but toggled is emitted only on a
                // real change. In a pair, checking Y unchecks N, whose handler then checks Y,
                // which already is, and the chain ends.
                other->setChecked(!changed->isChecked());
            }
        }
    }
}

} // namespace editor
