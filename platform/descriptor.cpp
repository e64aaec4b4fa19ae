/*
 * Wraps the POSIX calls on one open file, so that a failure to open, read, write, sync or close it
 * becomes a FileError with its path. The descriptor is owned from construction until close or the
 * destructor gives it back. The destructor drops the result of closing, so code that has written
 * data calls close itself to learn of a late failure.
 */
#include "platform/descriptor.h"

#include "platform/file_error.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {

// The throw comes while the first member is set, before the path is copied, so errno is still what
// open left.
Descriptor::Descriptor(int number, const std::string& path)
    : number_(number >= 0 ? number : throw FileError(path, errno)), path_(path) {}

Descriptor::~Descriptor() {
    if (number_ >= 0) {
        ::close(number_);
    }
}

Descriptor Descriptor::forReading(const std::string& path) {
    return {::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path};
}

struct stat Descriptor::status() const {
    struct stat result = {};
    if (::fstat(number_, &result) != 0) {
        throw FileError(path_, errno);
    }
    return result;
}

std::string_view Descriptor::read(std::span<char> buffer) {
    const ssize_t count = TEMP_FAILURE_RETRY(::read(number_, buffer.data(), buffer.size()));
    if (count < 0) {
        throw FileError(path_, errno);
    }
    return {buffer.data(), static_cast<std::size_t>(count)};
}

void Descriptor::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only part: if 4 of 10 bytes are accepted, the other 6 go round
        // again.
        const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
        if (count < 0) {
            throw FileError(path_, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Descriptor::sync() {
    // EINVAL: this file system has no such operation, as some network shares for folders.
    if (::fsync(number_) != 0 && errno != EINVAL) {
        throw FileError(path_, errno);
    }
}

void Descriptor::syncVolume() {
    if (::syncfs(number_) != 0) {
        throw FileError(path_, errno);
    }
}

bool Descriptor::isSyncedWithItsVolume() const {
    // FUSE without a device of its own hands files on to somewhere that syncfs does not reach.
    if (major(status().st_dev) != 0) {
        return true;
    }
    struct statfs volume = {};
    // If the volume cannot be examined the answer is false, which costs only a further sync.
    return ::fstatfs(number_, &volume) == 0 && volume.f_type != FUSE_SUPER_MAGIC;
}

void Descriptor::close() {
    // The number is given up before the result is known. Linux frees it even when close fails, so
    // a second close by the destructor could hit a file opened since.
    if (::close(std::exchange(number_, -1)) != 0) {
        throw FileError(path_, errno);
    }
}

void requireRegularFile(const struct stat& status, const std::string& path) {
    if (!S_ISREG(status.st_mode)) {
        throw FileError(path, "Not a regular file");
    }
}

} // namespace platform
