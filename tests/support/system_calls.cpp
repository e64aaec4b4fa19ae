/*
 * Holds chosen system calls of one thread by a seccomp filter with a listener. The work runs in a
 * new thread that installs the filter on itself, while the calling thread receives each held call,
 * asks `judge` and answers. The caller's own calls are not filtered, so `judge` may make any.
 */
#include "support/system_calls.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

#ifdef SYS_rename
constexpr int renameCall = SYS_rename;
// rename() takes the old and the new path; renameat() has a folder descriptor before each, which
// moves the new path to index 3.
constexpr int newPathArgument = 1;
#else
constexpr int renameCall = SYS_renameat;
constexpr int newPathArgument = 3;
#endif

const std::map<int, std::string> callNames = {
    {SYS_read, "read"},     {SYS_write, "write"}, {SYS_close, "close"},
    {renameCall, "rename"}, {SYS_fsync, "fsync"}, {SYS_syncfs, "syncfs"},
};

// For as long as this thread lives. Returns the descriptor on which the calls wait.
int holdCallsOfThisThread() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const auto& [number, name] : callNames) {
        // On a match the jump is 0, to the return that notifies; otherwise it is 1, past it to the
        // next comparison. What matches nothing reaches the final ALLOW.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                      SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

std::string pathOf(const seccomp_data& call) {
    if (call.nr == renameCall) {
        // The pointer can be read directly, as the held thread shares this address space and
        // waits.
        return reinterpret_cast<const char*>(call.args[newPathArgument]);
    }
    std::error_code notOpen;
    // Threads share their descriptors too. If the link cannot be read the path is empty, which
    // lies in no folder, so the call goes through.
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(call.args[0]), notOpen);
}

} // namespace

void interceptSystemCalls(const std::string& folder, const std::function<void()>& work,
                          const std::function<int(const SystemCall&)>& judge) {
    // 0 means that the filter is not yet installed, and a negative value that it failed.
    std::atomic<int> listener = 0;
    auto worker = std::async(std::launch::async, [&] {
        listener = holdCallsOfThisThread();
        listener.notify_one();
        if (listener < 0) {
            throw std::runtime_error("cannot intercept system calls");
        }
        work();
    });
    listener.wait(0);

    // The listener hangs up when the thread has ended.
    pollfd held{listener, POLLIN, 0};
    while (listener > 0 && ::poll(&held, 1, -1) > 0 && (held.revents & POLLIN) != 0) {
        // The kernel demands a zeroed structure here.
        seccomp_notif request{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) == 0) {
            const SystemCall call{callNames.at(request.data.nr), pathOf(request.data)};
            seccomp_notif_resp answer{.id = request.id};
            // The kernel expects a negated errno, so EIO is sent as -EIO and the call itself is
            // not carried out. An answer of 0 needs the CONTINUE flag, without which the call
            // would be skipped and seem to succeed.
            answer.error = call.path.starts_with(folder) ? -judge(call) : 0;
            answer.flags = answer.error == 0 ? SECCOMP_USER_NOTIF_FLAG_CONTINUE : 0;
            ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
        }
    }
    ::close(listener);
    // Throws here what `work` or the failed installation threw in the other thread.
    worker.get();
}
