#include "controls/common_dialog.h"

#include <QAction>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QShortcut>

#include <filesystem>
#include <memory>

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

// Qt's dialog lists folders in the background, and its destructor waits for that: for good, if one
// of them holds a share that does not answer. Folders are listed in turn, so ask for one more that
// always answers, and delete the dialog when it has come.
void deleteWhenIdle(QFileDialog* dialog) {
    static const QString lastFolder = "/proc/self/fdinfo";
    auto* model = dialog->findChild<QFileSystemModel*>();
    // Its list of completions would stay open, or come up at a late answer.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setCompleter(nullptr);
    dialog->setParent(nullptr); // Or closing the window would wait instead.
    model->setOption(QFileSystemModel::DontWatchForChanges);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
                     [dialog](const QString& folder) {
                         if (folder == lastFolder) {
                             dialog->deleteLater();
                         }
                     });
    model->fetchMore(model->index(lastFolder));
}

QString chosenFile(const QFileDialog& dialog) {
    // Qt reads a name with quotes as a list of names: BR 01 "Rheingold" would become Rheingold.
    const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (field == nullptr || !field->text().contains('"')) {
        return dialog.selectedFiles().value(0);
    }
    QString name = field->text();
    if (name.startsWith("~/")) {
        name.replace(0, 1, QDir::homePath());
    }
    const QFileInfo file(dialog.directory(), name);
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
    const std::unique_ptr<QFileDialog, decltype(&deleteWhenIdle)> owner(
        new QFileDialog(window_, DialogTitle, InitDir), deleteWhenIdle);
    QFileDialog& dialog = *owner;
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
