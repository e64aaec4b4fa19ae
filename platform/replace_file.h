#pragma once

#include <string>
#include <string_view>

// A file is created or replaced whole or not at all, and keeps its permissions. A read-only file
// is not replaced, not even by root. Failures are FileErrors and leave no temporary file.
namespace platform {

/// Writes through a symbolic link, and returns only when the bytes are on the disk.
void storeFile(const std::string& path, std::string_view bytes);

/// What a copy does to a file that already has its bytes. Keep only one that is known to be on the
/// disk: after a failed write, the cache goes on showing bytes that never got there.
enum class IfIdentical { Replace, Keep };

/// A stored file is replaced only by bytes that are on the disk. A new one is left to a sync of its
/// volume, as waiting for each would make a save several times slower. Returns false, and touches
/// nothing, if `source` and `target` are one and the same file.
bool copyFile(const std::string& source, const std::string& target,
              IfIdentical ifIdentical = IfIdentical::Replace);

} // namespace platform
