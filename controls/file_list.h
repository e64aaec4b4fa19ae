#pragma once

#include "controls/list_box.h"

#include <string>
#include <vector>

namespace controls {

/// Names are kept as the bytes on the disk, which need not be valid text.
class FileList : public ListBox {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent);

    void showFiles(std::vector<std::string> names);

signals:
    /// Once for each click on a file, the selected one too, and once for each move by key.
    void fileClicked(const std::string& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void raiseClick();

    std::vector<std::string> names_;
    bool isPressedOnFile_ = false;
};

} // namespace controls
