/*
 * Derives a library's folder from the path of its attributes file, then creates the tree or finds
 * a subfolder in it. The constructor only splits the path; subfolder() creates nothing, so the
 * tree has to exist before it is called.
 */
#include "library/library_folder.h"

#include "library/vehicle_types.h"
#include "platform/file_error.h"
#include "platform/paths.h"

namespace library {

LibraryFolder::LibraryFolder(const std::string& libraryFile) : libraryFile_(libraryFile) {
    // Cut at the first dot, not the last: stored libraries have their folders there.
    const auto dot = libraryFile.find('.');
    if (dot == std::string::npos) {
        throw platform::FileError(libraryFile, "The path has no \".\" to end the name of the "
                                               "library folder");
    }
    // "/lib/rail.old.txt" leaves "/lib/rail": the folder "rail" in "/lib".
    const std::string path = libraryFile.substr(0, dot);
    parent_ = platform::folderOf(path);
    name_ = platform::nameOf(path);
}

void LibraryFolder::requireOwnName() const {
    // Happens with "/lib/.set/a.txt", where the cut leaves "/lib/" and nothing after the
    // separator.
    if (name_.empty()) {
        throw platform::FileError(libraryFile_, "The first \".\" of the path begins a name, which "
                                                "leaves the library folder without one");
    }
}

// A throw part-way leaves the folders made so far, which a repeated call uses again.
void LibraryFolder::createTree(platform::Folders& folders) const {
    platform::Folder& root = folders.forWriting(folders.forWriting(parent_).ensureSubfolder(name_));
    root.ensureSubfolder("consists");
    for (const VehicleType& type : vehicleTypes) {
        root.ensureSubfolder(std::string(type.code));
    }
}

platform::Folder& LibraryFolder::subfolder(const std::string& code,
                                           platform::Folders& folders) const {
    // The code may have been typed, and must not lead out of the tree.
    if (!platform::isPlainName(code)) {
        throw platform::FileError("GT \"" + code + "\"", "Not the name of a folder");
    }
    const auto find = [&folders](const std::string& folder, const std::string& name) {
        const auto path = folders[folder].findSubfolder(name);
        if (!path) {
            throw platform::FileError(platform::pathIn(folder, name), "No such folder");
        }
        return *path;
    };
    // The inner search gives the library folder's path, in which the outer one looks for the code.
    // Either throws with the path it missed.
    return folders.forWriting(find(find(parent_, name_), code));
}

} // namespace library
