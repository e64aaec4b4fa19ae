#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A real folder that is removed with all it holds. Its path has no ".", which would end the name
/// of a library folder.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    /// Both create the folders on the way, and return the full path.
    std::string write(const std::string& relative, const std::string& bytes) const;
    std::string makeFolder(const std::string& relative) const;

    /// Each file holds its own name, so that a copy shows where it came from.
    void writeDrawings(const std::string& folder, const std::vector<std::string>& names) const;

    std::string read(const std::string& relative) const;
    void setMode(const std::string& relative, unsigned mode) const;

    /// Everything below a folder, sorted; folders end in "/".
    std::vector<std::string> tree(const std::string& relative = "") const;

private:
    std::string path_;
};
