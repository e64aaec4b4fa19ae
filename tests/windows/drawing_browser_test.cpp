/*
 * Checks the drive box, the folder list, the drawing list and the preview against real folders,
 * mounted volumes and a share that stops answering. Choosing a drive moves the current folder of
 * the process, while opening a folder only refills File1, so the tests look at both. Access is
 * refused by setting a mode and then holding a WithoutPrivileges object during the step in
 * question. Tests that mount something skip themselves where that is not permitted.
 */
#include "editor_fixture.h"
#include "support/limits.h"
#include "support/share.h"
#include "support/volume.h"

#include <QFileDialog>
#include <QPointer>

#include <sys/mount.h>

namespace {

class DrawingBrowser : public EditorFixture {
protected:
    // Reads the control as it is painted, with x and y counted from its top left corner, so a
    // point beyond the drawing gives the background.
    QColor previewAt(int x, int y) const {
        return control("picView").grab().toImage().pixelColor(x, y);
    }

    // Picks a drive by keyboard from the opened list. The row is looked up after the click,
    // because a test may mount its volumes when the window is already running. What is passed as
    // meanwhile runs while the list is open, so a drive can disappear between being offered and
    // being chosen.
    void chooseDrive(const std::string& drive, const std::function<void()>& meanwhile = nullptr) {
        click("Drive1");
        auto* list = control<QComboBox>("Drive1").view();
        const auto row = static_cast<int>(rows("Drive1").indexOf(QString::fromStdString(drive)));
        ASSERT_GE(row, 0) << drive;
        if (meanwhile) {
            meanwhile();
        }
        // Home makes the count start at row 0 whatever was current, so row 2 takes two presses of
        // Down.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void expectAtRootOf(const std::string& drive) const {
        EXPECT_EQ(text("Drive1").toStdString(), drive);
        EXPECT_EQ(std::filesystem::current_path(), drive);
        const auto& folders = control<QAbstractItemView>("dirSourceBMP");
        // A path's filename() is empty for "/", so the root is compared as it stands, while a
        // volume is shown by its last part, such as "disk".
        EXPECT_EQ(folders.currentIndex().data().toString().toStdString(),
                  drive == "/" ? drive : std::filesystem::path(drive).filename().string());
    }
};

TEST_F(DrawingBrowser, OpensFoldersByDoubleClickAndEnterWithoutMovingTheCurrentOne) {
    scratch.writeDrawings("drawings", {"b.bmp", "A.BMP", "note.txt", "sub/c.bmp", ".hidden/d.bmp"});
    start();
    // The folders from the root down to the current one come first, the wildcard being the scratch
    // folder itself, then the subfolders with the hidden one last.
    EXPECT_THAT(rows("dirSourceBMP"), ElementsAre("/", "tmp", _, "drawings", "sub", ".hidden"));
    EXPECT_THAT(rows("File1"), ElementsAre("A.BMP", "b.bmp"));

    clickRow("dirSourceBMP", ".hidden");
    EXPECT_THAT(rows("File1"), SizeIs(2));
    doubleClickRow("dirSourceBMP", "sub");
    EXPECT_THAT(rows("File1"), ElementsAre("c.bmp"));
    EXPECT_EQ(std::filesystem::current_path(), scratch / "drawings");

    // The row above "sub" is its parent "drawings", which Return opens again.
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_THAT(rows("File1"), ElementsAre("A.BMP", "b.bmp"));

    doubleClickRow("dirSourceBMP", ".hidden");
    EXPECT_THAT(rows("File1"), ElementsAre("d.bmp"));
}

TEST_F(DrawingBrowser, StaysWhereItIsWhenAFolderCannotBeRead) {
    scratch.writeDrawings("drawings", {"a.bmp", "locked/b.bmp"});
    scratch.setMode("drawings/locked", 0);
    start();
    // Root may read a folder whatever its mode, so without this the mode 0 would refuse nothing.
    const WithoutPrivileges user;
    doubleClickRow("dirSourceBMP", "locked");
    EXPECT_THAT(takeMessages(), ElementsAre(QString::fromStdString(
                                    "(!) Folder NOT available!\n" +
                                    scratch / "drawings/locked: Permission denied")));
    EXPECT_THAT(rows("File1"), ElementsAre("a.bmp"));
}

TEST_F(DrawingBrowser, EachClickAndEachMoveSelectsADrawingExactlyOnce) {
    scratch.writeDrawings("drawings", {"a.bmp", "b.bmp", "c.bmp"});
    start();
    std::string clicked;
    QObject::connect(&control<controls::FileList>("File1"), &controls::FileList::fileClicked,
                     [&](const std::string& name) { clicked += name.front(); });

    clickRow("dirSourceBMP", "drawings");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "File1");
    click("File1"); // below the last row
    EXPECT_EQ(clicked, "");

    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_A}) {
        press(key);
    }
    // Down, Down and End give a, b and c. Down on the last row moves nowhere and adds nothing, and
    // the typed A jumps back to a.
    EXPECT_EQ(std::exchange(clicked, ""), "abca");

    clickRow("File1", "b.bmp");
    clickRow("File1", "b.bmp");
    clickRow("File1", "b.bmp", Qt::ControlModifier);
    // Opening the folder again refills the list, which drops the selection without reporting a
    // click.
    doubleClickRow("dirSourceBMP", "drawings");
    EXPECT_EQ(clicked, "bbb");
    EXPECT_EQ(control<controls::FileList>("File1").selectedRow(), -1);
}

