#pragma once

#include <string>
#include <vector>

namespace platform {

/// The bytes of a regular file. One over the limit is a FileError like any other failure.
std::string readFile(const std::string& path, std::size_t limitInMiB);

/// The lines of a text file of at most 1 MiB, without their ends (CR LF, or a lone LF) and
/// otherwise byte for byte.
std::vector<std::string> readLines(const std::string& path);

} // namespace platform
