/*
 * Moves the process into a mount table of its own, where tests can mount and unmount small tmpfs
 * volumes unseen by the rest of the system.
 */
#include "support/volume.h"

#include <fstream>
#include <stdexcept>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool hasPrivateMountTable = false;

// An ordinary user may mount in a user namespace of their own, and stays who they are in it.
bool enterUserNamespace() {
    // Read before unshare(), after which both ids are unmapped and would read as the overflow id.
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return false;
    }
    // Without this, the kernel refuses an unprivileged write to gid_map.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
    std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    return true;
}

} // namespace

void Volume::enterPrivateMountTable() {
    // A new table may still share its mounts with the old one; marking all of them private stops
    // them from spreading back.
    hasPrivateMountTable = (::unshare(CLONE_NEWNS) == 0 || enterUserNamespace()) &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool Volume::canMount() {
    return hasPrivateMountTable;
}

Volume::Volume(std::string mountPoint) : path_(std::move(mountPoint)) {
    if (!canMount() || ::mount("volume", path_.c_str(), "tmpfs", 0, "size=1m") != 0) {
        throw std::runtime_error("cannot mount " + path_);
    }
}

// Detaches even a volume in use, with all that is mounted below it. The destructor's second call
// after an explicit one finds nothing mounted, and its error is ignored.
void Volume::unplug() {
    ::umount2(path_.c_str(), MNT_DETACH);
}
