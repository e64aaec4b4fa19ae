/*
 * Checks which drawings a save copies into the library's subfolders, under which names, and what
 * it reports when a copy fails. The tests add entries, call `save()` and compare its messages with
 * the folder tree. `writeDrawings` fills each file with its own name, so the content of a copy
 * tells which source it came from. An entry remembers the source folder that was set when it was
 * added, and is copied again by later saves of the same session.
 */
#include "library/copy_new_drawings.h"

#include "library_fixture.h"
#include "support/limits.h"

namespace library {
namespace {

class Copy : public LibraryFixture {
protected:
    Copy() {
        startLibrary();
        scratch.writeDrawings("drawings", {"X.bmp"});
    }

    PanelValues panel = coachPanel();
};

// `A_0.BMP` announces frames, pantograph and variations, `B_0.bmp` nothing, so the companions of B
// stay behind. A cycle of 1 still brings the three frames. `A_0_N10.bmp` has one digit too many,
// and `A_N1.bmp` belongs to another base name.
TEST_F(Copy, TakesExactlyTheCompanionsThatAnEntryAnnounces) {
    scratch.writeDrawings("drawings",
                          {"A_0.BMP", "a_1.bmp", "A_2.BMP", "A_3.bmp", "A_0_sar.bmp", "A_0_N0.bmp",
                           "a_0_w9.bmp", "A_0_N10.bmp", "A_N1.bmp", "A_0_S4.bmp", "A_0_E5.bmp"});
    scratch.writeDrawings("more", {"B_0.bmp", "B_1.bmp", "B_0_SAR.bmp", "B_0_N0.bmp"});
    panel.cycle = "1";
    panel.pantograph = panel.variations = true;
    add("A_0.BMP", panel);
    state.SourceFolder = scratch / "more";
    add("B_0.bmp");

    EXPECT_THAT(save(), ElementsAre(confirmation));
    // Companions are renamed after the entry's spelling with an upper-case suffix and ".bmp":
    // `a_0_w9.bmp` arrives as `A_0_W9.bmp`. The drawing itself keeps its name.
    EXPECT_THAT(scratch.tree("test001/PC"),
                ElementsAre("A_0.BMP", "A_0_E5.bmp", "A_0_N0.bmp", "A_0_S4.bmp", "A_0_SAR.bmp",
                            "A_0_W9.bmp", "A_1.bmp", "A_2.bmp", "A_3.bmp", "B_0.bmp"));
    EXPECT_EQ(scratch.read("test001/PC/A_0_W9.bmp"), "a_0_w9.bmp");

    scratch.write("more/B_0.bmp", "redrawn");
    EXPECT_THAT(save(), ElementsAre(confirmation));
    EXPECT_EQ(scratch.read("test001/PC/B_0.bmp"), "redrawn");
}

TEST_F(Copy, PutsEachTypeWithItsFramesInItsOwnSubfolder) {
    scratch.writeDrawings("drawings", {"A_0.bmp", "A_1.bmp", "A_2.bmp", "A_3.bmp"});
    panel.vehicleType = "E";
    add("X.bmp", panel);
    panel.vehicleType = "ET";
    panel.cycle = "9";
    add("A_0.bmp", panel);

    EXPECT_THAT(save(), ElementsAre(confirmation));
    EXPECT_THAT(scratch.tree("test001/E"), ElementsAre("X.bmp"));
    EXPECT_THAT(scratch.tree("test001/ET"),
                ElementsAre("A_0.bmp", "A_1.bmp", "A_2.bmp", "A_3.bmp"));
}

TEST_F(Copy, GoesOnAfterFailuresAndNamesTheFirstFew) {
    const std::vector<std::string> gone = {"1.bmp", "2.bmp", "3.bmp", "4.bmp",
                                           "5.bmp", "6.bmp", "7.bmp"};
    for (const std::string& name : gone) {
        add(name);
    }
    add("X.bmp");

    // Seven copies fail: five are named and the other two counted. `X.bmp`, last in the list, is
    // copied all the same.
    EXPECT_THAT(save(), ElementsAre(AllOf(StartsWith("(x)"),
                                          HasSubstr(scratch / "drawings/5.bmp: No such file"),
                                          Not(HasSubstr("6.bmp")), EndsWith("and 2 more."))));
    EXPECT_THAT(scratch.tree("test001/PC"), ElementsAre("X.bmp"));
    EXPECT_EQ(state.LibraryMode, LibraryMode::New);

    scratch.writeDrawings("drawings", gone);
    EXPECT_THAT(save(), ElementsAre(HasSubstr("overwrite"), confirmation));
    // The text file was written and its path taken over although copies failed. As the mode is
    // still New, the dialog comes again and puts ".txt" behind that path.
    EXPECT_EQ(user.lastRequest.FileName, scratch / "test001.txt.txt");
    EXPECT_THAT(scratch.tree("test001/PC"), SizeIs(8));
}

TEST_F(Copy, NeverLeavesTheSubfoldersWhateverTypeWasTyped) {
    // The first save makes the folders and the text file. Without it, the tree would change in the
    // loop and a question would join the messages.
    save();
    const auto tree = scratch.tree();
    // The type has two columns and keeps leading blanks, so "  X" does not end up in the existing
    // folder `X`.
    for (const char* type : {"..", ".", "/", "D/", "  X", "QQ"}) {
        state.entries.clear();
        panel.vehicleType = type;
        add("X.bmp", panel);
        EXPECT_THAT(save(), ElementsAre(AllOf(StartsWith("(x)"), HasSubstr("X.bmp")))) << type;
        EXPECT_EQ(scratch.tree(), tree) << type;
    }
}

TEST_F(Copy, LeavesADrawingFromTheLibraryItselfIntact) {
    scratch.writeDrawings("test001/PC", {"Own.bmp", "own_sar.bmp"});
    // A read-only file would not be replaced, so the confirmation shows that source and target
    // were recognised as the same file.
    scratch.setMode("test001/PC/Own.bmp", 0444);
    state.SourceFolder = scratch / "test001/PC";
    panel.pantograph = true;
    add("Own.bmp", panel);

    EXPECT_THAT(save(), ElementsAre(confirmation));
    EXPECT_THAT(scratch.tree("test001/PC"), ElementsAre("Own.bmp", "own_sar.bmp"));
    EXPECT_EQ(scratch.read("test001/PC/Own.bmp"), "Own.bmp");
}

// The label holds ".bmp", and so do columns 44 to 47, where ".bm" meets the "p" of "pc". The name
// must therefore be taken from its own column, not found by searching the line for an extension.
TEST_F(Copy, IsNotMisledByAnExtensionSpeltInOtherColumns) {
    scratch.writeDrawings("drawings", {"X_SAR.bmp"});
    scratch.makeFolder("test001/pc");
    panel.label = "Y_0.bmp";
    panel.country = ".bm";
    panel.vehicleType = "pc";
    panel.pantograph = true;
    add("X.bmp", panel);

    EXPECT_THAT(save(), ElementsAre(confirmation));
    EXPECT_THAT(scratch.tree("test001/pc"), ElementsAre("X.bmp", "X_SAR.bmp"));
}

TEST_F(Copy, DoesNotPassOverVariationsThatItCouldNotLookFor) {
    scratch.writeDrawings("drawings", {"x_n0.bmp"});
    panel.variations = true;
    add("X.bmp", panel);

    const WithoutPrivileges unprivileged;
    // Mode 0100 lets a file be opened by name but forbids listing the folder: `X.bmp` can be
    // copied, its variations cannot be looked for. It is set after `add`, which has to find the
    // variation.
    scratch.setMode("drawings", 0100);
    EXPECT_THAT(save(), ElementsAre(EndsWith(":\rvariations of X.bmp (" +
                                             scratch / "drawings/: Permission denied)")));
}

TEST_F(Copy, StopsAtARecordThatAnnouncesWhatItsNameCannotHave) {
    scratch.writeDrawings("drawings", {"Y"});
    const std::pair<const char*, const char*> cases[] = {
        {"NBNNN6N", "(x) Check Animation Drawing and PHASENLAENGE parameter!"},
        {"YBNNN0N", "(x) Check Animation Drawing and SAR parameter!"},
        {"NBNNN0Y", "(x) Check Animation Drawing and Variations Files!"},
    };
    save();
    for (const auto& [flags, message] : cases) {
        // The record is built by hand because adding refuses a name without ".bmp". 46 blanks put
        // the type in column 47, the seven flags in 52 to 58 and the name "Y" in 59.
        state.entries = {{LibraryRecord(std::string(46, ' ') + "PCN58" + flags + "Y"),
                          Origin::Added, scratch / "drawings/"}};
        add("X.bmp");
        EXPECT_THAT(save(), ElementsAre(message));
        // `Y` itself is copied before its companions are checked; `X.bmp`, next in the list, is
        // not reached.
        EXPECT_THAT(scratch.tree("test001/PC"), ElementsAre("Y"));
    }
}

} // namespace
} // namespace library
