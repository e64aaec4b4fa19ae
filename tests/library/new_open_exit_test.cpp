/*
 * Checks starting a new library, opening an existing one and leaving the program, with the
 * questions that guard unsaved work. Opening a file sets the mode to Upd and starting a library
 * sets it to New, and this mode decides whether New asks before discarding. A command that fails
 * or is cancelled must leave name, mode and entries as they were.
 */
#include "library_fixture.h"
#include "support/limits.h"

#include <sys/stat.h>

namespace library {
namespace {

using namespace std::string_literals;
using New = LibraryFixture;
using Open = LibraryFixture;
using Exit = LibraryFixture;

const std::string discardQuestion = "(!) You are working on Source Library.\rDiscard the changes?";

TEST_F(New, AsksBeforeDiscardingOnlyALibraryThatWasNeverSaved) {
    scratch.write("old.txt", "line\r\n");
    // An opened library has the mode Upd, so the `NewLibrary` below goes straight to the name.
    ASSERT_TRUE(open("old.txt"));
    user.types = " first ";
    EXPECT_TRUE(NewLibrary(state, user));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Name the Library:"));
    EXPECT_EQ(user.shownLibraryFile, " first ");
    EXPECT_THAT(lines(), IsEmpty());

    add("X.bmp");
    user.agrees = false;
    EXPECT_FALSE(NewLibrary(state, user));
    EXPECT_THAT(user.takeMessages(), ElementsAre(discardQuestion));

    user.agrees = true;
    // A blank name counts as none. The library in work survives although the user has agreed to
    // discard it.
    user.types = "  ";
    EXPECT_FALSE(NewLibrary(state, user));
    EXPECT_THAT(user.takeMessages(), ElementsAre(discardQuestion, "Name the Library:",
                                                 "(!) New Source Library NOT Generated!"));
    EXPECT_EQ(state.LibraryFile, " first ");
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);
    EXPECT_THAT(lines(), SizeIs(1));
}

TEST_F(Open, TakesEveryLineAsItIs) {
    // A line ends at "\n" and loses one "\r" before it. Other "\r" stay, also at the end of a last
    // line without "\n": "a\rb\r\r\nc\r" gives "a\rb\r" and "c\r". A final "\n" starts no further
    // line, so 1000 of them make exactly 1000 lines.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\n b \nc", {"a", "", " b ", "c"}},
        {"a\rb\r\r\nc\r", {"a\rb\r", "c\r"}},
        {std::string(1000, '\n'), std::vector<std::string>(1000)},
        {std::string(70'000, 'x') + "\r\nlast", {std::string(70'000, 'x'), "last"}},
    };
    for (const auto& [bytes, expected] : cases) {
        scratch.write("old.txt", bytes);
        EXPECT_TRUE(open("old.txt"));
        EXPECT_EQ(lines(), expected);
    }
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_EQ(user.shownLibraryFile, scratch / "old.txt");
    EXPECT_EQ(state.LibraryMode, LibraryMode::Upd);
}

TEST_F(Open, SavesAnyBytesBackUnchanged) {
    std::string bytes = "\xEF\xBB\xBF";
    for (int value = 0; value <= 0xFF; ++value) {
        // A save ends lines with "\r\n", so a bare "\n" could not come back unchanged. The value
        // 13 stands within a line and has to survive there.
        bytes += value == '\n' ? "\r\n"s : std::string{static_cast<char>(value)};
    }
    bytes += "\r\n";
    scratch.write("old.txt", bytes);
    ASSERT_TRUE(open("old.txt"));
    // With the file gone, the bytes read below can only come from the save.
    std::filesystem::remove(scratch / "old.txt");

    EXPECT_THAT(save(), ElementsAre(confirmation));
    EXPECT_EQ(scratch.read("old.txt"), bytes);
}

TEST_F(Open, ThatFailsOrIsCancelledLeavesTheLibraryInWork) {
    startLibrary("mine");
    add("X.bmp");
    scratch.write("private.txt", "line\r\n");
    scratch.setMode("private.txt", 0);
    scratch.makeFolder("folder.txt");
    // Opening a pipe to read can block until a writer comes, so it has to be turned down without
    // waiting.
    ASSERT_EQ(::mkfifo((scratch / "pipe.txt").c_str(), 0600), 0);
    // That makes 1001 lines, one more than allowed; the file after it is one byte over its limit.
    scratch.write("long.txt", std::string(1000, '\n') + "x");
    scratch.write("huge.txt", std::string(1024 * 1024 + 1, 'x'));
    scratch.write("nodot", "line\r\n");

    // Root could read `private.txt` in spite of its mode.
    const WithoutPrivileges unprivileged;
    const std::pair<const char*, const char*> cases[] = {
        {"missing.txt", "No such file or directory"}, {"private.txt", "Permission denied"},
        {"folder.txt", "Not a regular file"},         {"pipe.txt", "Not a regular file"},
        {"long.txt", "More than 1000 lines"},         {"huge.txt", "Larger than 1 MiB"},
        {"nodot", "The path has no \".\""},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_FALSE(open(name));
        EXPECT_THAT(user.takeMessages(), ElementsAre(HasSubstr(scratch / name + ": " + reason)));
    }
    // A cancelled dialog and an answer that is still the pattern both end the command without a
    // message.
    for (const auto& answer : {std::optional<std::string>(), std::optional("*.txt"s)}) {
        user.chooses = answer;
        EXPECT_FALSE(OpenLibrary(state, user));
        EXPECT_THAT(user.takeMessages(), IsEmpty());
    }
    EXPECT_EQ(state.LibraryFile, "mine");
    EXPECT_EQ(user.shownLibraryFile, "mine");
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);
    EXPECT_THAT(lines(), ElementsAre(EndsWith("X.bmp")));
}

TEST_F(Exit, WarnsOfChangesWheneverThereIsALibrary) {
    EXPECT_TRUE(confirmExit(state, user));
    EXPECT_THAT(user.takeMessages(), ElementsAre("(!) This will end the program's session"));

    startLibrary();
    // The save changes nothing for the exit: the question comes whenever a library is open, unlike
    // in `NewLibrary`, which asks by mode.
    save();
    user.agrees = false;
    EXPECT_FALSE(confirmExit(state, user));
    EXPECT_THAT(user.takeMessages(), ElementsAre(discardQuestion));
}

} // namespace
} // namespace library
