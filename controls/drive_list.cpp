/*
 * Fills a list with drives and reports the user's choice without adopting it: shownDrive_ changes
 * in showDrive() alone, so until the receiver calls that, the next refill selects the old drive
 * again.
 */
#include "controls/drive_list.h"

namespace controls {

DriveList::DriveList(std::function<Drives()> readDrives, QWidget* parent)
    : QComboBox(parent), readDrives_(std::move(readDrives)) {
    connect(this, &QComboBox::activated, this, [this](int row) {
        // A copy, as the receiver is likely to refill the list.
        const std::string drive = drives_.at(static_cast<std::size_t>(row));
        if (drive != shownDrive_) {
            emit driveChosen(drive);
        }
    });
}

void DriveList::showDrive(const std::string& drive) {
    shownDrive_ = drive;
    refill();
}

void DriveList::showPopup() {
    refill();
    QComboBox::showPopup();
}

void DriveList::refill() {
    drives_ = readDrives_();
    clear();
    for (const std::string& drive : drives_) {
        addItem(QString::fromStdString(drive));
    }
    // A drive that is gone gives -1, which selects nothing.
    setCurrentIndex(findText(QString::fromStdString(shownDrive_)));
}

} // namespace controls
