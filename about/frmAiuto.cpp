/*
 * Shows a picture of instructions above a wide button. The layout keeps the form as large as the
 * window, while the picture and the button stay at their fixed places on it. Key presses that
 * reach the dialog itself are ignored, so it closes through the button or the window's own close
 * box.
 */
#include "about/frmAiuto.h"

#include "about/pictures.h"
#include "controls/command_button.h"
#include "controls/form.h"
#include "controls/picture_box.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace about {
namespace {

using namespace controls;

constexpr Twips clientArea{0, 0, 10770, 7770};
constexpr Twips picturePlace{97, 105, 10560, 6780};
constexpr Twips buttonPlace{97, 7140, 10560, 495};

} // namespace

frmAiuto::frmAiuto(QWidget* parent) : QDialog(parent, closeBoxOnly) {
    setObjectName("frmAiuto");
    setWindowTitle("How to use Tendaro");
    resize(clientArea.inPixels().size());
    centreOnScreen(*this);

    auto* form = new Form(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins({});
    fill->addWidget(form);

    auto* Picture1 = named("Picture1", new PictureBox(Qt::white, form));
    Picture1->setAccessibleName("Instructions");
    Picture1->setGeometry(picturePlace.inPixels());
    Picture1->showPicture(helpPicture());
    Picture1->setFocusPolicy(Qt::StrongFocus);
    // With the focus here, Space or Enter does not press the button until the user has moved to
    // it.
    Picture1->setFocus();

    auto* Command1 = named("Command1", new CommandButton("Ok", form));
    Command1->setGeometry(buttonPlace.inPixels());
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

// Passes over QDialog, which would close on Esc.
void frmAiuto::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

} // namespace about
