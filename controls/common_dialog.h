#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

namespace controls {

/// The open and save dialog. Its properties stay in force from one use to the next.
///
/// It judges no name: the file need not exist, and nothing is asked about overwriting.
class CommonDialog : public QObject {
public:
    explicit CommonDialog(QWidget* window) : QObject(window), window_(window) {}

    /// Description and pattern, joined by "|".
    QString Filter;
    QString FileName;
    QString DialogTitle;
    /// Empty for the folder last visited.
    QString InitDir;
    QString DefaultExt;

    /// Both return the full path, or the bare pattern if that was accepted as the name, or nothing
    /// if cancelled.
    std::optional<std::string> ShowOpen() const { return show(QFileDialog::AcceptOpen); }
    std::optional<std::string> ShowSave() const { return show(QFileDialog::AcceptSave); }

private:
    std::optional<std::string> show(QFileDialog::AcceptMode mode) const;

    QWidget* window_;
};

} // namespace controls
