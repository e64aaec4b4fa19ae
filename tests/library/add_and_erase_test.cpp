/*
 * Checks how a drawing and the values of a panel become one fixed-width line of the library, and
 * how the last line is taken away again. The Add tests change panel fields step by step and then
 * compare columns of the new line or expect a refusal. Both calls under test return an empty
 * optional on success. State, panel and scratch folder are shared within a test, so whatever an
 * earlier step set or wrote stays in force for the later ones.
 */
#include "library_fixture.h"

namespace library {
namespace {

using enum Attribute;

// `X_0.BMP` is not written to the disk: adding looks there for the companions that the panel
// announces, not for the drawing itself.
class Add : public LibraryFixture {
protected:
    Add() {
        startLibrary();
        state.DrawingFile = "X_0.BMP";
    }

    // Comparing the lines before and after shows that a refusal leaves the library as it was.
    // Without an `attribute`, the refusal must name none.
    void expectRefusal(const std::string& text, std::optional<Attribute> attribute = {}) {
        const auto before = lines();
        const auto refusal = AddDrawingToLibrary(state, panel);
        ASSERT_TRUE(refusal) << text;
        EXPECT_EQ(refusal->text, text);
        EXPECT_EQ(refusal->attributeToCorrect, attribute) << text;
        EXPECT_EQ(lines(), before);
    }

    /// The added line from a column on, counted from 1.
    std::string addedColumns(std::size_t first, std::size_t count = std::string::npos) {
        add(state.DrawingFile, panel);
        return lines().empty() ? "" : lines().back().substr(first - 1, count);
    }

