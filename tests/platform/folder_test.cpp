/*
 * Checks how files are found and copied in folders whose names match in any case although the file
 * system tells cases apart. A Folder keeps the listing it has read, so several tests change the
 * disk or its permissions behind its back to see which answers come from memory.
 */
#include "platform/folder.h"

#include "platform/file_error.h"
#include "support/limits.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace platform {
namespace {

using namespace testing;

TEST(Folder, NamesMatchInAnyCaseAndAnExactMatchWins) {
    const ScratchFolder scratch;
    scratch.writeDrawings("", {"ÖBB.BMP", "twin.bmp", "TWIN.bmp", "\xE4.bmp"});
    scratch.makeFolder("folder.bmp");
    Folder folder(scratch.path());

    EXPECT_EQ(folder.findFile("öbb.bmp"), scratch / "ÖBB.BMP");
    EXPECT_EQ(folder.findFile("twin.bmp"), scratch / "twin.bmp");
    EXPECT_EQ(folder.findFile("TWIN.bmp"), scratch / "TWIN.bmp");
    // A name that is not valid UTF-8 still matches by its bytes, and its ASCII part in any case.
    // Another invalid byte, as in the next line, is another name.
    EXPECT_EQ(folder.findFile("\xE4.BMP"), scratch / "\xE4.bmp");
    EXPECT_EQ(folder.findFile("\xF6.bmp"), std::nullopt);
    EXPECT_EQ(folder.findFile("obb.bmp"), std::nullopt);
    EXPECT_EQ(folder.findFile("folder.bmp"), std::nullopt);
    EXPECT_EQ(folder.findSubfolder("FOLDER.bmp"), scratch / "folder.bmp");
}

TEST(Folder, IsReadOnlyOnce) {
    const ScratchFolder scratch;
    scratch.writeDrawings("trains", {"a.bmp"});
    Folders folders;
    EXPECT_EQ(folders[scratch / "trains"].findFile("b.bmp"), std::nullopt);

    // Mode 0100 lets a user enter the folder but not list it, and root would list it all the same.
    // So the right answer below can only come from the first reading, which "trains/" has to share
    // with "trains".
    const WithoutPrivileges user;
    scratch.setMode("trains", 0100);
    EXPECT_EQ(folders[scratch / "trains/"].findFile("A.BMP"), scratch / "trains/a.bmp");
}

TEST(Folder, ThatCannotBeReadNeverPassesForEmpty) {
    const ScratchFolder scratch;
    Folder folder(scratch.makeFolder("trains"));
    const WithoutPrivileges user;
    scratch.setMode("trains", 0100);

    EXPECT_THROW(folder.findFile("a.bmp"), FileError);
    // Asked twice, because a failed first reading must not be kept as an empty listing.
    EXPECT_THROW(folder.findFile("b.bmp"), FileError);
}

TEST(Folder, ACopyLeavesNoTwinThatDiffersOnlyInCase) {
    const ScratchFolder scratch;
    scratch.write("PC/öbb.BMP", "old");
    Folder folder(scratch / "PC");

    folder.copyIn(scratch.write("one", "first"), "ÖBB.bmp");
    EXPECT_THAT(scratch.tree("PC"), ElementsAre("ÖBB.bmp"));
    // The same Folder has to know of the file that it copied in itself, or ÖBB.bmp would stay
    // beside the new spelling.
    folder.copyIn(scratch.write("two", "second"), "Öbb.bmp");
    EXPECT_THAT(scratch.tree("PC"), ElementsAre("Öbb.bmp"));
    EXPECT_EQ(scratch.read("PC/Öbb.bmp"), "second");
}

TEST(FolderContents, AreTheSubfoldersAndMatchingFilesSortedInAnyCase) {
    const ScratchFolder scratch;
    scratch.writeDrawings("", {"b.bmp", "C.BMP", "A.Bmp", "notes.txt", "a.bmp.old", "Z/x", "y/x"});
    scratch.makeFolder("folder.bmp");
    std::filesystem::create_symlink("b.bmp", scratch / "link.bmp");
    std::filesystem::create_symlink("loop.bmp", scratch / "loop.bmp");
    ASSERT_EQ(::mkfifo((scratch / "pipe.bmp").c_str(), 0600), 0);

    const FolderContents contents = readFolderContents(scratch.path(), ".bmp");
    // link.bmp counts because it leads to a file. loop.bmp leads only to itself, and the pipe is
    // no regular file, so both are left out.
    EXPECT_THAT(contents.files, ElementsAre("A.Bmp", "b.bmp", "C.BMP", "link.bmp"));
    EXPECT_THAT(contents.subfolders, ElementsAre("folder.bmp", "y", "Z"));
}

} // namespace
} // namespace platform
