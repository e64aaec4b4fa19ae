/*
 * Runs bindfs as a child process that serves one folder at another path through FUSE. The
 * constructor returns once the mount is visible, and the destructor ends the server before it
 * unmounts.
 */
#include "support/share.h"

#include "support/volume.h"

#include <csignal>
#include <stdexcept>

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

bool Share::canMount() {
    return Volume::canMount() && ::geteuid() == 0 && ::access("/dev/fuse", R_OK | W_OK) == 0;
}

Share::Share(const std::string& folder, std::string mountPoint)
    : path_(std::move(mountPoint)), server_(::fork()) {
    // path_ is declared before server_, so it is already set when the fork happens and the child
    // can use it.
    if (server_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // It must not outlive a test that hangs and is killed.
        ::execlp("bindfs", "bindfs", "-f", "-o", "attr_timeout=0,entry_timeout=0", folder.c_str(),
                 path_.c_str(), nullptr);
        ::_exit(1);
    }
    struct statfs volume = {};
    while (::statfs(path_.c_str(), &volume) != 0 || volume.f_type != FUSE_SUPER_MAGIC) {
        // waitpid() gives 0 while the server runs. Anything else means that it has ended, for
        // instance because bindfs is not installed, and waiting on would never finish.
        if (server_ < 0 || ::waitpid(server_, nullptr, WNOHANG) != 0) {
            throw std::runtime_error("cannot mount " + path_);
        }
        ::usleep(1000);
    }
}

Share::~Share() {
    ::kill(server_, SIGKILL);
    ::waitpid(server_, nullptr, 0);
    ::umount2(path_.c_str(), MNT_DETACH);
}

// Waits until the server has really stopped, so that no request is answered after the return.
void Share::fallSilent() const {
    ::kill(server_, SIGSTOP);
    ::waitpid(server_, nullptr, WUNTRACED);
}
