#include "platform/folder.h"

#include "platform/file_error.h"
#include "platform/letter_case.h"
#include "platform/paths.h"
#include "platform/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <set>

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
    namesByFoldedCase_.emplace(foldCase(name), name);
    return subfolder;
}

void Folder::copyIn(const std::string& source, const std::string& name) {
    // Replace under the old spelling, then rename: at no moment are there two files, or none.
    const std::string target = pathIn(path_, name);
    const std::string replaced = findFile(name).value_or(target);
    if (!copyFile(source, replaced)) {
        return;
    }
    if (replaced != target && std::rename(replaced.c_str(), target.c_str()) != 0) {
        throw FileError(target, errno);
    }
    namesByFoldedCase_.emplace(foldCase(name), name);
}

std::optional<std::string> Folder::find(const std::string& name, Kind kind) {
    if (std::string exact = pathIn(path_, name); !path_.empty() && kindOf(exact) == kind) {
        return exact;
    }
    readOnce();
    // Sorted, so that the choice among several spellings is the same every time.
    std::set<std::string> spellings;
    for (auto [match, end] = namesByFoldedCase_.equal_range(foldCase(name)); match != end;
         ++match) {
        spellings.insert(pathIn(path_, match->second));
    }
    for (const std::string& spelling : spellings) {
        if (kindOf(spelling) == kind) {
            return spelling;
        }
    }
    return std::nullopt;
}

void Folder::readOnce() {
    if (!isRead_) {
        isRead_ = true;
        try {
            forEachName(path_, [this](std::string_view name) {
                namesByFoldedCase_.emplace(foldCase(name), name);
            });
        } catch (const FileError&) {
            readFailure_ = std::current_exception();
        }
    }
    if (readFailure_) {
        std::rethrow_exception(readFailure_);
    }
}

Folder& Folders::operator[](std::string_view path) {
    return byPath_.try_emplace(withSeparator(path), path).first->second;
}

} // namespace platform
