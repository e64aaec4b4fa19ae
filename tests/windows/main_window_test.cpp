/*
 * Checks the main window as a whole: its layout and tab order, the menu commands for libraries,
 * the file dialogs behind them and the questions asked on the way. A test queues its answers first
 * and then chooses the menu item; when one command opens two dialogs, the answers are used in the
 * order they were queued. The outcome is read from the list, from the messages and from the files
 * in the scratch folder. Messages are compared with the prefix the fixture puts in front for the
 * icon.
 */
#include "editor_fixture.h"
#include "support/limits.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QScreen>

namespace {

using MainWindow = EditorFixture;

const QString confirmation =
    "(i) Source Library Attributes File and copy of drawings\nGenerated/Updated!";

QString proposedName(const QDialog& dialog) {
    // This is the object name of the name field in Qt's own file dialog. A native dialog of the
    // desktop would not have it.
    return dialog.findChild<QLineEdit*>("fileNameEdit")->text();
}

TEST_F(MainWindow, OpensCentredAndMovesNoControlWhenEnlarged) {
    start();
    EXPECT_EQ(window->windowTitle(), "Tendaro");
    EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>({{32, 32}}));
    EXPECT_EQ(window->centralWidget()->size(), QSize(724, 474));
    const QPoint offCentre = window->geometry().center() - window->screen()->geometry().center();
    // The horizontal and vertical offsets together may come to 4 pixels.
    EXPECT_LE(offCentre.manhattanLength(), 4);

