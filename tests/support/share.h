#pragma once

#include <string>

#include <sys/types.h>

/// A real FUSE volume that only this test process sees. It shows `folder` as a network disk would.
class Share {
public:
    /// Only root can, and only where there is FUSE.
    static bool canMount();

    Share(const std::string& folder, std::string mountPoint);
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share();

    /// From now on, whatever asks it anything waits for good.
    void fallSilent() const;

private:
    std::string path_;
    pid_t server_;
};
