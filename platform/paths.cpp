/*
 * Joins, splits and compares paths as plain bytes, without looking at the disk. Only the current
 * folder and the program's folder are asked of the system.
 */
#include "platform/paths.h"

#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string withSeparator(std::string_view folder) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with(separator)) {
        path += separator;
    }
    return path;
}

std::string pathIn(std::string_view folder, std::string_view name) {
    return withSeparator(folder).append(name);
}

// "plan" gives ".", "/plan" gives "/" and "/a/plan" gives "/a".
std::string folderOf(const std::string& path) {
    const auto end = path.rfind(separator);
    if (end == std::string::npos) {
        return ".";
    }
    return end == 0 ? rootFolder : path.substr(0, end);
}

std::string nameOf(const std::string& path) {
    // Without a separator rfind returns npos, and adding 1 wraps to 0, so the whole path is the
    // name.
    return path.substr(path.rfind(separator) + 1);
}

bool liesIn(std::string_view path, std::string_view folder) {
    // The separators keep "/data2" out of "/data", yet let "/data" lie in "/data/".
    return withSeparator(path).starts_with(withSeparator(folder));
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find(separator) == std::string_view::npos;
}

std::string currentFolder() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

} // namespace platform
