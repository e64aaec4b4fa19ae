/*
 * Gives the library tests a scripted user, a scratch folder and an editor state, with short calls
 * for starting, opening, filling and saving a library. A test sets the user's answers first, runs
 * a command on `state`, and then reads messages, entries and files. Answers stay until they are
 * changed, while messages are handed out once.
 */
#pragma once

#include "library/add_and_erase.h"
#include "library/dialogs.h"
#include "library/new_open_exit.h"
#include "library/save_library.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <utility>

namespace library {

using namespace testing;
using mc_Rivelo::LibraryMode;

/// A user who gives prepared answers and notes what was shown.
class ScriptedUser : public Dialogs {
public:
    bool agrees = true;
    std::string types;
    // Empty stands for a cancelled file dialog.
    std::optional<std::string> chooses;

    FileRequest lastRequest;
    std::string shownLibraryFile;
    int hourglassesShown = 0;

    /// Every message and question since the last call, each behind its icon.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }

    void tell(const Message& message) override {
        // A message under the hourglass fails the test, so a command has to take it away before it
        // speaks. Questions are covered too, as `confirm` goes through here.
        EXPECT_FALSE(seesHourglass_) << message.text;
        // Indexed by the value of the icon, so the order must follow that enumeration.
        constexpr const char* icons[] = {"", "(i) ", "(!) ", "(x) "};
        messages_.push_back(icons[static_cast<int>(message.icon)] + message.text);
    }
    bool confirm(const Message& question) override {
        tell(question);
        return agrees;
    }
    std::string askForText(const std::string& prompt) override {
        messages_.push_back(prompt);
        return types;
    }
    std::optional<std::string> askForFileToOpen(const FileRequest& request) override {
        lastRequest = request;
        return chooses;
    }
    std::optional<std::string> askForFileToSave(const FileRequest& request) override {
        // Both dialogs share one answer and one `lastRequest`; a test cannot tell from them which
        // of the two was opened.
        return askForFileToOpen(request);
    }
    void showLibraryFile(const std::string& file) override { shownLibraryFile = file; }
    void showHourglass(bool isShown) override {
        seesHourglass_ = isShown;
        hourglassesShown += isShown ? 1 : 0;
    }

private:
    std::vector<std::string> messages_;
    bool seesHourglass_ = false;
};

inline const std::string confirmation =
    "(i) Source Library Attributes File and copy of drawings\rGenerated/Updated!";

// The helpers that assert return void, as ASSERT macros require, and a failure there ends the
// helper but not the test that called it.
class LibraryFixture : public Test {
protected:
    LibraryFixture() { state.SourceFolder = scratch.makeFolder("drawings"); }

    // Valid as it stands and announcing no companions, so a drawing can be added with it without
    // being on the disk.
    static PanelValues coachPanel() {
        return {.label = "FS B36000",
                .epochs = {3, 4},
                .country = "I   - Italy",
                .vehicleType = "PC - Passenger Car",
                .overheadLine = OverheadLine::No,
                .lineHeight = "58",
                .direction = Direction::Both};
    }

    void startLibrary(const std::string& name = "test001") {
        user.types = name;
        ASSERT_TRUE(NewLibrary(state, user));
        // Drops the prompt for the name, so that a test sees its own messages alone.
        user.takeMessages();
    }

    bool open(const std::string& relative) {
        user.chooses = scratch / relative;
        return OpenLibrary(state, user);
    }

    void add(const std::string& drawing, const PanelValues& panel = coachPanel()) {
        state.DrawingFile = drawing;
        const auto refusal = AddDrawingToLibrary(state, panel);
        // The text is read only when the assertion fails, that is, when there is a refusal to read
        // it from.
        ASSERT_FALSE(refusal) << refusal->text;
    }

    /// Returns the messages of the save. The path is the answer if one is asked for.
    std::vector<std::string> save(const std::string& relative = "test001.txt") {
        user.chooses = scratch / relative;
        SaveLibrary(state, user);
        return user.takeMessages();
    }

    // Gives the stored bytes without line ends, one string per entry.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        for (const Entry& entry : state.entries) {
            result.push_back(entry.record.bytes());
        }
        return result;
    }

    ScratchFolder scratch;
    EditorState state;
    ScriptedUser user;
};

} // namespace library
