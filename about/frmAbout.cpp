/*
 * Builds a window of fixed size from a table of places in twips, and lets a picture ride across
 * its black band. The constructor does all the set-up, and afterwards a 50 ms timer drives the
 * window: each tick advances train_ and moves the picture to the new position. Accepting the
 * dialog through the OK button closes it.
 */
#include "about/frmAbout.h"

#include "about/pictures.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/picture_box.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>

namespace about {
namespace {

using namespace controls;

constexpr Twips clientArea{0, 0, 5730, 3555};
constexpr Twips titlePlace{923, 240, 3885, 270};
constexpr Twips bandPlace{0, 675, 6198, 870};
constexpr Twips trainPlace{0, 675, 2415, 870};
constexpr Twips descriptionPlace{90, 1800, 5579, 435};
constexpr Twips buttonPlace{4245, 2835, 1260, 345};

constexpr QColor grey(128, 128, 128);
constexpr QColor brown(128, 64, 0);
constexpr QColor white(255, 255, 255);
constexpr QColor darkBlue(0, 0, 64);

struct Line {
    const char* name;
    int left, right, y; // in twips
    int thickness;      // in pixels, to both sides of y
    QColor colour;
};

// From the back to the front.
constexpr std::array lines{
    Line{"Line2", 0, 6176, 666, 2, grey},     Line{"Line3", 0, 6176, 1557, 2, grey},
    Line{"Line4", 0, 6176, 1579, 2, brown},   Line{"Line1_0", 105, 5654, 2460, 2, white},
    Line{"Line1_1", 90, 5654, 2445, 1, grey},
};

void addLines(Form& form) {
    for (const Line& line : lines) {
        // Both ends are converted before the width is taken, so the right end falls exactly on
        // pixels(line.right). The halving rounds down: a bar 2 pixels thick starts one pixel above
        // y, one of 1 pixel at y itself.
        const QRect place(pixels(line.left), pixels(line.y) - line.thickness / 2,
                          pixels(line.right) - pixels(line.left), line.thickness);
        form.addBar(line.name, place, line.colour);
    }
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, closeBoxOnly) {
    const QString title = QCoreApplication::applicationName();
    setObjectName("frmAbout");
    setWindowTitle("About " + title);
    setFixedSize(clientArea.inPixels().size());

    auto* form = new Form(this);
    form->setGeometry(rect());
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    form->addLabel("lblTitle", title, titlePlace, centred);
    form->addLabel("lblDescription", "TENDARO: Compose a Source Library for Zelvo scr",
                   descriptionPlace, centred, darkBlue);
    form->addBar("Shape1", bandPlace.inPixels(), Qt::black);
    addLines(*form);

    auto* imaRedadazide = named("imaRedadazide", new PictureBox(Qt::black, form));
    imaRedadazide->setAccessibleName("Railcar");
    imaRedadazide->showPicture(railcarPicture());
    // trainPlace has a left of 0, so this sets x to the train's own position, as the timer's
    // absolute move() does. At the start that is 5580 of the window's 5730 twips, which leaves 150
    // in view at the right edge.
    imaRedadazide->setGeometry(trainPlace.inPixels().translated(train_.leftInPixels(), 0));

    auto* cmdOK = named("cmdOK", new CommandButton("OK", form));
    cmdOK->setGeometry(buttonPlace.inPixels());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* Timer1 = named("Timer1", new QTimer(this));
    connect(Timer1, &QTimer::timeout, this, [this, imaRedadazide] {
        train_.step();
        imaRedadazide->move(train_.leftInPixels(), imaRedadazide->y());
    });
    Timer1->start(50);
}

} // namespace about
