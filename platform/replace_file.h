#pragma once

#include <string>
#include <string_view>

// A file is created or replaced whole or not at all, and keeps its permissions. A read-only file
// is not replaced, not even by root. Failures are FileErrors and leave no temporary file.
namespace platform {

/// Writes through a symbolic link, and returns only when the bytes are on the disk.
void storeFile(const std::string& path, std::string_view bytes);

/// Does not wait for the disk, which would make a save several times slower. Returns false, and
/// touches nothing, if `source` and `target` are one and the same file.
bool copyFile(const std::string& source, const std::string& target);

} // namespace platform