    PanelValues panel = coachPanel();
};

// Each correction uncovers the next check, so the sequence of texts fixes the order of the checks,
// from the missing library to the variations.
TEST_F(Add, ReportsTheFirstFaultUntilEachIsCorrected) {
    const std::string folder = scratch / "drawings/";
    state = {.SourceFolder = scratch / "drawings"};
    panel = {
        .country = " ", .vehicleType = "\n", .pantograph = true, .cycle = "10", .variations = true};

    expectRefusal("Open a New or an Existing Source Library!");
    // Even a refused call leaves the folder ending in a slash, which the paths in the later
    // messages need.
    EXPECT_EQ(state.SourceFolder, folder);
    startLibrary();
    expectRefusal("Select a bitmap FileName!");
    state.DrawingFile = "X.bmp";
    expectRefusal("Select almost one value for EPOCHE!", EPOCHE);
    panel.epochs = {1, 2, 3};
    expectRefusal("Select one or two values for EPOCHE!", EPOCHE);
    panel.epochs = {6};
    expectRefusal("Select the country ULAND!", ULAND);
    panel.country = "I";
    expectRefusal("Select the type GT!", GT);
    panel.vehicleType = "D";
    expectRefusal("Select almost one value for OL!", OL);
    panel.overheadLine = OverheadLine::ThirdRail;
    expectRefusal("Select the height OLH or set to correct value [40-90]!", OLH);
    panel.lineHeight = "40";
    expectRefusal(folder + "X_SAR.bmp doesn't exist!", SAR);
    // A companion is found whatever the case of its letters.
    scratch.writeDrawings("drawings", {"x_sar.BMP"});
    expectRefusal("Select almost one value for RICHTUNG!", RICHTUNG);
    panel.direction = Direction::Left;
    expectRefusal("The maximum value of cycle frequency is 9 [0-9] PHASENLAENGE!", PHASENLAENGE);
    panel.cycle = "9";
    expectRefusal("The engine hasn't animation!", PHASENLAENGE);
    // Frames need a base name ending in `_0`. The pantograph drawing is now sought as
    // `X_0_SAR.bmp`, so a check that `X.bmp` had passed fails again.
    state.DrawingFile = "X_0.BMP";
    expectRefusal(folder + "X_0_SAR.bmp doesn't exist!", SAR);
    scratch.writeDrawings("drawings", {"X_0_SAR.bmp", "X_1.bmp"});
    expectRefusal(folder + "X_2.bmp doesn't exist!", PHASENLAENGE);
    // `N10` has two digits and `Q1` another letter, so neither counts as a variation; `x_0_w9.BMP`
    // below does.
    scratch.writeDrawings("drawings", {"X_2.bmp", "X_3.bmp", "X_0_N10.bmp", "X_0_Q1.bmp"});
    expectRefusal("X_0.BMP hasn't variations!", VARIATIONS);
    scratch.writeDrawings("drawings", {"x_0_w9.BMP"});

    // Epochs stand in columns 41 to 43, the country in 44 to 46, the type in 47 and 48, the
    // overhead line in 49, the height in 50 and 51, the pantograph in 52, the direction in 53, the
    // cycle in 57, the variations in 58, and the name from 59 on.
    EXPECT_EQ(addedColumns(1), std::string(40, ' ') + "6  I  D 340YLNNN9YX_0.BMP");
    EXPECT_EQ(state.entries.back().EntrySourceFolder, folder);
}

TEST_F(Add, PutsEachFlagInItsOwnColumn) {
    panel.direction = Direction::Right;
    panel.switching = true;
    EXPECT_EQ(addedColumns(53, 4), "RYNN");
    panel.pushPull = true;
    EXPECT_EQ(addedColumns(53, 4), "RYYN");
    panel.doubleTraction = true;
    EXPECT_EQ(addedColumns(53, 4), "RYYY");
}

TEST_F(Add, MakesEveryLabelFortyColumnsWide) {
    const std::string forty = "1234567890123456789012345678901234567890";
    // Outer blanks go if the rest then fits: 44 characters become 40. With 41 left after trimming,
    // the untrimmed text is cut instead. A character without a byte of its own becomes one "?",
    // and CR and LF one blank each. The "f" is written `\x66` because it would otherwise be read
    // as part of `\xF6`.
    const std::pair<std::string, std::string> cases[] = {
        {"  " + forty + "  ", forty},
        {forty + "x", forty},
        {"  " + forty + "x", "  " + forty.substr(0, 38)},
        {" Köf🚂\r\nII\n", "K\xF6\x66?  II" + std::string(32, ' ')},
    };
    for (const auto& [typed, stored] : cases) {
        panel.label = typed;
        EXPECT_EQ(addedColumns(1), stored + "3-4I  PCN58NBNNN0NX_0.BMP");
    }
}

TEST_F(Add, TakesTypedCodesAsTheyStandWithoutShiftingAColumn) {
    panel.country = " Österreich";
    panel.vehicleType = "🚂";
    EXPECT_EQ(addedColumns(44), " \xD6s? N58NBNNN0NX_0.BMP");
}

// Halves go to the even neighbour, and the range is tested after rounding: 39.5 becomes 40 and
// 90.50 becomes 90, both allowed, while a cycle of 9.5 becomes 10 and is refused.
TEST_F(Add, ReadsTypedAndPastedNumbers) {
    const std::pair<const char*, const char*> heights[] = {
        {"40", "40"},   {"90", "90"},    {"00058", "58"},   {" +58px", "58"}, {"\n58\n", "58"},
        {"39.5", "40"}, {"90.50", "90"}, {"58.5001", "59"}, {"57.49", "57"},  {"58.", "58"},
    };
    for (const auto& [typed, stored] : heights) {
        panel.lineHeight = typed;
        EXPECT_EQ(addedColumns(50, 2), stored) << typed;
    }
    for (const char* cycle : {"", "x6", "-0.5", ".5"}) {
        panel.cycle = cycle;
        EXPECT_EQ(addedColumns(57, 1), "0") << cycle;
    }
    // 4294967296 is 2^32, which would pass as 0 if it were cut to 32 bits.
    for (const char* cycle : {"-1", "9.5", "4294967296"}) {
        panel.cycle = cycle;
        expectRefusal("The maximum value of cycle frequency is 9 [0-9] PHASENLAENGE!",
                      PHASENLAENGE);
    }
    // 65594 is 65536 + 58 and would pass as 58 in 16 bits. The cycle is still wrong from the loop
    // above, but the height is checked first.
    for (const char* height : {"39", "91", "-58", "65594", "99999999999999999999"}) {
        panel.lineHeight = height;
        expectRefusal("Select the height OLH or set to correct value [40-90]!", OLH);
    }
}

TEST_F(Add, RefusesANameThatTheRecordWouldNotGiveBack) {
    for (const char* name : {"ČD.bmp", "a\r\nb.bmp", "\xD6.bmp", " X.bmp"}) {
        state.DrawingFile = name;
        const auto refusal = AddDrawingToLibrary(state, panel);
        ASSERT_TRUE(refusal) << name;
        EXPECT_THAT(refusal->text, AllOf(HasSubstr(name), HasSubstr("can NOT be stored")));
    }
    EXPECT_THAT(lines(), IsEmpty());

    state.DrawingFile = "X.png";
    expectRefusal("Drawing Filename incorrect!");
    // Without a flag the bad name is reported alone; with one, the refusal points to the flag that
    // needs companions. SAR comes before VARIATIONS when both are set.
    panel.variations = true;
    expectRefusal("Drawing Filename incorrect!", VARIATIONS);
    panel.pantograph = true;
    expectRefusal("Drawing Filename incorrect!", SAR);
}

TEST_F(Add, TakesACompanionThatCannotBeTestedAsMissing) {
    state.SourceFolder = scratch / "gone";
    panel.pantograph = true;
    expectRefusal(scratch / "gone/X_0_SAR.bmp doesn't exist!", SAR);
}

TEST_F(Add, StopsAtAThousandEntries) {
    for (int i = 0; i < 1000; ++i) {
        add("X.bmp");
    }
    expectRefusal("The Source Library is full: it holds at most 1000 entries!");
}

using Erase = LibraryFixture;

TEST_F(Erase, RemovesTheLastEntryOfAnOpenLibrary) {
    EXPECT_EQ(EraseLast(state).value().text, "Open a New or an Existing Source Library!");

    scratch.write("old.txt", "first\r\nsecond\r\n");
    ASSERT_TRUE(open("old.txt"));
    EXPECT_FALSE(EraseLast(state));
    EXPECT_THAT(lines(), ElementsAre("first"));
    // This call removes "first"; the next one finds an open but empty library and still succeeds.
    EXPECT_FALSE(EraseLast(state));
    EXPECT_FALSE(EraseLast(state));
    EXPECT_THAT(lines(), IsEmpty());
}

} // namespace
} // namespace library
