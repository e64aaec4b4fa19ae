#pragma once

#include "platform/file_error.h"

#include <string>
#include <vector>

// A drive is a mounted volume, named by its mount point.
namespace platform {

class DeviceUnavailable : public FileError {
public:
    using FileError::FileError;
};

/// Sorted, and so beginning with "/", which is always a drive.
std::vector<std::string> mountedDrives();

/// The mount points of network disks and the like, which may be asleep or gone and never answer.
std::vector<std::string> mountedShares();

/// The drive on which a folder lies.
std::string driveOf(const std::string& folder);

/// Makes the root of a drive the current folder. Throws DeviceUnavailable if the drive is no longer
/// mounted, and a plain FileError for any other failure.
void enterDrive(const std::string& drive);

} // namespace platform
