#include "platform/replace_file.h"

#include "platform/descriptor.h"
#include "platform/file_error.h"
#include "platform/paths.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

using Status = std::optional<struct stat>;

constexpr mode_t permissionBits = 07777;
constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

Status statusOf(const std::string& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) == 0) {
        return status;
    }
    if (errno != ENOENT) {
        throw FileError(path, errno);
    }
    return std::nullopt;
}

// Renaming asks only for a writable folder, so the file's own protection is checked here.
void requireReplaceable(const struct stat& status, const std::string& path) {
    requireRegularFile(status, path);
    if ((status.st_mode & writeBits) == 0) {
        throw FileError(path, "The file is read-only");
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        throw FileError(path, errno);
    }
}

// Not made from the target's name, which may be as long as a name can be.
std::string temporaryPathBeside(const std::string& target) {
    static std::mt19937_64 random{std::random_device{}()};
    return pathIn(folderOf(target), ".tendaro-" + std::to_string(random()) + ".tmp");
}

/// The new content of a file: written beside it, and removed again unless it is committed.
class Replacement {
public:
    Replacement(const std::string& target, const Status& old)
        : target_(target), old_(old), temporary_(temporaryPathBeside(target)),
          file_(create(), target) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement() {
        if (!committed_) {
            ::unlink(temporary_.c_str());
        }
    }

    void write(std::string_view bytes) { file_.write(bytes); }

    enum class Sync { Now, WithVolume };
    void commit(Sync sync) {
        if (old_) {
            takeOverPermissions(*old_);
        }
        if (sync == Sync::Now || !file_.isSyncedWithItsVolume()) {
            file_.sync();
        }
        file_.close();
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            throw FileError(target_, errno);
        }
        committed_ = true;
    }

private:
    int create() const {
        if (old_) {
            requireReplaceable(*old_, target_);
        }
        const mode_t mode = old_ ? old_->st_mode & permissionBits : 0666;
        return ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }

    // Only what differs is set: FAT and some shares refuse these calls altogether.
    void takeOverPermissions(const struct stat& old) {
        const struct stat now = file_.status();
        if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            ::fchown(file_.number(), old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away, but the members of a group may keep the group.
            std::ignore = ::fchown(file_.number(), now.st_uid, old.st_gid);
        }
        if (now.st_mode != old.st_mode &&
            ::fchmod(file_.number(), old.st_mode & permissionBits) != 0) {
            throw FileError(target_, errno);
        }
    }

    std::string target_;
    Status old_;
    std::string temporary_;
    Descriptor file_;
    bool committed_ = false;
};

// Also where the last link leads to no file yet.
std::string followLinks(std::filesystem::path path) {
    for (std::error_code notALink;;) {
        const auto target = std::filesystem::read_symlink(path, notALink);
        if (notALink) {
            return path;
        }
        path = path.parent_path() / target;
    }
}

// Reads of unequal length make equal files differ, which costs no more than a needless copy.
bool haveSameBytes(const std::string& onePath, const std::string& otherPath) {
    Descriptor one = Descriptor::forReading(onePath);
    Descriptor other = Descriptor::forReading(otherPath);
    std::array<char, 65536> oneBuffer;
    std::array<char, 65536> otherBuffer;
    for (;;) {
        const std::string_view bytes = one.read(oneBuffer);
        if (bytes != other.read(otherBuffer)) {
            return false;
        }
        if (bytes.empty()) {
            return true;
        }
    }
}

} // namespace

void storeFile(const std::string& path, std::string_view bytes) {
    const Status old = statusOf(path); // First, as it fails on a loop of links.
    const std::string target = followLinks(path);
    Replacement replacement(target, old);
    replacement.write(bytes);
    replacement.commit(Replacement::Sync::Now);
    Descriptor::forReading(folderOf(target)).sync();
}

bool copyFile(const std::string& source, const std::string& target, IfIdentical ifIdentical) {
    Descriptor file = Descriptor::forReading(source);
    const struct stat status = file.status();
    requireRegularFile(status, source);

    const Status old = statusOf(target);
    if (old && old->st_dev == status.st_dev && old->st_ino == status.st_ino) {
        return false;
    }
    if (old && ifIdentical == IfIdentical::Keep && S_ISREG(old->st_mode) &&
        haveSameBytes(source, target)) {
        return true;
    }

    Replacement replacement(target, old);
    std::array<char, 65536> buffer;
    for (auto bytes = file.read(buffer); !bytes.empty(); bytes = file.read(buffer)) {
        replacement.write(bytes);
    }
    replacement.commit(old ? Replacement::Sync::Now : Replacement::Sync::WithVolume);
    return true;
}

} // namespace platform
