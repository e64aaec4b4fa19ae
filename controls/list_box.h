#pragma once

#include <QListView>

#include <functional>

namespace controls {

/// Shows lines that are stored elsewhere, and asks only for those in sight. One can be selected.
class ListBox : public QListView {
    Q_OBJECT

public:
    struct Lines {
        std::function<std::size_t()> count;
        std::function<std::string(std::size_t)> textAt;
    };

    ListBox(Lines lines, QWidget* parent);

    /// Call after the lines have changed. Leaves none selected.
    void refresh();
    void selectLast();
    /// -1 for none.
    int selectedRow() const;

private:
    class Model;
    Model* model_;
};

} // namespace controls
