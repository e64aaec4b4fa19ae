#pragma once

#include <QCheckBox>

#include <vector>

namespace editor {

/// The check boxes of one attribute, named after the group and their index: chkOL_0, chkOL_1, ...
/// The rule runs whenever a box changes, by the user or by code.
class CheckGroup {
public:
    enum class Rule {
        None,
        Pair,     ///< Exactly one of two: a change to either box flips the other.
        ThreeWay, ///< At most one: unchecking it leaves none.
    };

    CheckGroup(QWidget& form, const QString& name, const QStringList& captions, Rule rule,
               int firstIndex = 0);
    CheckGroup(const CheckGroup&) = delete;
    CheckGroup& operator=(const CheckGroup&) = delete;

    QCheckBox& operator[](int index) const { return *boxes_.at(index - firstIndex_); }

    /// Ascending.
    std::vector<int> checkedIndexes() const;

private:
    void applyRule(const QCheckBox* changed) const;

    QList<QCheckBox*> boxes_;
    Rule rule_;
    int firstIndex_;
};

} // namespace editor
