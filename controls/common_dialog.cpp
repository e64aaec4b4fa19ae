#include "controls/common_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QShortcut>

#include <filesystem>

namespace controls {
namespace {

// Qt's dialog deletes whole folders for good, past any waste basket.
void forbidDeleting(QFileDialog& dialog) {
    if (auto* action = dialog.findChild<QAction*>("qt_delete_action")) {
        action->setVisible(false);
    }
    for (auto* shortcut : dialog.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QKeySequence::Delete)) {
            shortcut->setEnabled(false);
        }
    }
}

QString chosenFile(const QFileDialog& dialog) {
    // Qt reads a name with quotes as a list of names: BR 01 "Rheingold" would become Rheingold.
    const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (field == nullptr || !field->text().contains('"')) {
        return dialog.selectedFiles().value(0);
    }
    const QFileInfo file(dialog.directory(), field->text());
    const bool isComplete = file.fileName().contains('.') || dialog.defaultSuffix().isEmpty();
    return isComplete ? file.filePath() : file.filePath() + '.' + dialog.defaultSuffix();
}

// Qt returns a relative path from a folder whose name is not valid text. After a change of drive
// that would be another file.
std::string fullPathOf(const QString& file) {
    std::error_code ignored;
    return std::filesystem::absolute(file.toStdString(), ignored).lexically_normal();
}

} // namespace

std::optional<std::string> CommonDialog::show(QFileDialog::AcceptMode mode) const {
    QFileDialog dialog(window_, DialogTitle, InitDir);
    // A desktop's own dialog would refuse a missing file, or ask about overwriting after all.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Filter.section('|', 0, 0)); // Qt takes the pattern from the brackets.
    dialog.setDefaultSuffix(DefaultExt);
    dialog.selectFile(FileName);
    forbidDeleting(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QString path = chosenFile(dialog);
    const QString pattern = Filter.section('|', 1);
    return QFileInfo(path).fileName() == pattern ? pattern.toStdString() : fullPathOf(path);
}

} // namespace controls
