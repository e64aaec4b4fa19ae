/*
 * Checks a whole save: the path asked for, the text file, the library folder with its subfolders,
 * the copied drawings and the state left behind. A library in the mode New asks for a path and
 * gets its folders; after a successful save the mode is Upd, and later saves write to the same
 * path without asking. When a step fails, the mode stays as it was, so the user can save again.
 * The tests compare exact bytes and whole folder trees, so a stray file or folder shows up as
 * well.
 */
#include "library_fixture.h"
#include "support/limits.h"

#include <csignal>

namespace library {
namespace {

using Save = LibraryFixture;

TEST_F(Save, TakesALibraryFromNewThroughOpenToASecondSave) {
    scratch.writeDrawings("drawings", {"I_FS_PC_B36000.bmp", "A_ÖBB_D_93_0.bmp", "A_ÖBB_D_93_1.bmp",
                                       "A_ÖBB_D_93_2.bmp", "A_ÖBB_D_93_3.bmp"});
    scratch.makeFolder("libs");
    EXPECT_THAT(save(), ElementsAre("(!) Open a New or an Existing Library!"));

    startLibrary("test001");
    add("I_FS_PC_B36000.bmp");
    EXPECT_THAT(save("libs/test001.txt"), ElementsAre(confirmation));
    const std::string coachLine =
        "FS B36000                               3-4I  PCN58NBNNN0NI_FS_PC_B36000.bmp\r\n";
    EXPECT_EQ(scratch.read("libs/test001.txt"), coachLine);
    EXPECT_EQ(user.lastRequest.FileName, "test001.txt");
    EXPECT_EQ(user.shownLibraryFile, scratch / "libs/test001.txt");
    EXPECT_EQ(state.LibraryMode, LibraryMode::Upd);

    // The drawing of a loaded entry is not needed again.
    std::filesystem::remove(scratch / "drawings/I_FS_PC_B36000.bmp");
    // A fresh state stands for a new session: the coach now comes from the file as a loaded entry,
    // whose drawing is not copied again.
    state = {.SourceFolder = scratch / "drawings"};
    ASSERT_TRUE(open("libs/test001.txt"));
    add("A_ÖBB_D_93_0.bmp", {.label = "ÖBB 93",
                             .epochs = {2},
                             .country = "A   - Austria",
                             .vehicleType = "D  - Steam Locomotive",
                             .overheadLine = OverheadLine::Yes,
                             .lineHeight = "90",
                             .direction = Direction::Right,
                             .cycle = "6"});
    // The mode is Upd, so this path is not used.
    EXPECT_THAT(save("never asked for.txt"), ElementsAre(confirmation));

    // The record holds "Ö" as the single byte 0xD6, while the file names on the disk stay UTF-8.
    // It is written in octal because an octal escape ends after three digits; in "\xD6BB" both
    // letters would be taken as hexadecimal digits.
    EXPECT_EQ(scratch.read("libs/test001.txt"), coachLine +
                                                    "\326BB 93                                  "
                                                    "2  A  D Y90NRNNN6NA_\326BB_D_93_0.bmp\r\n");
    EXPECT_THAT(scratch.tree("libs/test001"),
                ElementsAre("D/", "D/A_ÖBB_D_93_0.bmp", "D/A_ÖBB_D_93_1.bmp", "D/A_ÖBB_D_93_2.bmp",
                            "D/A_ÖBB_D_93_3.bmp", "DT/", "E/", "EA/", "ES/", "ET/", "FC/", "PC/",
                            "PC/I_FS_PC_B36000.bmp", "V/", "VB/", "VT/", "VZ/", "X/", "consists/"));
    EXPECT_EQ(scratch.read("libs/test001/D/A_ÖBB_D_93_2.bmp"), "A_ÖBB_D_93_2.bmp");
    EXPECT_EQ(user.hourglassesShown, 3);
}

// The path is cut at its first dot, even one in a folder name: `my.libs/test001.txt` gives the
// folder `my`, with 13 type folders and `consists` in it.
TEST_F(Save, EndsTheLibraryFolderAtTheFirstDotOfThePath) {
    scratch.makeFolder("my.libs");
    startLibrary();
    EXPECT_THAT(save("my.libs/test001.txt"), ElementsAre(confirmation));
    EXPECT_EQ(scratch.read("my.libs/test001.txt"), "");
    EXPECT_THAT(scratch.tree("my.libs"), ElementsAre("test001.txt"));
    EXPECT_THAT(scratch.tree("my"), SizeIs(14));
}

TEST_F(Save, RefusesAPathThatGivesTheLibraryFolderNoName) {
    scratch.makeFolder(".hidden");
    startLibrary("mine");
    // The first path has no dot to cut at; the other two leave nothing behind the last slash. All
    // are refused before anything is written.
    for (const char* path : {"nodot", ".txt", ".hidden/a.txt"}) {
        EXPECT_THAT(save(path),
                    ElementsAre(StartsWith("(x) Source Library NOT Saved!\r" + scratch / path)));
    }
    EXPECT_THAT(scratch.tree(), ElementsAre(".hidden/", "drawings/"));
    EXPECT_EQ(state.LibraryFile, "mine");
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);
}

TEST_F(Save, OverwritesOnlyWithConsentAndThenUsesTheFoldersThatAreThere) {
    const std::string question = "(!) The file already exists.\rDo you want overwrite it?";
    scratch.write("test001.txt", "old");
    scratch.writeDrawings("TEST001/pc", {"stored.bmp"});
    scratch.writeDrawings("drawings", {"X.bmp"});
    startLibrary("mine");
    add("X.bmp");

    for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("*.txt")}) {
        user.chooses = answer;
        SaveLibrary(state, user);
    }
    user.agrees = false;
    // Messages are collected since `startLibrary`, so this also shows that the two cancelled saves
    // above said nothing.
    EXPECT_THAT(save(), ElementsAre(question));
    EXPECT_EQ(user.lastRequest.FileName, "mine.txt");
    EXPECT_EQ(user.shownLibraryFile, "mine");
    EXPECT_EQ(scratch.read("test001.txt"), "old");

    user.agrees = true;
    // `Test001.txt` meets the existing `test001.txt`, and the folder `TEST001/pc` serves for `PC`:
    // names are matched without regard to case, and no second spelling may appear.
    EXPECT_THAT(save("Test001.txt"), ElementsAre(question, confirmation));
    // After the declined overwrite the suggested name is empty but for its ending, though the user
    // is still shown "mine".
    EXPECT_EQ(user.lastRequest.FileName, ".txt");
    EXPECT_THAT(scratch.read("test001.txt"), EndsWith("X.bmp\r\n"));
    // 14 folders and two drawings.
    EXPECT_THAT(scratch.tree("TEST001"),
                AllOf(SizeIs(16), IsSupersetOf({"pc/X.bmp", "pc/stored.bmp"})));
    EXPECT_THAT(scratch.tree(), Each(Not(AnyOf("test001/", StartsWith("Test001")))));
}

