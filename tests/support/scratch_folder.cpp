/*
 * Gives each test a folder of its own under /tmp and fills, reads and lists it by relative paths.
 * Failures to set it up throw, so that a test does not go on with wrong files, while the clean-up
 * ignores errors.
 */
#include "support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_("/tmp/tendaro-test-XXXXXX") {
    // mkdtemp() replaces the X's inside path_ itself, so afterwards it holds the real name.
    if (::mkdtemp(path_.data()) == nullptr) {
        throw std::runtime_error("cannot create " + path_);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        // A folder that a test has locked could not be listed or emptied by an ordinary user. It
        // gets its permissions back before the iterator steps into it. Links are left out, since
        // the change would reach their targets.
        if (fs::is_directory(entry.symlink_status())) {
            fs::permissions(entry, fs::perms::owner_all, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = *this / relative;
    fs::create_directories(file.parent_path());
    // The flush brings out a write error, such as a full disk, while the stream can still be
    // checked.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

std::string ScratchFolder::makeFolder(const std::string& relative) const {
    fs::create_directories(*this / relative);
    return *this / relative;
}

void ScratchFolder::writeDrawings(const std::string& folder,
                                  const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        // An empty folder adds no slash, and a name such as "Z/x" creates its subfolder and is
        // stored whole as the content.
        write(fs::path(folder) / name, name);
    }
}

std::string ScratchFolder::read(const std::string& relative) const {
    const std::ifstream file(*this / relative, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + relative);
    }
    std::ostringstream bytes;
    // For an empty file this sets the fail bit of `bytes`, but str() still gives the empty string.
    bytes << file.rdbuf();
    return bytes.str();
}

void ScratchFolder::setMode(const std::string& relative, unsigned mode) const {
    fs::permissions(*this / relative, static_cast<fs::perms>(mode));
}

std::vector<std::string> ScratchFolder::tree(const std::string& relative) const {
    const fs::path top = *this / relative;
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        // The status of a link itself is asked, so a link to a folder gets no "/".
        names.push_back(entry.path().lexically_relative(top).string() +
                        (fs::is_directory(entry.symlink_status()) ? "/" : ""));
    }
    std::ranges::sort(names);
    return names;
}
