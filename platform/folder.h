#pragma once

#include "platform/descriptor.h"
#include "platform/folder_contents.h"
#include "platform/name_index.h"
#include "platform/replace_file.h"

#include <exception>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A folder in which names match without regard to case; an exact match wins.
///
/// It is read at most once, and only when a name has no exact match. So keep it for one command
/// and no longer. What cannot be told or done is a FileError.
class Folder {
public:
    explicit Folder(std::string_view path);

    const std::string& path() const { return path_; }

    /// The path of the file with that name, as it is spelt on the disk.
    std::optional<std::string> findFile(const std::string& name);
    std::optional<std::string> findSubfolder(const std::string& name);

    /// The path of the subfolder with that name, which is created unless it is there.
    std::string ensureSubfolder(const std::string& name);

    /// Copies the file at `source` in as `name`, in place of a file of that name in any case.
    void copyIn(const std::string& source, const std::string& name,
                IfIdentical ifIdentical = IfIdentical::Replace);

private:
    std::optional<std::string> find(const std::string& name, Kind kind);
    const NameIndex& names();
    void noteCreated(const std::string& name);

    std::string path_;
    std::optional<NameIndex> names_;
    std::exception_ptr readFailure_;
};

/// The folders that one command has looked into, so that it reads none of them twice.
class Folders {
public:
    Folder& operator[](std::string_view path);

    /// Ask for a folder this way before changing it, so that `sync` covers it.
    Folder& forWriting(const std::string& path);
    /// Returns only when those folders and all in them are on the disk, on whatever volumes.
    void sync();

private:
    std::map<std::string, Folder> byPath_;
    std::list<Descriptor> written_;
};

} // namespace platform