    window->resize(780, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(control("lstLibraryFile").geometry(), QRect(7, 25, 708, 74));
    EXPECT_EQ(control("chkOL_2").geometry(), QRect(549, 217, 51, 14));
    // The point lies outside the original 724 by 474, in the area gained by enlarging, which has
    // to be filled with the background colour too.
    EXPECT_EQ(window->grab().toImage().pixelColor(770, 690), QColor(255, 128, 0));
}

TEST_F(MainWindow, CutsOffNoCaption) {
    start();
    for (const auto* label : window->findChildren<QLabel*>()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
}

TEST_F(MainWindow, TabsThroughEveryInputWithThirdRailLast) {
    start();
    QStringList visited;
    // Goes on until Tab reaches a control it has met before, so the list holds each one once, in
    // tab order.
    do {
        visited << focusName();
        EXPECT_GT(control(focusName()).accessibleName().size(), 1) << focusName().toStdString();
        press(Qt::Key_Tab);
    } while (!visited.contains(focusName()));
    EXPECT_EQ(visited.join(' '),
              "lstLibraryFile Drive1 dirSourceBMP File1 txtDescription cmdAdd cmdUndo chkEPO_1 "
              "chkEPO_2 chkEPO_3 chkEPO_4 chkEPO_5 chkEPO_6 cboUland cboGT chkOL_0 chkOL_1 "
              "txtPixels chkSAR_0 chkSAR_1 chkLR_0 chkLR_1 chkLR_2 chkSW_0 chkSW_1 chkPP_0 chkPP_1 "
              "chkDT_0 chkDT_1 txtCycle chkVR_0 chkVR_1 Command1 chkOL_2");
}

TEST_F(MainWindow, OpensExtendsShortensAndSavesALibrary) {
    // The f is written as \x66 because a hex escape takes in every hex digit that follows, and
    // \xF6f would be read as one number.
    scratch.write("<b>old.txt", "K\xF6\x66\t\r\nsecond\r\n");
    scratch.makeFolder("<b>old/PC");
    scratch.writeDrawings("drawings", {"I_FS_PC_B.bmp"});
    start();
    const auto& list = control<controls::ListBox>("lstLibraryFile");

    answerNextByTyping(scratch / "<b>old.txt");
    chooseMenuItem("menuOpen");
    EXPECT_EQ(text("lblAF").toStdString(),
              "Source Library Attributes File: " + scratch / "<b>old.txt");
    // The byte F6 is shown as ö and the tab as a dot. This affects the display only, as the saved
    // file below still holds the original bytes.
    EXPECT_THAT(rows("lstLibraryFile"), ElementsAre("Köf·", "second"));
    EXPECT_EQ(list.selectedRow(), -1);

    click("cmdUndo");
    // The last row, "second", is gone and the selection is on the last one left. Adding a drawing
    // then selects the new row 1.
    EXPECT_EQ(list.selectedRow(), 0);
    clickRow("File1", "I_FS_PC_B.bmp");
    click("chkEPO_5");
    click("chkEPO_2");
    click("cmdAdd");
    EXPECT_EQ(list.selectedRow(), 1);

    chooseMenuItem("menuSave");
    EXPECT_THAT(takeMessages(), ElementsAre(confirmation));
    EXPECT_EQ(scratch.read("<b>old.txt"),
              "K\xF6\x66\t\r\nFS B" + std::string(36, ' ') + "2-5I  PCY58NBNNN0NI_FS_PC_B.bmp\r\n");
    EXPECT_THAT(scratch.tree("<b>old"), ElementsAre("PC/", "PC/I_FS_PC_B.bmp"));

    answerNextByTyping("next");
    chooseMenuItem("menuNew");
    EXPECT_THAT(rows("lstLibraryFile"), IsEmpty());
    // The new library starts with an empty list, but the checked boxes stay as they were.
    EXPECT_EQ(checked("chkEPO"), "25");
}

TEST_F(MainWindow, ShowsAnOpenedLibraryAtOnceAndOnlyTheStartOfAHugeLine) {
    scratch.write("huge.txt", std::string(1'000'000, 'x'));
    start();
    answerNextByTyping(scratch / "huge.txt");
    chooseMenuItem("menuOpen");
    // No events are processed in between, so the first row must already have its place when the
    // menu command is done.
    EXPECT_TRUE(control<controls::ListBox>("lstLibraryFile").indexAt({5, 5}).isValid());
    EXPECT_EQ(rows("lstLibraryFile").value(0).size(), 400);
}

TEST_F(MainWindow, OutlivesAFileSizeLimit) {
    scratch.write("old.txt", "stored\r\n");
    start();
    answerNextByTyping(scratch / "old.txt");
    chooseMenuItem("menuOpen");
    {
        // Writing beyond such a limit raises SIGXFSZ, which by default ends the process. Getting
        // as far as the message shows that the editor survives it.
        const FileSizeLimit limit(1);
        chooseMenuItem("menuSave");
    }
    EXPECT_THAT(takeMessages(),
                ElementsAre(QString::fromStdString("(x) Source Library NOT Saved!\n" +
                                                   scratch / "old.txt: File too large")));
}

TEST_F(MainWindow, TheFileDialogDeletesNeitherByKeyNorByMenu) {
    scratch.writeDrawings("drawings/years of work", {"a.bmp"});
    start();
    answerNext([](QDialog& dialog) {
        auto* files = dialog.findChild<QAbstractItemView*>("treeView");
        // Qt's file dialog reads its folder in the background, so the first row may take a moment
        // to appear.
        ASSERT_TRUE(QTest::qWaitFor([files] { return files->indexAt({5, 5}).isValid(); }));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, {5, 5});
        files->setFocus();

        QStringList offered;
        // The fixture's timer is still busy with this answer, so a second one has to deal with the
        // menu or question that opens on top of the dialog.
        QTimer watch;
        watch.callOnTimeout([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* item : menu->actions()) {
                    // A hidden entry is noted as an empty text, so a Delete that exists but cannot
                    // be seen does not count as offered.
                    offered << (item->isVisible() ? item->text() : "");
                }
                menu->close();
            } else if (QWidget* question = QApplication::activeModalWidget(); question != &dialog) {
                ADD_FAILURE() << "asked whether to delete";
                question->close();
            }
        });
        watch.start(1);
        press(Qt::Key_Delete);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {5, 5},
                                     files->viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(files->viewport(), &rightClick);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }));
        EXPECT_THAT(offered, AllOf(Contains("&Rename"), Not(Contains("&Delete"))));
        // Closes the dialog, which the fixture would otherwise report as still open.
        dialog.reject();
    });
    chooseMenuItem("menuOpen");
}

TEST_F(MainWindow, TheOpenDialogLeavesJudgingTheNameToTheEditor) {
    start();
    answerNext([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Get an Existing Source Library Attribute File");
        EXPECT_EQ(dynamic_cast<QFileDialog&>(dialog).directory().path().toStdString(),
                  scratch / "drawings");
        EXPECT_EQ(proposedName(dialog), "*.txt");
        // Return on the untouched pattern has to close the dialog, and the editor must not
        // complain about it.
        press(Qt::Key_Return);
    });
    chooseMenuItem("menuOpen");
    cancelNext();
    chooseMenuItem("menuOpen");
    EXPECT_THAT(takeMessages(), IsEmpty());

    // The dialog hands over a name that does not exist, and the message comes from the editor. The
    // path in it shows that no extension was added.
    answerNextByTyping("missing");
    chooseMenuItem("menuOpen");
    EXPECT_THAT(takeMessages(), ElementsAre(QString::fromStdString(
                                    "(!) Source Library NOT Opened!\n" +
                                    scratch / "drawings/missing: No such file or directory")));
    EXPECT_EQ(text("lblAF"), "");
}

