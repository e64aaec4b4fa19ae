#include "controls/list_box.h"

namespace controls {
namespace {

// A line from a file may hold anything. Laying out a megabyte takes seconds, and a tab or a soft
// hyphen would shift the columns.
QString forDisplay(const std::string& line) {
    constexpr qsizetype moreThanFits = 400;
    QString text = QString::fromStdString(line).left(moreThanFits);
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::SoftHyphen) {
            character = u'·';
        }
    }
    return text;
}

} // namespace

class ListBox::Model : public QAbstractListModel {
public:
    Model(Lines lines, QObject* parent) : QAbstractListModel(parent), lines_(std::move(lines)) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.count());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The view may repaint between a change of the lines and the refresh.
        const auto row = static_cast<std::size_t>(index.row());
        if (role != Qt::DisplayRole || row >= lines_.count()) {
            return {};
        }
        return forDisplay(lines_.textAt(row));
    }

    void refresh() {
        beginResetModel();
        endResetModel();
    }

private:
    Lines lines_;
};

ListBox::ListBox(Lines lines, QWidget* parent)
    : QListView(parent), model_(new Model(std::move(lines), this)) {
    setModel(model_);
    setUniformItemSizes(true); // Or every line would be measured.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::refresh() {
    model_->refresh();
    scrollToTop();
}

void ListBox::selectLast() {
    setCurrentIndex(model_->index(model_->rowCount({}) - 1));
    scrollToBottom();
}

int ListBox::selectedRow() const {
    return selectedIndexes().value(0).row();
}

} // namespace controls
