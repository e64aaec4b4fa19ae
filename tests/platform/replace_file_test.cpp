/*
 * Checks storeFile() and copyFile(), which replace a file as a whole: where links lead, which
 * permissions the result has, what is refused, and that a refusal leaves both the old bytes and
 * the folder as they were.
 */
#include "platform/replace_file.h"

#include "platform/file_error.h"
#include "support/limits.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(ReplaceFile, WritesThroughLinksAndKeepsThePermissions) {
    const ScratchFolder scratch;
    scratch.write("real/file.txt", "old");
    // A usual umask of 022 would take the write bits for group and others from a new file, so 0662
    // survives only if the mode is set on purpose.
    scratch.setMode("real/file.txt", 0662);
    fs::create_symlink("real/file.txt", scratch / "link.txt");
    fs::create_symlink("real/new.txt", scratch / "dangling.txt");
    fs::create_symlink("loop.txt", scratch / "loop.txt");

    storeFile(scratch / "link.txt", "new");
    storeFile(scratch / "dangling.txt", "created");
    EXPECT_THROW(storeFile(scratch / "loop.txt", ""), FileError);

    EXPECT_TRUE(fs::is_symlink(scratch / "link.txt"));
    EXPECT_EQ(scratch.read("real/file.txt"), "new");
    EXPECT_EQ(scratch.read("real/new.txt"), "created");
    EXPECT_EQ(fs::status(scratch / "real/file.txt").permissions(), fs::perms{0662});
}

TEST(ReplaceFile, LeavesWhatIsProtectedAlone) {
    const ScratchFolder scratch;
    const std::string source = scratch.write("source", "new");
    scratch.write("read-only", "old");
    scratch.setMode("read-only", 0444);
    scratch.write("locked/file", "old");
    scratch.setMode("locked", 0555);

    // These are refused even to root, whom the mode would not stop. The rename of a new file into
    // place would not fail either, as it needs write permission for the folder, not for the file.
    EXPECT_THROW(storeFile(scratch / "read-only", "new"), FileError);
    EXPECT_THROW(copyFile(source, scratch / "read-only"), FileError);
    EXPECT_THROW(storeFile(scratch / "locked", "new"), FileError);
    // Root could write into the locked folder, so this case needs the privileges gone.
    const WithoutPrivileges user;
    EXPECT_THROW(storeFile(scratch / "locked/file", "new"), FileError);

    EXPECT_EQ(scratch.read("read-only"), "old");
    EXPECT_EQ(scratch.read("locked/file"), "old");
    // No temporary file is left behind by the refused calls.
    EXPECT_THAT(scratch.tree(), ElementsAre("locked/", "locked/file", "read-only", "source"));
}

TEST(ReplaceFile, ACopyIsWholeAndWritableWhateverItsSourceAndName) {
    const ScratchFolder scratch;
    const std::string bytes = std::string(200'000, 'x') + "end";
    // 255 bytes is the usual limit for a name on Linux, so a temporary name cannot be this one
    // with something added.
    const std::string longestName(255, 'n');
    scratch.write("source", bytes);
    scratch.setMode("source", 0444);

    copyFile(scratch / "source", scratch / longestName);
    EXPECT_EQ(scratch.read(longestName), bytes);
    // A copy that had taken over mode 0444 would now be refused as read-only.
    EXPECT_NO_THROW(copyFile(scratch / "source", scratch / longestName));
}

} // namespace
} // namespace platform
