#include "platform/drives.h"

#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

#include <fcntl.h>
#include <mntent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto pseudoFileSystems = std::to_array<std::string_view>(
    {"autofs",  "binfmt_misc", "bpf",        "cgroup",    "cgroup2",    "configfs",
     "debugfs", "devpts",      "devtmpfs",   "efivarfs",  "fuse.lxcfs", "fuse.portal",
     "fusectl", "hugetlbfs",   "mqueue",     "nfsd",      "nsfs",       "proc",
     "pstore",  "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",      "tracefs"});

constexpr auto systemFolders = std::to_array<std::string_view>({"/dev", "/proc", "/run", "/sys"});

// Each stands for its subtypes too, as in "fuse.sshfs".
constexpr auto shareFileSystems =
    std::to_array<std::string_view>({"autofs", "cifs", "fuse", "nfs", "nfs4", "smb3"});

template <typename Visit>
void forEachMount(const Visit& visit) {
    const auto close = [](FILE* table) { ::endmntent(table); };
    const std::unique_ptr<FILE, decltype(close)> table(::setmntent("/proc/self/mounts", "re"));
    while (const mntent* mount = table ? ::getmntent(table.get()) : nullptr) {
        visit(*mount);
    }
}

bool isShare(const mntent& mount) {
    const std::string_view type = mount.mnt_type;
    return std::ranges::count(shareFileSystems, type.substr(0, type.find('.'))) > 0 &&
           std::string_view(mount.mnt_dir) != rootFolder;
}

bool isPseudoFileSystem(const mntent& mount) {
    const std::string_view type = mount.mnt_type;
    if (type == "tmpfs" || type == "ramfs") {
        // A RAM disk holds real files, unless it is one of the system's own.
        return liesInAny(mount.mnt_dir, systemFolders);
    }
    return std::ranges::find(pseudoFileSystems, type) != pseudoFileSystems.end();
}

// A mount point that cannot be examined stays in the list: choosing it tells the user why.
bool isMountedFile(const mntent& mount) {
    struct statx status = {};
    // From what the system remembers: a share that is asleep or gone would never answer.
    const int flags = AT_STATX_DONT_SYNC | AT_NO_AUTOMOUNT;
    return ::statx(AT_FDCWD, mount.mnt_dir, flags, STATX_TYPE, &status) == 0 &&
           !S_ISDIR(status.stx_mode);
}

} // namespace

std::vector<std::string> mountedDrives() {
    std::set<std::string> drives{rootFolder};
    const std::vector<std::string> shares = mountedShares();
    forEachMount([&](const mntent& mount) {
        // Only the share itself knows the way to a mount point inside it.
        const bool isInShare = liesInAny(folderOf(mount.mnt_dir), shares);
        if (!isPseudoFileSystem(mount) && (isInShare || !isMountedFile(mount))) {
            drives.emplace(mount.mnt_dir);
        }
    });
    return {drives.begin(), drives.end()};
}

std::vector<std::string> mountedShares() {
    std::vector<std::string> shares;
    forEachMount([&](const mntent& mount) {
        if (isShare(mount)) {
            shares.emplace_back(mount.mnt_dir);
        }
    });
    return shares;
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
