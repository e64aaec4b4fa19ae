/*
 * Shows the parts of the open path, one per row, followed by the folders within it, and turns a
 * row back into a path when it is chosen. names_ holds both kinds in one list, and openRow_, the
 * row of the open folder, parts them for painting and choosing alike. A choice is only announced:
 * the rows change when showFolder() is called.
 */
#include "controls/folder_list.h"

#include "controls/keys.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace controls {
namespace {

constexpr int indentation = 8;
constexpr int rowHeight = 15;
constexpr int iconWidth = 14;
constexpr QColor openColour(255, 236, 170);
constexpr QColor closedColour(240, 190, 60);
constexpr QColor outlineColour(140, 100, 20);

// Drawn here, because looking one up in the desktop's icon theme slows the start down.
void drawFolderIcon(QPainter& painter, QPoint corner, QColor colour) {
    // The tab comes first and the body second, each an outline with its colour inset by one pixel.
    for (const QRect part : {QRect(0, 0, iconWidth / 2, 3), QRect(0, 2, iconWidth, 9)}) {
        painter.fillRect(part.translated(corner), outlineColour);
        painter.fillRect(part.translated(corner).adjusted(1, 1, -1, -1), colour);
    }
}

} // namespace

class FolderList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(FolderList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                   const QModelIndex& /*index*/) const override {
        return {0, rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A deep path indents in smaller steps, to leave half of the width for the names.
        const int deepest = list_->openRow_ + 1;
        // With openRow_ at 3, deepest is 4 and a wide list indents row 2 by 32 * 2 / 4 = 16
        // pixels; the subfolders get 32. Multiplying first keeps the fractions of a step that
        // whole numbers would lose.
        const int indent = std::min(deepest * indentation, option.rect.width() / 2) *
                           std::min(index.row(), deepest) / deepest;
        drawFolderIcon(*painter, option.rect.topLeft() + QPoint(indent + 2, 2),
                       index.row() < deepest ? openColour : closedColour);

        QStyleOptionViewItem name = option;
        name.rect.setLeft(option.rect.left() + indent + iconWidth + 4);
        QStyledItemDelegate::paint(painter, name, index);
    }

private:
    const FolderList* list_;
};

FolderList::FolderList(QWidget* parent)
    : ListBox({[this] { return names_.size(); }, [this](std::size_t row) { return names_[row]; }},
              parent) {
    setItemDelegate(new Delegate(this));
}

void FolderList::showFolder(const std::filesystem::path& folder,
                            std::vector<std::string> subfolders) {
    // A folder /home/trains gives the rows "/", "home" and "trains", with openRow_ at 2.
    names_.assign(folder.begin(), folder.end());
    openRow_ = static_cast<int>(names_.size()) - 1;
    // Hidden folders go last: a home folder has more of them than the list has rows.
    std::stable_partition(subfolders.begin(), subfolders.end(),
                          [](auto& name) { return !name.starts_with('.'); });
    std::ranges::move(subfolders, std::back_inserter(names_));

    refresh();
    setCurrentIndex(model()->index(openRow_, 0));
    // The parent goes to the top if enough rows follow it; for the root, row 0 does.
    scrollTo(model()->index(std::max(openRow_ - 1, 0), 0), PositionAtTop);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (isEnter(*event)) {
        choose(currentIndex());
    } else {
        ListBox::keyPressEvent(event);
    }
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        choose(indexAt(event->pos()));
    }
}

void FolderList::choose(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    std::filesystem::path path;
    for (int row = 0; row <= index.row(); ++row) {
        // Of the subfolders only the chosen one counts: with the rows /, home, a, b, c and
        // openRow_ at 2, row 4 gives /home/a/c and row 1 gives /home.
        if (row <= openRow_ || row == index.row()) {
            path /= names_[static_cast<std::size_t>(row)];
        }
    }
    emit folderChosen(path);
}

} // namespace controls
