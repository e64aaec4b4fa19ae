/*
 * Drives the attribute controls of the main window with keys and clicks and checks what they show,
 * where the focus goes and which rows reach the library list. A test writes the drawings it needs
 * first and then calls start() or startWithLibrary(), since there is no window before that. Groups
 * of boxes are read through checked(), which joins the captions of the checked boxes, so "" means
 * that no box of the group is checked. Messages pile up in the fixture, and a test must collect
 * them with takeMessages() or the fixture's destructor fails it.
 */
#include "editor_fixture.h"

#include <QApplication>
#include <QClipboard>

namespace {

using AttributePanel = EditorFixture;

TEST_F(AttributePanel, StartsWithItsDefaults) {
    start();
    EXPECT_EQ(checked("chkEPO"), "");
    EXPECT_EQ(checked("chkOL"), "Y");
    EXPECT_EQ(checked("chkLR"), "Both");
    EXPECT_EQ(text("txtPixels"), "58");
    for (const char* empty : {"cboUland", "cboGT", "txtCycle", "txtDescription", "lblAF"}) {
        EXPECT_EQ(text(empty), "") << empty;
    }
    EXPECT_THAT(rows("cboUland"), SizeIs(26));
    EXPECT_THAT(rows("cboGT"),
                ElementsAre("D  - Steam Locomotive", "DT - Steam Railcar",
                            "E  - Electrical Locomotive", "EA - Accumulator Car", "ES - Tramway",
                            "ET - Electrical Multiple Unit", "FC - Freight Car",
                            "PC - Passenger Car", "V  - Diesel Locomotive", "VB - Bus",
                            "VT - Diesel Multiple Unit", "VZ - Amphibious Vehicle",
                            "X  - Special Vehicle and Other"));
}

TEST_F(AttributePanel, EachPairStandsInTheRowOfItsCaption) {
    start();
    const std::pair<const char*, const char*> pairs[] = {
        {"chkSAR_0", "SAR:"}, {"chkSW_0", "RANGIER:"},    {"chkPP_0", "WZ:"},
        {"chkDT_0", "DT:"},   {"chkVR_0", "VARIATIONS:"},
    };
    for (const auto& [box, caption] : pairs) {
        // With x from Label7 and y from the middle of the box, childAt() finds whatever stands in
        // the caption column at the height of that box.
        const QPoint leftOfIt(control("Label7").x(), control(box).geometry().center().y());
        const QWidget* label = window->centralWidget()->childAt(leftOfIt);
        ASSERT_NE(label, nullptr) << box;
        EXPECT_EQ(text(label->objectName()), caption);
    }
}

TEST_F(AttributePanel, TheWheelLeavesAClosedComboBoxAlone) {
    scratch.writeDrawings("drawings", {"I_FS_PC_B.bmp"});
    start();
    clickRow("File1", "I_FS_PC_B.bmp");
    const QPoint place = control("cboGT").rect().center();
    // One notch downwards. A plain closed QComboBox would answer it by moving on to the next
    // entry, here from PC to "V  - Diesel Locomotive".
    QWheelEvent turn(place, control("cboGT").mapToGlobal(place), {}, {0, -120}, {}, {},
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&control("cboGT"), &turn);
    EXPECT_EQ(text("cboGT"), "PC - Passenger Car");
}

TEST_F(AttributePanel, AClickOnEitherBoxFlipsAPair) {
    start();
    for (const QString pair : {"chkSAR", "chkSW", "chkPP", "chkDT", "chkVR"}) {
        QString seen = checked(pair);
        // Each box is clicked once while checked and once while unchecked, so a click on the
        // checked box has to flip the pair as well.
        for (const char* box : {"_0", "_0", "_1", "_1"}) {
            click(pair + box);
            seen += checked(pair);
        }
        EXPECT_EQ(seen, "NYNYN") << pair.toStdString();
    }
}

TEST_F(AttributePanel, AThreeWayGroupHasOneBoxCheckedOrNone) {
    start();
    // The clicks build on each other: a row starts from the state the row before it left. Clicking
    // the checked box again clears its group, as the second chkOL_2 and the second chkLR_1 show.
    const std::tuple<const char*, const char*, const char*> clicks[] = {
        {"chkOL_2", "3rail", "Both"}, {"chkOL_2", "", "Both"}, {"chkOL_1", "N", "Both"},
        {"chkLR_0", "N", "L"},        {"chkLR_1", "N", "R"},   {"chkLR_1", "N", ""},
    };
    for (const auto& [box, overheadLine, direction] : clicks) {
        click(box);
        EXPECT_EQ(checked("chkOL"), overheadLine) << box;
        EXPECT_EQ(checked("chkLR"), direction) << box;
    }
}

TEST_F(AttributePanel, NumberFieldsRefuseEveryTypedCharacterButDigits) {
    start();
    const QString refusal = "(x) Only numbers allowed in text box";
    QApplication::clipboard()->setText("-x");
    for (const char* field : {"txtPixels", "txtCycle"}) {
        click(field);
        retype("7012");
        // Editing keys must work without a message. Backspace makes 701, Left and Delete make 70,
        // and the last Left puts the cursor between 7 and 0, where the later paste lands.
        press(Qt::Key_Backspace);
        press(Qt::Key_Left);
        press(Qt::Key_Delete);
        press(Qt::Key_Q, Qt::AltModifier);
        press(Qt::Key_Left);
        EXPECT_THAT(takeMessages(), IsEmpty());

        type("a-. ٣");
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        press(Qt::Key_V, Qt::ControlModifier);
        // Text from an input method arrives without a key press, so it takes a different way into
        // the field than the typed characters.
        QInputMethodEvent composed;
        composed.setCommitString("é");
        QCoreApplication::sendEvent(&control(field), &composed);
        QCoreApplication::processEvents();
        // Five typed characters, the space and the Arabic digit among them, then Return, Escape,
        // Ctrl+V and the composed letter make nine refusals.
        EXPECT_EQ(takeMessages(), QStringList(9, refusal));

        // Unlike Ctrl+V, this paste goes through whole and without a message, letters included.
        press(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(text(field), "7-x0");
        press(Qt::Key_Tab);
        EXPECT_NE(focusName(), field);
    }
}

TEST_F(AttributePanel, TypedCodesAreNeitherCompletedNorListed) {
    scratch.writeDrawings("drawings", {"I_FS_PC_B.bmp"});
    start();
    clickRow("File1", "I_FS_PC_B.bmp");
    click("cboGT");
    // Completion would turn this into "V  - Diesel Locomotive", and an editable QComboBox by
    // default adds typed text to its list on Return, which would make 14 rows.
    retype("v");
    press(Qt::Key_Return);
    EXPECT_EQ(text("cboGT"), "v");
    EXPECT_THAT(rows("cboGT"), SizeIs(13));

    clickRow("File1", "I_FS_PC_B.bmp");
    EXPECT_EQ(text("cboGT"), "PC - Passenger Car");
}

TEST_F(AttributePanel, IsPrefilledFromTheClickedDrawing) {
    scratch.writeDrawings("drawings", {"CH_SBB_E_Re_0.bmp", "CH_SBB_E_Re_0_N0.bmp", "x_y_D_z.bmp"});
    start();
    click("chkOL_2");
    clickRow("File1", "x_y_D_z.bmp");
    EXPECT_EQ(checked("chkOL"), "3rail");

    clickRow("File1", "CH_SBB_E_Re_0.bmp");
    EXPECT_EQ(text("txtDescription"), "SBB Re");
    EXPECT_EQ(text("cboUland"), "CH  - Switzerland");
    EXPECT_EQ(text("cboGT"), "E  - Electrical Locomotive");
    EXPECT_EQ(text("txtCycle"), "6");
    EXPECT_EQ(checked("chkOL") + checked("chkVR"), "YY");

    clickRow("File1", "CH_SBB_E_Re_0_N0.bmp");
    EXPECT_THAT(takeMessages(), SizeIs(1));
    EXPECT_EQ(text("txtCycle"), "");
    EXPECT_EQ(checked("chkVR"), "Y");

    clickRow("File1", "x_y_D_z.bmp");
    // The x at the start of this name does not replace the country that the drawing before it had
    // set.
    EXPECT_EQ(text("cboUland"), "CH  - Switzerland");
    // The joined captions are a single N, so one of the two groups has no checked box at all.
    EXPECT_EQ(checked("chkOL") + checked("chkVR"), "N");
}

TEST_F(AttributePanel, TakesTypedCountriesWhenTheirListIsMissing) {
    scratch.writeDrawings("drawings", {"I_FS_PC_B.bmp"});
    // The scratch folder holds no countries.txt, so the list cannot be read from there.
    start(scratch.path());
    EXPECT_THAT(takeMessages(), ElementsAre(QString::fromStdString(
                                    "(!) The list of countries could NOT be read!\n" +
                                    scratch / "countries.txt" + ": No such file or directory")));
    click("cboUland");
    type("RSM");
    clickRow("File1", "I_FS_PC_B.bmp");
    EXPECT_EQ(text("cboUland"), "RSM");
}

TEST_F(AttributePanel, ARefusalMovesTheFocusToWhatNeedsCorrecting) {
    scratch.writeDrawings("drawings", {"X.bmp"});
    startWithLibrary();
    clickRow("File1", "X.bmp");
    // One click takes each group off its default: chkOL and chkLR end up with no checked box,
    // chkSAR and chkVR at Y.
    for (const char* box : {"chkOL_0", "chkSAR_0", "chkLR_2", "chkVR_0"}) {
        click(box);
    }
    click("txtPixels");
    retype("");
    click("txtCycle");
    type("6");

    // A null correction is the space bar.
    const std::pair<const char*, const char*> refusals[] = {
        {"chkEPO_1", nullptr}, {"cboUland", "I"},   {"cboGT", "D"},
        {"chkOL_1", nullptr},  {"txtPixels", "40"}, {"chkSAR_0", nullptr},
        {"chkLR_1", nullptr},  {"txtCycle", "0"},   {"chkVR_0", nullptr},
    };
    // The table follows the order in which the checks strike. The correction goes to whatever has
    // the focus, without a click, so a wrong focus would spoil the next round too.
    for (const auto& [focus, correction] : refusals) {
        click("cmdAdd");
        EXPECT_THAT(takeMessages(),
                    ElementsAre(Truly([](auto& m) { return m.startsWith("(!)"); })));
        ASSERT_EQ(focusName(), focus);
        correction != nullptr ? retype(correction) : press(Qt::Key_Space);
    }
    // One attribute changes before each Command1, so neighbouring rows differ in exactly one
    // character.
    for (const char* box : {"chkSW_0", "chkPP_0", "chkDT_0", "chkOL_2", "chkLR_0"}) {
        click(box);
        click("Command1");
    }
    const QString start = QString("X.bmp").leftJustified(40) + "1  I  D ";
    // In the first row N40NRYNN0N reads as chkOL N, 40 pixels, chkSAR N, chkLR R, chkSW Y, chkPP
    // N, chkDT N, cycle 0 and chkVR N, followed by the file name.
    EXPECT_THAT(rows("lstLibraryFile"),
                ElementsAre(start + "N40NRYNN0NX.bmp", start + "N40NRYYN0NX.bmp",
                            start + "N40NRYYY0NX.bmp", start + "340NRYYY0NX.bmp",
                            start + "340NLYYY0NX.bmp"));
}

} // namespace
