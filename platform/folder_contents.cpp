/*
 * Tells files from folders and lists what a folder holds, without waiting for network shares that
 * the folder merely links to. All listing goes through forEachEntry. For readFolderContents, an
 * entry that is a link or of unknown type is first checked by OtherShares against the mounted
 * shares, and goes by its name if it leads into one. Any other entry is judged by the type in the
 * directory or, failing that, by kindOf. Both lists are sorted at the end.
 */
#include "platform/folder_contents.h"

#include "platform/drives.h"
#include "platform/file_error.h"
#include "platform/letter_case.h"
#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace platform {
namespace {

// The name passed to `visit` lies in the stream's own entry and lasts only until the next readdir,
// so a visitor must copy what it keeps.
template <typename Visit>
void forEachEntry(const std::string& folder, const Visit& visit) {
    const auto close = [](DIR* stream) { ::closedir(stream); };
    const std::unique_ptr<DIR, decltype(close)> stream(::opendir(folder.c_str()));
    if (!stream) {
        throw FileError(folder, errno);
    }
    for (;;) {
        errno = 0; // The only way to tell the end from a failure.
        const dirent* entry = ::readdir(stream.get());
        if (entry == nullptr) {
            break;
        }
        if (const std::string_view name = entry->d_name; name != "." && name != "..") {
            visit(name, entry->d_type);
        }
    }
    // This is readdir's own value, as anything that `visit` left in errno was cleared before the
    // last call.
    if (errno != 0) {
        throw FileError(folder, errno);
    }
}

/// Tells which entries of a folder lead to a share other than its own, without asking that share.
class OtherShares {
public:
    explicit OtherShares(const std::string& folder) : shares_(mountedShares()) {
        std::error_code gone;
        folder_ = std::filesystem::canonical(folder, gone);
        // The share that holds the folder has to answer anyway, so it is dropped: for
        // "/mnt/nas/plans", "/mnt/nas" goes and "/mnt/other" stays.
        std::erase_if(shares_, [this](auto& share) { return liesIn(folder_.native(), share); });
    }

    bool areReachedBy(std::string_view name) const {
        if (shares_.empty()) {
            return false;
        }
        std::error_code notALink;
        // This reads the link's text and does not touch its target. In "/home/a" a link to
        // "../../mnt/nas" becomes "/mnt/nas" by spelling alone, and an absolute target replaces
        // the folder. An entry that is no link is tested under its own path, as it may be a mount
        // point.
        const auto target = std::filesystem::read_symlink(folder_ / name, notALink);
        return liesInAny((folder_ / (notALink ? name : target)).lexically_normal().native(),
                         shares_);
    }

private:
    std::vector<std::string> shares_;
    std::filesystem::path folder_;
};

Kind kindOfEntry(const std::string& folder, std::string_view name, unsigned char type) {
    // For these two the directory has already given the answer, which saves a stat for each entry.
    // Links must go on to kindOf, which follows them.
    if (type == DT_REG || type == DT_DIR) {
        return type == DT_REG ? Kind::File : Kind::Folder;
    }
    try {
        return kindOf(pathIn(folder, name));
    } catch (const FileError&) {
        return Kind::Other; // One bad link must not hide the whole folder.
    }
}

// Each name is folded once, not at every comparison. Names with the same key fall back on their
// own bytes, so "A" comes before "a".
void sortIgnoringCase(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) {
        // Made in a statement of its own, as the name must be folded before it is moved from.
        std::string key = foldCase(name);
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, names.begin(), [](auto& pair) { return std::move(pair.second); });
}

} // namespace

Kind kindOf(const std::string& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        // Nothing usable is there, as with a link to a missing file. Other failures, such as a
        // denied folder, leave the question open and are thrown.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) {
            return Kind::Other;
        }
        throw FileError(path, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return Kind::Folder;
    }
    return S_ISREG(status.st_mode) ? Kind::File : Kind::Other;
}

void forEachName(const std::string& folder, const std::function<void(std::string_view)>& visit) {
    forEachEntry(folder, [&](std::string_view name, unsigned char /*type*/) { visit(name); });
}

FolderContents readFolderContents(const std::string& folder, std::string_view extension) {
    FolderContents contents;
    const OtherShares otherShares(folder);
    forEachEntry(folder, [&](std::string_view name, unsigned char type) {
        if ((type == DT_LNK || type == DT_UNKNOWN) && otherShares.areReachedBy(name)) {
            auto& list =
                endsWithIgnoringCase(name, extension) ? contents.files : contents.subfolders;
            list.emplace_back(name);
            return;
        }
        const Kind kind = kindOfEntry(folder, name, type);
        if (kind == Kind::Folder) {
            contents.subfolders.emplace_back(name);
        } else if (kind == Kind::File && endsWithIgnoringCase(name, extension)) {
            contents.files.emplace_back(name);
        }
    });
    sortIgnoringCase(contents.subfolders);
    sortIgnoringCase(contents.files);
    return contents;
}

} // namespace platform
