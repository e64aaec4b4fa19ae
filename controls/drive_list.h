#pragma once

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace controls {

class DriveList : public QComboBox {
    Q_OBJECT

public:
    using Drives = std::vector<std::string>;

    /// `readDrives` is called afresh each time the list drops down.
    DriveList(std::function<Drives()> readDrives, QWidget* parent);

    /// Raises nothing.
    void showDrive(const std::string& drive);

    void showPopup() override;

signals:
    /// The user has chosen a drive other than the one shown.
    void driveChosen(const std::string& drive);

private:
    void refill();

    std::function<Drives()> readDrives_;
    Drives drives_;
    std::string shownDrive_;
};

} // namespace controls
