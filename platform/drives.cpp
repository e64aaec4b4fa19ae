#include "platform/drives.h"

#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

#include <mntent.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto pseudoFileSystems = std::to_array<std::string_view>(
    {"autofs",  "binfmt_misc", "bpf",        "cgroup",    "cgroup2",    "configfs",
     "debugfs", "devpts",      "devtmpfs",   "efivarfs",  "fuse.lxcfs", "fuse.portal",
     "fusectl", "hugetlbfs",   "mqueue",     "nfsd",      "nsfs",       "proc",
     "pstore",  "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",      "tracefs"});

constexpr auto systemFolders = std::to_array<std::string_view>({"/dev", "/proc", "/run", "/sys"});

bool liesIn(std::string_view path, std::string_view folder) {
    return withSeparator(path).starts_with(withSeparator(folder));
}

bool isPseudoFileSystem(const mntent& mount) {
    const std::string_view type = mount.mnt_type;
    if (type == "tmpfs" || type == "ramfs") {
        // A RAM disk holds real files, unless it is one of the system's own.
        return std::ranges::any_of(systemFolders,
                                   [&](auto folder) { return liesIn(mount.mnt_dir, folder); });
    }
    return std::ranges::find(pseudoFileSystems, type) != pseudoFileSystems.end();
}

// A mount point that cannot be examined stays in the list: choosing it tells the user why.
bool isMountedFile(const mntent& mount) {
    std::error_code failure;
    return !std::filesystem::is_directory(mount.mnt_dir, failure) && !failure;
}

} // namespace

std::vector<std::string> mountedDrives() {
    std::set<std::string> drives{rootFolder};
    const auto close = [](FILE* table) { ::endmntent(table); };
    const std::unique_ptr<FILE, decltype(close)> table(::setmntent("/proc/self/mounts", "re"));
    while (const mntent* mount = table ? ::getmntent(table.get()) : nullptr) {
        if (!isPseudoFileSystem(*mount) && !isMountedFile(*mount)) {
            drives.emplace(mount->mnt_dir);
        }
    }
    return {drives.begin(), drives.end()};
}

std::string driveOf(const std::string& folder) {
    std::error_code gone;
    const std::string real = std::filesystem::canonical(folder, gone);
    std::string innermost = rootFolder;
    for (const std::string& drive : mountedDrives()) {
        if (liesIn(gone ? folder : real, drive)) {
            innermost = drive;
        }
    }
    return innermost;
}

void enterDrive(const std::string& drive) {
    if (!std::ranges::binary_search(mountedDrives(), drive)) {
        throw DeviceUnavailable(drive, ENODEV);
    }
    if (::chdir(drive.c_str()) != 0) {
        throw FileError(drive, errno);
    }
}

} // namespace platform
