#pragma once

#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace controls {

/// The open folder's ancestors, indented, then its subfolders.
class FolderList : public QTreeWidget {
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
    void drawBranches(QPainter* /*painter*/, const QRect& /*rect*/,
                      const QModelIndex& /*index*/) const override {}

private:
    void choose(const QTreeWidgetItem* item);
};

} // namespace controls
