#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Paths are the host's own bytes: usually UTF-8, but nothing here relies on it.
namespace platform {

inline constexpr char separator = '/';
inline constexpr const char* rootFolder = "/";

/// An empty path stays empty: it must not turn into the root.
std::string withSeparator(std::string_view folder);

std::string pathIn(std::string_view folder, std::string_view name);
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

/// By their spelling alone. A folder lies in itself.
bool liesIn(std::string_view path, std::string_view folder);

template <typename Paths>
bool liesInAny(std::string_view path, const Paths& folders) {
    return std::ranges::any_of(folders,
                               [path](const auto& folder) { return liesIn(path, folder); });
}

/// Whether `name` names something inside a folder, and cannot lead anywhere else.
bool isPlainName(std::string_view name);

/// Empty if the folder has been removed.
std::string currentFolder();

/// The folder of the program file itself, however the program was started.
std::string programFolder();

} // namespace platform
