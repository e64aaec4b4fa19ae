#pragma once

#include "library/message.h"

#include <optional>
#include <string>

namespace library {

/// What the file dialogs list. A dialog that returns it as the name has chosen no file.
inline constexpr const char* attributesFilePattern = "*.txt";

struct FileRequest {
    /// Description and pattern, joined by "|".
    std::string Filter;
    std::string FileName;
    std::string DialogTitle;
    std::string InitDir;
    /// Without one, that of the last request stays in force.
    std::optional<std::string> DefaultExt;
};

/// How New, Open, Save and Exit reach the user.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void tell(const Message& message) = 0;
    /// With OK and Cancel; true for OK.
    virtual bool confirm(const Message& question) = 0;
    /// Empty if cancelled.
    virtual std::string askForText(const std::string& prompt) = 0;
    /// Both return a full path, or nothing if cancelled.
    virtual std::optional<std::string> askForFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<std::string> askForFileToSave(const FileRequest& request) = 0;

    virtual void showLibraryFile(const std::string& libraryFile) = 0;
    virtual void showHourglass(bool isShown) = 0;
};

class Hourglass {
public:
    explicit Hourglass(Dialogs& dialogs) : dialogs_(dialogs) { dialogs_.showHourglass(true); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
    ~Hourglass() { dialogs_.showHourglass(false); }

private:
    Dialogs& dialogs_;
};

} // namespace library
