#pragma once

#include "controls/list_box.h"

#include <filesystem>
#include <string>
#include <vector>

namespace controls {

/// The open folder's ancestors, indented, then its subfolders.
class FolderList : public ListBox {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent);

    /// Raises nothing.
    void showFolder(const std::filesystem::path& folder, std::vector<std::string> subfolders);

signals:
    /// By a double click or Enter. The list stays as it is until it is told to show that folder.
    void folderChosen(const std::string& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Delegate;

    void choose(const QModelIndex& index);

    /// From the root down to the open folder, then the subfolders.
    std::vector<std::string> names_;
    int openRow_ = 0;
};

} // namespace controls
