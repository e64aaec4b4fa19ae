#pragma once

#include <QComboBox>

namespace controls {

/// Takes typed text as it is: neither completed nor added to the list.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent);

    /// Leaves nothing selected.
    void fill(const QStringList& captions);
    /// A position past the end of the list changes nothing.
    void select(int position);
};

} // namespace controls
