#include "controls/file_list.h"

#include <QKeyEvent>

#include <utility>

namespace controls {
namespace {

bool isMove(const QKeyEvent& event) {
    return QList<int>{Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                      Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}
        .contains(event.key());
}

} // namespace

FileList::FileList(QWidget* parent)
    : ListBox({[this] { return names_.size(); }, [this](std::size_t row) { return names_[row]; }},
              parent) {}

void FileList::showFiles(std::vector<std::string> names) {
    names_ = std::move(names);
    refresh();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    const int before = selectedRow();
    if (before < 0 && isMove(*event)) {
        // The focus makes the first row current without selecting it; a move would skip it.
        setCurrentIndex(
            model()->index(event->key() == Qt::Key_End ? model()->rowCount() - 1 : 0, 0));
    } else {
        ListBox::keyPressEvent(event);
    }
    if (selectedRow() != before) {
        raiseClick();
    }
}

// Only what ends in a click may move the selection, so that it always shows the drawing in work.
void FileList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid()) {
        isPressedOnFile_ = true;
        ListBox::mousePressEvent(event);
    }
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FileList::mouseMoveEvent(QMouseEvent* event) {
    if (isPressedOnFile_) {
        ListBox::mouseMoveEvent(event);
    }
}

void FileList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && std::exchange(isPressedOnFile_, false)) {
        ListBox::mouseReleaseEvent(event);
        raiseClick();
    }
}

// Qt would let Ctrl take the selection away.
QItemSelectionModel::SelectionFlags FileList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* /*event*/) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void FileList::raiseClick() {
    if (const int row = selectedRow(); row >= 0) {
        emit fileClicked(names_[static_cast<std::size_t>(row)]);
    }
}

} // namespace controls
