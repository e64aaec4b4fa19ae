#pragma once

#include <functional>
#include <string>

struct SystemCall {
    /// One of read, write, close, rename, fsync and syncfs.
    std::string name;
    /// Of the file that it works on; for a rename, the new one.
    std::string path;
};

/// Runs `work` while the kernel holds each of its calls on a path in `folder` for `judge`, which
/// returns 0 to let it through, or the `errno` with which it is to fail.
void interceptSystemCalls(const std::string& folder, const std::function<void()>& work,
                          const std::function<int(const SystemCall&)>& judge);
