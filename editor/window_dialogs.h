#pragma once

#include "controls/common_dialog.h"
#include "library/dialogs.h"

#include <QLabel>

namespace editor {

/// How the main window answers for the library: real dialogs, the title band and the pointer.
class WindowDialogs : public library::Dialogs {
public:
    explicit WindowDialogs(QWidget& form);

    void tell(const library::Message& message) override;
    bool confirm(const library::Message& question) override;
    std::string askForText(const std::string& prompt) override;
    std::optional<std::string> askForFileToOpen(const library::FileRequest& request) override;
    std::optional<std::string> askForFileToSave(const library::FileRequest& request) override;
    void showLibraryFile(const std::string& libraryFile) override;
    void showHourglass(bool isShown) override;

private:
    void prepare(const library::FileRequest& request);

    QWidget* window_;
    QLabel* lblAF;
    controls::CommonDialog* CommonDialog1;
};

} // namespace editor
