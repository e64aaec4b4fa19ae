/*
 * Checks what choosing a drawing file fills into the panel, judged by its name and by the files
 * beside it. `SelectDrawing` stores the name in the state and returns a prefill with an optional
 * refusal. An empty optional in the prefill leaves a field of the panel alone, which differs from
 * a value that clears it.
 */
#include "library/drawing_selection.h"

#include "library_fixture.h"

namespace library {
namespace {

using DrawingSelection = LibraryFixture;
constexpr auto unchanged = std::nullopt;

// Parts are split at "_": country, label, type, then the rest of the label. Codes must match in
// case and blanks, so "i" and "I " select nothing. A type counts only if another "_" follows it,
// which is why `I_ FS_PC.bmp` leaves it alone. Positions count from 0: "D" is 0 and "X" is 12. A
// name ending in `_0` suggests the cycle "6"; `_4` is no frame and gives "".
TEST_F(DrawingSelection, PrefillsWhatTheNameTells) {
    const struct {
        const char* name;
        const char* label;
        std::optional<int> country, type;
        std::optional<std::string> cycle;
    } cases[] = {
        {"I_FS_PC_B36000.bmp", "FS B36000", 14, 7, ""},
        {"USA_UP_X_Plow_0.BMP", "UP Plow", 25, 12, "6"},
        {"A_ÖBB_D_93_4.bmp", "ÖBB 93", 0, 0, ""},
        {"I_FS_PC_B36000_w0.bmp", "FS B36000", 14, 7, ""},
        {"i_fs_pc_b36000.bmp", "fs b36000", unchanged, unchanged, ""},
        {"I _ FS _PC_ B .bmp", "FS  B ", unchanged, 7, ""},
        {"I__PC_.bmp", " ", 14, 7, ""},
        {"I_ FS_PC.bmp", " FS", 14, unchanged, ""},
        {"I_B36000.bmp", "I_B36000.bmp", 14, unchanged, ""},
        {"B36000.bmp", "B36000.bmp", unchanged, unchanged, ""},
        // Too short to be tested as companions.
        {"_1.bmp", "_1.bmp", unchanged, unchanged, unchanged},
        {"öö.bmp", "öö.bmp", unchanged, unchanged, unchanged},
        {"_W0.bmp", "_W0.bmp", unchanged, unchanged, ""},
        // The first ".bmp" comes too early, or not at all.
        {"I.bmp_FS_PC_B.bmp", "FS", unchanged, 7, unchanged},
        {"I_FS_PC_B36000", "FS", 14, 7, unchanged},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto [prefill, refusal] = SelectDrawing(state, expected.name);
        EXPECT_FALSE(refusal);
        EXPECT_EQ(prefill.label, expected.label);
        EXPECT_EQ(prefill.countryPosition, expected.country);
        EXPECT_EQ(prefill.vehicleTypePosition, expected.type);
        EXPECT_EQ(prefill.cycle, expected.cycle);
    }
}

// The result has three states: "FC" and "PC" are known types, yet they leave the overhead line as
// unchanged as the unknown "Q" and the lower-case "e" do.
TEST_F(DrawingSelection, SetsTheOverheadLineByVehicleType) {
    const auto overheadLineOf = [this](const std::string& code) {
        return SelectDrawing(state, "I_FS_" + code + "_1000.bmp").prefill.overheadLine;
    };
    for (const char* code : {"E", "ES", "ET"}) {
        EXPECT_EQ(overheadLineOf(code), true) << code;
    }
    for (const char* code : {"D", "DT", "EA", "V", "VB", "VT", "VZ", "X"}) {
        EXPECT_EQ(overheadLineOf(code), false) << code;
    }
    for (const char* code : {"FC", "PC", "e", "Q"}) {
        EXPECT_EQ(overheadLineOf(code), unchanged) << code;
    }
}

TEST_F(DrawingSelection, RefusesACompanionYetKeepsItAsTheDrawing) {
    const char* frame = "Drawing Animation: choose the '_0' base drawing";
    const char* pantograph = "Panthografs Animation: choose the base drawing and set the SAR flag!";
    const char* variation =
        "Variation drawing: choose the base drawing and set the VARIATIONS flag!";
    // A frame is refused with the cycle left alone, whereas the other companions are refused with
    // the cycle cleared.
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"X_1.bmp", frame, unchanged}, {"I_FS_D_740_3.BMP", frame, unchanged},
        {"_SAR.bmp", pantograph, ""},  {"I_FS_E_444_sar.bmp", pantograph, ""},
        {"X_N9.bmp", variation, ""},   {"I_FS_PC_B_W0.bmp", variation, ""},
    };
    for (const auto& [name, text, cycle] : cases) {
        const auto [prefill, refusal] = SelectDrawing(state, name);
        EXPECT_EQ(refusal.value().text, text);
        EXPECT_EQ(state.DrawingFile, name);
        EXPECT_EQ(prefill.cycle, cycle) << name;
        // The optionals are tested for presence, so even an empty label would fail here.
        EXPECT_FALSE(prefill.label || prefill.countryPosition || prefill.variations) << name;
    }
}

TEST_F(DrawingSelection, LooksForVariationsAfreshEachTime) {
    // Neither file counts for `Köf_0`: one has two digits, the other belongs to the base name
    // `Köf`.
    scratch.writeDrawings("drawings", {"Köf_0_N10.bmp", "Köf_N0.bmp"});
    EXPECT_EQ(SelectDrawing(state, "Köf_0.bmp").prefill.variations, false);
    // "Ö" must match "ö", so comparing without regard to case has to reach beyond ASCII.
    scratch.writeDrawings("drawings", {"KÖF_0_w9.BMP"});
    EXPECT_EQ(SelectDrawing(state, "Köf_0.bmp").prefill.variations, true);
}

} // namespace
} // namespace library
