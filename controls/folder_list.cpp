#include "controls/folder_list.h"

#include "controls/keys.h"

#include <algorithm>

namespace controls {
namespace {

// As bytes: a path need not be valid text.
constexpr int pathRole = Qt::UserRole;

QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const std::filesystem::path& path,
                           const QIcon& icon) {
    const std::string name = path.has_filename() ? path.filename() : path;
    auto* item = new QTreeWidgetItem({QString::fromStdString(name)});
    item->setIcon(0, icon);
    item->setData(0, pathRole, QByteArray::fromStdString(path));
    parent->addChild(item);
    return item;
}

} // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(8);
    setIconSize({13, 13});
}

void FolderList::showFolder(const std::filesystem::path& folder,
                            std::vector<std::string> subfolders) {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* open = invisibleRootItem();
    std::filesystem::path ancestor;
    for (const auto& name : folder) {
        ancestor /= name;
        open = addFolder(open, ancestor, openIcon);
    }

    // Hidden folders go last: a home folder has more of them than the list has rows.
    std::ranges::stable_partition(subfolders, [](auto& name) { return !name.starts_with('.'); });
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const std::string& name : subfolders) {
        addFolder(open, folder / name, closedIcon);
    }

    expandAll();
    setCurrentItem(open);
    scrollToItem(open->parent() != nullptr ? open->parent() : open, PositionAtTop);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event)) {
        choose(currentItem());
    } else {
        QTreeWidget::keyPressEvent(event);
    }
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        choose(itemAt(event->pos()));
    }
}

void FolderList::choose(const QTreeWidgetItem* item) {
    if (item != nullptr) {
        emit folderChosen(item->data(0, pathRole).toByteArray().toStdString());
    }
}

} // namespace controls
