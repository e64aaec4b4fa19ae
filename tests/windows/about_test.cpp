/*
 * Checks the moving train of the about dialog, first by its steps alone and then on screen, and
 * how the about and help dialogs close. Each handler is given to answerNext() before the menu item
 * that opens its dialog is chosen.
 */
#include "about/train.h"
#include "editor_fixture.h"

#include <QLabel>

namespace {

using About = EditorFixture;
using Help = EditorFixture;

TEST(Train, TurnsOnceAtEachEndOutOfSight) {
    about::Train train;
    std::vector<std::pair<int, int>> turns; // tick and place
    int direction = -1;
    // The turns are 741 ticks apart, so 2300 ticks take in three; a fourth would come at 2944.
    for (int tick = 0; tick < 2300; ++tick) {
        const int place = train.leftInPixels();
        train.step();
        // True when a step goes against the current direction: from -1675 to the right, the
        // positive difference times -1 is below 0.
        if ((train.leftInPixels() - place) * direction < 0) {
            turns.emplace_back(tick, place);
            direction = -direction;
        }
    }
    EXPECT_THAT(turns, ElementsAre(Pair(721, -1675), Pair(1462, 429), Pair(2203, -1675)));
}

TEST_F(About, StartsItsTrainAfreshAndClosesOnEnterOrEsc) {
    start();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        answerNext([key](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "About Rivelo");
            EXPECT_EQ(dialog.findChild<QLabel*>("lblTitle")->text(), "Rivelo");
            EXPECT_EQ(focusName(), "cmdOK");
            const auto* train = dialog.findChild<QWidget*>("imaRedadazide");
            EXPECT_THAT(train->x(), AllOf(Gt(350), Le(372)));
            // Lets the train leave its starting range, so that the second opening would fail the
            // check above if it went on from there.
            EXPECT_TRUE(QTest::qWaitFor([train] { return train->x() < 350; }));
            press(key);
        });
        chooseMenuItem("menuAbout");
    }
}

TEST_F(Help, ShowsItsPictureAndClosesOnlyByItsButton) {
    start();
    answerNext([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "How to use Tendaro");
        EXPECT_EQ(dialog.size(), QSize(718, 518));
        const QPixmap shown = dialog.findChild<QWidget*>("Picture1")->grab({0, 0, 700, 450});
        // QImage compares formats as well as pixels, hence the conversion.
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(":/pictures/help.png"));
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        // Until here the focus is not on the button, so Enter does nothing. After Tab it is, and
        // Esc must still not close the dialog, but the last Enter does.
        press(Qt::Key_Tab);
        press(Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        press(Qt::Key_Return);
    });
    chooseMenuItem("menuHelp");
}

} // namespace
