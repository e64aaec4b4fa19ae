#include "controls/common_dialog.h"

namespace controls {

std::optional<QString> CommonDialog::show(QFileDialog::AcceptMode mode) const {
    QFileDialog dialog(window_, DialogTitle, InitDir);
    // A desktop's own dialog would refuse a missing file, or ask about overwriting after all.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Filter.section('|', 0, 0)); // Qt takes the pattern from the brackets.
    dialog.setDefaultSuffix(DefaultExt);
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QString path = QDir::cleanPath(dialog.selectedFiles().value(0));
    const QString pattern = Filter.section('|', 1);
    return QFileInfo(path).fileName() == pattern ? pattern : path;
}

} // namespace controls
