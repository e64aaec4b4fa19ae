/*
 * Guards that tighten a limit or drop privileges when constructed and restore the saved state when
 * destroyed.
 */
#include "support/limits.h"

#include <sys/syscall.h>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, as an ordinary process could not raise it again.
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
}

WithoutPrivileges::WithoutPrivileges() {
    ::syscall(SYS_capget, &header_, before_.data());
    auto dropped = before_;
    for (auto& capabilities : dropped) {
        // The permitted set is kept, which is what lets the destructor take the privileges back.
        capabilities.effective = 0;
    }
    ::syscall(SYS_capset, &header_, dropped.data());
}

WithoutPrivileges::~WithoutPrivileges() {
    ::syscall(SYS_capset, &header_, before_.data());
}
