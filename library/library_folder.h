#pragma once

#include "platform/folder.h"

#include <string>

namespace library {

/// The folder tree that holds a library's drawings. Every failure is a platform::FileError.
class LibraryFolder {
public:
    /// Throws if the path of the attributes file has no ".".
    explicit LibraryFolder(const std::string& libraryFile);

    /// Throws where the first "." begins a name, so that this is really the folder above.
    void requireOwnName() const;

    /// Uses the folders that exist already.
    void createTree(platform::Folders& folders) const;

    /// Where the drawings of a GT code belong. Throws unless that subfolder exists.
    platform::Folder& subfolder(const std::string& code, platform::Folders& folders) const;

private:
    std::string libraryFile_;
    std::string parent_;
    std::string name_;
};

} // namespace library