TEST_F(Save, CanBeTriedAgainWhenAFolderCouldNotBeCreated) {
    scratch.write("test001/FC", "a file in the way");
    startLibrary();
    EXPECT_THAT(save(), ElementsAre("(x) Library folders NOT Generated!\r" +
                                    scratch / "test001/FC: File exists"));
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);

    std::filesystem::remove(scratch / "test001/FC");
    // The question shows that the first try had already written the text file before it failed at
    // the folders.
    EXPECT_THAT(save(), ElementsAre(HasSubstr("overwrite"), confirmation));
    EXPECT_THAT(scratch.tree("test001"), SizeIs(14));
}

TEST_F(Save, LosesNothingAtWhateverByteTheDiskIsFull) {
    struct File {
        std::string path, before, after;
    };
    const std::string line = "FS B36000                               3-4I  PCN58NBNNN0N";
    // The new sizes differ so that the limits separate them: 8 + 2 * 65 = 138 bytes for the text,
    // 160 for B and 180 for A. At a limit of 170, for example, text and B are new while A,
    // although copied first, still has its old bytes.
    const File files[] = {
        {"old.txt", "stored\r\n", "stored\r\n" + line + "A.bmp\r\n" + line + "B.bmp\r\n"},
        {"old/PC/A.bmp", "stored A", std::string(180, 'a')},
        {"old/PC/B.bmp", "stored B", std::string(160, 'b')},
    };
    for (const File& file : files) {
        scratch.write(file.path, file.before);
    }
    scratch.write("drawings/A.bmp", files[1].after);
    scratch.write("drawings/B.bmp", files[2].after);
    // Taken before the first save: saving an opened library may add neither temporary files nor
    // missing type folders.
    const auto tree = scratch.tree();
    ASSERT_TRUE(open("old.txt"));
    add("A.bmp");
    add("B.bmp");

    // By default the signal would end the process; ignored, it lets the write fail with "File too
    // large".
    std::signal(SIGXFSZ, SIG_IGN); // As the application does.
    for (std::size_t limit = 0; limit <= 180; ++limit) {
        SCOPED_TRACE(limit);
        // The limit holds only inside the lambda, so it is lifted before the results are read and
        // reported.
        const auto messages = [&] {
            const FileSizeLimit fullDisk(limit);
            return save();
        }();
        for (const File& file : files) {
            ASSERT_EQ(scratch.read(file.path),
                      file.after.size() <= limit ? file.after : file.before);
        }
        ASSERT_EQ(scratch.tree(), tree);
        // Below 180 at least A fails, and several failures still make one message. The mode
        // remains Upd, so no round asks for a path or about overwriting.
        if (limit < 180) {
            ASSERT_THAT(messages, ElementsAre(AllOf(StartsWith("(x)"), HasSubstr("too large"))));
        } else {
            ASSERT_THAT(messages, ElementsAre(confirmation));
        }
    }
}

} // namespace
} // namespace library
