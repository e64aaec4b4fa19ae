/*
 * Builds the message from path and reason, turning an errno value into text first.
 */
#include "platform/file_error.h"

#include <system_error>

namespace platform {

// The base comes first, so the message is made before the reason is moved away.
FileError::FileError(const std::string& path, std::string reason)
    : std::runtime_error(path + ": " + reason), reason_(std::move(reason)) {}

FileError::FileError(const std::string& path, int errorNumber)
    : FileError(path, std::generic_category().message(errorNumber)) {}

} // namespace platform
