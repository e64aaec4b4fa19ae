#pragma once

#include <span>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace platform {

/// An open file whose every operation is checked. Failures are FileErrors that name `path`.
class Descriptor {
public:
    /// Takes over what `open` returned, and throws if that was a failure.
    Descriptor(int number, const std::string& path);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    /// Does not wait if `path` turns out to be a pipe or a device.
    static Descriptor forReading(const std::string& path);

    int number() const { return number_; }
    struct stat status() const;

    /// The part of `buffer` that was filled: empty at the end of the file.
    std::string_view read(std::span<char> buffer);
    void write(std::string_view bytes);
    void sync();
    /// Syncs everything on this file's volume. A write there that has failed since this file was
    /// opened is reported, and only once.
    void syncVolume();
    /// False where a file gets to the disk only by a `sync` of its own.
    bool isSyncedWithItsVolume() const;
    /// Some file systems report a failed write only here.
    void close();

private:
    int number_;
    std::string path_;
};

/// Throws unless `status` is that of a regular file.
void requireRegularFile(const struct stat& status, const std::string& path);

} // namespace platform