TEST_F(DrawingBrowser, PreviewsADrawingAtItsOwnSizeUntilTheNextOne) {
    writePicture("a \xFF.bmp", Qt::blue, {400, 100});
    writePicture("b.bmp", Qt::red, {20, 10});
    writePicture("b_SAR.bmp", Qt::green);
    scratch.writeDrawings("drawings", {"no picture.bmp", "sub/x"});
    start();
    EXPECT_EQ(previewAt(0, 0), Qt::black);

    // The byte FF is not valid UTF-8, so the row shows a replacement character. The file must
    // still be found although its shown name differs from the real one.
    clickRow("File1", "a \uFFFD.bmp");
    EXPECT_EQ(previewAt(310, 62), Qt::blue);
    clickRow("File1", "no picture.bmp");
    EXPECT_EQ(previewAt(0, 0), Qt::black);
    EXPECT_EQ(control("picView").accessibleDescription(), "This drawing cannot be read.");
    EXPECT_EQ(text("txtDescription"), "no picture.bmp");

    clickRow("File1", "b.bmp");
    clickRow("File1", "b_SAR.bmp");
    EXPECT_THAT(takeMessages(), SizeIs(1));
    doubleClickRow("dirSourceBMP", "sub");
    // The picture is 20 by 10, so (19, 9) is its last pixel. It is still b.bmp in red, although
    // the green b_SAR.bmp was clicked after it and another folder was opened.
    EXPECT_EQ(previewAt(19, 9), Qt::red);
    EXPECT_EQ(previewAt(20, 9), Qt::black);
    EXPECT_EQ(previewAt(19, 10), Qt::black);
}

TEST_F(DrawingBrowser, ReturnsToThePreviousDriveWhenOneCannotBeEntered) {
    if (!Volume::canMount()) {
        GTEST_SKIP() << "mounting is not permitted here";
    }
    start();
    Volume disk(scratch.makeFolder("disk"));
    Volume stick(scratch.makeFolder("stick"));
    const Volume locked(scratch.makeFolder("locked"));
    scratch.writeDrawings("disk", {"a.bmp", "sub/b.bmp"});
    scratch.setMode("locked", 0100);

    chooseDrive(disk.path());
    expectAtRootOf(disk.path());
    doubleClickRow("dirSourceBMP", "sub");
    // Choosing the drive that is already current must not lead back to its root, so the list still
    // shows the folder "sub".
    chooseDrive(disk.path());
    EXPECT_THAT(rows("File1"), ElementsAre("b.bmp"));

    // The stick goes while the list is open. The return leads to the root of the previous drive,
    // not to the subfolder that was open on it.
    chooseDrive(stick.path(), [&] { stick.unplug(); });
    EXPECT_THAT(takeMessages(), ElementsAre("(!) Device NOT available!"));
    expectAtRootOf(disk.path());
    EXPECT_THAT(rows("File1"), ElementsAre("a.bmp"));

    {
        const WithoutPrivileges user;
        chooseDrive(locked.path());
    }
    EXPECT_THAT(takeMessages(), ElementsAre("Permission denied"));
    expectAtRootOf(disk.path());

    // Now the previous drive is closed as well, so both attempts fail with a message each and only
    // "/" is left.
    scratch.setMode("disk", 0);
    const WithoutPrivileges user;
    chooseDrive(locked.path());
    EXPECT_THAT(takeMessages(), SizeIs(2));
    expectAtRootOf("/");
}

// Where this fails, it hangs until the test is timed out.
TEST_F(DrawingBrowser, NeitherBrowsingNorSavingWaitsForASilentShare) {
    if (!Share::canMount()) {
        GTEST_SKIP() << "mounting a share is not permitted here";
    }
    scratch.writeDrawings("far away", {"trains/a.bmp", "inner/b.bmp"});
    QPointer<QDialog> saveDialog;
    {
        const Share share(scratch / "far away", scratch.makeFolder("drawings/share"));
        // A mount within the share and links into it are further ways to touch the share by
        // accident.
        ASSERT_EQ(::mount("inner", (scratch / "drawings/share/inner").c_str(), "tmpfs", 0, ""), 0);
        std::filesystem::create_symlink("share/trains", scratch / "drawings/trains");
        std::filesystem::create_symlink(scratch / "drawings/share/trains/a.bmp",
                                        scratch / "drawings/a.bmp");
        scratch.writeDrawings("drawings", {"sub/c.bmp"});
        // Silent before the window exists, so the first listing already has to cope with it.
        share.fallSilent();

        startWithLibrary();
        EXPECT_THAT(rows("dirSourceBMP").mid(4), ElementsAre("share", "sub", "trains"));
        EXPECT_THAT(rows("File1"), ElementsAre("a.bmp"));
        doubleClickRow("dirSourceBMP", "sub");
        chooseDrive("/");
        EXPECT_THAT(rows("Drive1"), Contains(QString::fromStdString(scratch / "drawings/share")));

        answerNext([&](QDialog& dialog) {
            saveDialog = &dialog;
            dynamic_cast<QFileDialog&>(dialog).setDirectory((scratch / "drawings").c_str());
            QTest::qWait(200); // Time to get stuck at the share.
            retype("mine");
            press(Qt::Key_Return);
        });
        chooseMenuItem("menuSave");
        EXPECT_THAT(takeMessages(),
                    ElementsAre(Truly([](auto& m) { return m.startsWith("(i)"); })));
        // The window goes while the share is still silent, so closing it must not wait either.
        window.reset();
    }
    // The dialog may outlive the window. It has to be deleted once the share has gone out of
    // scope.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saveDialog.isNull(); }));
}

} // namespace