TEST_F(MainWindow, TheSaveDialogAddsTheExtensionAndOnlyTheEditorAsksAboutOverwriting) {
    scratch.write("taken.txt", "stored\r\n");
    startWithLibrary();
    answerNext([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save the Source Library Attributes File");
        EXPECT_EQ(proposedName(dialog), "test001.txt");
        // Typed without its extension, the name must still meet the existing taken.txt.
        retype(QString::fromStdString(scratch / "taken"));
        press(Qt::Key_Return);
    });
    // Meant for the question about overwriting, which follows the save dialog. A single message
    // shows that the question is put just once.
    cancelNext();
    chooseMenuItem("menuSave");
    EXPECT_THAT(takeMessages(),
                ElementsAre("(!) The file already exists.\nDo you want overwrite it?"));

    answerNext([](QDialog& dialog) {
        // After the refused overwrite the name is gone from the proposal and only the extension is
        // left.
        EXPECT_EQ(proposedName(dialog), ".txt");
        press(Qt::Key_Escape);
    });
    chooseMenuItem("menuSave");

    // From now on the open dialog adds it too.
    answerNextByTyping(scratch / "taken");
    chooseMenuItem("menuOpen");
    EXPECT_THAT(rows("lstLibraryFile"), ElementsAre("stored"));
}

TEST_F(MainWindow, SavesUnderTheVeryNameThatWasTyped) {
    // Lets the third case expand "~/" to a folder within the scratch folder.
    qputenv("HOME", scratch.makeFolder("home").c_str());
    // Quotation marks belong to the name, and a tilde stands for the home folder only when a slash
    // follows it: the first case keeps its tilde and lands in the current folder.
    const std::pair<std::string, std::string> cases[] = {
        {"~ \"Blitz\"", "drawings/~ \"Blitz\".txt"},
        {scratch / "BR 01 \"Rheingold\"", "BR 01 \"Rheingold\".txt"},
        {"~/BR 01 \"Rheingold\"", "home/BR 01 \"Rheingold\".txt"},
    };
    for (const auto& [typed, saved] : cases) {
        startWithLibrary();
        answerNextByTyping(typed);
        chooseMenuItem("menuSave");
        EXPECT_THAT(takeMessages(), ElementsAre(confirmation)) << typed;
        EXPECT_THAT(scratch.tree(), Contains(saved));
    }
}

TEST_F(MainWindow, KeepsToItsFileWhenTheCurrentFolderMoves) {
    // The folder name holds a single byte FC, which is not valid UTF-8, so the path only works if
    // its bytes are kept.
    std::filesystem::current_path(scratch.makeFolder("Z\xFCge"));
    startWithLibrary();
    answerNextByTyping("mine.txt");
    chooseMenuItem("menuSave");

    // A file of the same name in the new current folder. A library remembered by its relative name
    // would be saved over this one.
    scratch.write("mine.txt", "another library");
    std::filesystem::current_path(scratch.path());
    chooseMenuItem("menuSave");
    EXPECT_THAT(takeMessages(), ElementsAre(confirmation, confirmation));
    // The library has no rows, so its own file is empty.
    EXPECT_EQ(scratch.read("Z\xFCge/mine.txt"), "");
    EXPECT_EQ(scratch.read("mine.txt"), "another library");
}

TEST_F(MainWindow, ExitAsksButTheCloseBoxDoesNot) {
    startWithLibrary();
    cancelNext();
    chooseMenuItem("menuExit");
    EXPECT_TRUE(window->isVisible());
    // With no answer queued, the fixture presses Enter, and the question's default choice discards
    // the changes and closes the window.
    chooseMenuItem("menuExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(takeMessages(),
              QStringList(2, "(!) You are working on Source Library.\nDiscard the changes?"));

    startWithLibrary();
    EXPECT_TRUE(window->close());
    // Closing by the box wrote nothing either: the scratch folder holds just the empty folder it
    // began with.
    EXPECT_THAT(scratch.tree(), ElementsAre("drawings/"));
}

} // namespace
