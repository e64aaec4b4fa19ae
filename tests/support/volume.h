#pragma once

#include <string>

/// A real mounted volume that only this test process sees.
class Volume {
public:
    /// Call once, before any thread starts.
    static void enterPrivateMountTable();
    /// False where the system lets the tests mount nothing, as in most containers.
    static bool canMount();

    explicit Volume(std::string mountPoint);
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;
    ~Volume() { unplug(); }

    const std::string& path() const { return path_; }
    /// The mount point stays behind as an empty folder.
    void unplug();

private:
    std::string path_;
};
