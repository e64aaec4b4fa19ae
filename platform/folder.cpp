/*
 * Finds names in a folder without regard to case, and creates or replaces entries there. A lookup
 * tries the exact spelling on the disk first and reads the folder into an index only if that
 * fails. From then on the index answers, so names created through the Folder are added to it.
 * Folders keeps one Folder for each path, and holds open those asked for with forWriting until its
 * sync.
 */
#include "platform/folder.h"

#include "platform/file_error.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstdio>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

Folder::Folder(std::string_view path) : path_(path) {}

std::optional<std::string> Folder::findFile(const std::string& name) {
    return find(name, Kind::File);
}

std::optional<std::string> Folder::findSubfolder(const std::string& name) {
    return find(name, Kind::Folder);
}

std::string Folder::ensureSubfolder(const std::string& name) {
    if (auto existing = findSubfolder(name)) {
        return *existing;
    }
    std::string subfolder = pathIn(path_, name);
    if (::mkdir(subfolder.c_str(), 0777) != 0) {
        throw FileError(subfolder, errno);
    }
    noteCreated(name);
    return subfolder;
}

void Folder::copyIn(const std::string& source, const std::string& name, IfIdentical ifIdentical) {
    // Replace under the old spelling, then rename: at no moment are there two files, or none.
    const std::string target = pathIn(path_, name);
    // With "PLAN.TXT" on the disk and "plan.txt" as the name, the old file is overwritten as
    // "PLAN.TXT" and then renamed.
    const std::string replaced = findFile(name).value_or(target);
    if (!copyFile(source, replaced, ifIdentical)) {
        return;
    }
    if (replaced != target && std::rename(replaced.c_str(), target.c_str()) != 0) {
        throw FileError(target, errno);
    }
    noteCreated(name);
}

std::optional<std::string> Folder::find(const std::string& name, Kind kind) {
    // With an empty path the bare name would be looked for in the current folder, so that case is
    // left to the index.
    if (!names_ && !path_.empty() && kindOf(pathIn(path_, name)) == kind) {
        return pathIn(path_, name);
    }
    for (const std::string& spelling : names().spellingsOf(name)) {
        // The index knows neither kinds nor later removals, such as the old spelling after a
        // rename in copyIn, so each candidate is checked on the disk.
        if (std::string path = pathIn(path_, spelling); kindOf(path) == kind) {
            return path;
        }
    }
    return std::nullopt;
}

const NameIndex& Folder::names() {
    if (readFailure_) {
        std::rethrow_exception(readFailure_);
    }
    try {
        return names_ ? *names_ : names_.emplace(path_);
    } catch (const FileError&) {
        // Kept so that later lookups fail at once in the same way, without reading the folder
        // again.
        readFailure_ = std::current_exception();
        throw;
    }
}

void Folder::noteCreated(const std::string& name) {
    if (names_) {
        names_->add(name);
    }
}

Folder& Folders::operator[](std::string_view path) {
    // The key ends in a separator, so "/a" and "/a/" share one Folder. Map entries stay in place,
    // so references handed out earlier remain valid.
    return byPath_.try_emplace(withSeparator(path), path).first->second;
}

Folder& Folders::forWriting(const std::string& path) {
    // Opened now: later it would miss a failed write that another program has been told of.
    written_.emplace_back(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    return (*this)[path];
}

void Folders::sync() {
    std::set<dev_t> volumes;
    for (Descriptor& folder : written_) {
        // The list is in order of opening, so the first descriptor on a volume is the oldest and
        // covers the longest span of failed writes.
        if (volumes.insert(folder.status().st_dev).second) {
            folder.syncVolume();
        }
        folder.sync(); // Only this makes a FUSE driver, as for exFAT or NTFS, empty its own cache.
    }
}

} // namespace platform
