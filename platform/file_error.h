#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// What every file operation throws. `what()` is the path and the reason, fit to show the user.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, std::string reason);
    /// With the system's own text for an `errno` value.
    FileError(const std::string& path, int errorNumber);

    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

} // namespace platform
