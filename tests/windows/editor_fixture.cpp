/*
 * Works the real window with simulated input and answers the dialogs it opens. A modal dialog
 * holds up the test's own code, so a timer looks for one every millisecond, notes the text of a
 * message box and runs the oldest queued answer. Answers must therefore be queued before the step
 * that opens their dialog, in the order in which the dialogs will appear. The clicking methods end
 * by waiting until the main window is active again, and key presses by processing pending events.
 * The destructor fails a test that leaves messages or answers behind.
 */
#include "editor_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

EditorFixture::EditorFixture() {
    // Set before any window is created, so that the editor starts in this folder. A test can still
    // move elsewhere before start().
    std::filesystem::current_path(scratch.makeFolder("drawings"));
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { answerOpenDialog(); });
    watch_.start(1);
}

EditorFixture::~EditorFixture() {
    EXPECT_THAT(messages_, IsEmpty()) << "unexpected messages";
    EXPECT_EQ(answers_.size(), 0) << "expected dialogs did not open";
    // This body runs before the members are destroyed, so the process has left the scratch folder
    // by the time that object goes.
    std::filesystem::current_path("/");
}

void EditorFixture::start(const std::string& programFolder) {
    // A second call builds the new window before the old one is destroyed, so both exist for a
    // moment.
    window = std::make_unique<editor::frmEdit>(programFolder);
    window->show();
    waitForFocus();
}

void EditorFixture::startWithLibrary() {
    start();
    answerNextByTyping("test001");
    chooseMenuItem("menuNew");
}

void EditorFixture::writePicture(const std::string& name, QColor colour, QSize size) const {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Saved under a plain name and renamed afterwards, because a QString made from UTF-8 cannot
    // carry a name with a stray byte such as "a \xFF.bmp".
    ASSERT_TRUE(picture.save(QString::fromStdString(scratch / "picture"), "BMP"));
    std::filesystem::rename(scratch / "picture", scratch / ("drawings/" + name));
}

QString EditorFixture::text(const QString& name) const {
    const QWidget& widget = control(name);
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString();
}

QStringList EditorFixture::rows(const QString& list) const {
    const auto* combo = window->findChild<QComboBox*>(list);
    const auto* model =
        combo != nullptr ? combo->model() : control<QAbstractItemView>(list).model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, 0).data().toString();
    }
    return texts;
}

QString EditorFixture::checked(const QString& group) const {
    QString captions;
    // The captions come in the order of the child objects, not of the clicks: with chkEPO_5
    // checked before chkEPO_2 the result is "25".
    for (const auto* box : window->findChildren<QCheckBox*>(QRegularExpression(group + "_"))) {
        captions += box->isChecked() ? box->text() : "";
    }
    return captions;
}

QString EditorFixture::focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : "(nothing)";
}

// Events go to the window, not to the control, so that a control that is covered gets none.
void EditorFixture::click(const QString& name) const {
    const QWidget& widget = control(name);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(window.get(), widget.rect().center()));
    waitForFocus();
}

QPoint EditorFixture::placeOfRow(const QString& list, const QString& row) const {
    auto& view = control<QAbstractItemView>(list);
    // The first row with this text counts. Without a match indexOf() gives -1, the index is
    // invalid and the test is marked as failed.
    const QModelIndex index = view.model()->index(static_cast<int>(rows(list).indexOf(row)), 0);
    EXPECT_TRUE(index.isValid()) << "no row " << row.toStdString();
    // A row that is scrolled out of view would have its centre outside the viewport, and the click
    // would miss it.
    view.scrollTo(index);
    return view.viewport()->mapTo(window.get(), view.visualRect(index).center());
}

void EditorFixture::clickRow(const QString& list, const QString& row,
                             Qt::KeyboardModifiers held) const {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, held, placeOfRow(list, row));
    waitForFocus();
}

void EditorFixture::doubleClickRow(const QString& list, const QString& row) const {
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, placeOfRow(list, row));
    waitForFocus();
}

void EditorFixture::press(Qt::Key key, Qt::KeyboardModifiers held) {
    // Without a widget, QTest sends the key to whatever has the focus, so the same method serves
    // the window and its dialogs.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, held);
    QCoreApplication::processEvents();
}

void EditorFixture::type(const QString& characters) {
    for (const QChar character : characters) {
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                            Qt::Key(character.toUpper().unicode()), character, {});
        QCoreApplication::processEvents();
    }
}

void EditorFixture::retype(const QString& characters) {
    // End followed by Shift+Home selects the whole line wherever the cursor was. An empty argument
    // thus just clears the field.
    press(Qt::Key_End);
    press(Qt::Key_Home, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    type(characters);
}

void EditorFixture::chooseMenuItem(const QString& name) const {
    auto& item = control<QAction>(name);
    // The action must be a child of its QMenu, since the menu is found through the parent.
    auto* menu = qobject_cast<QMenu*>(item.parent());
    const QPoint title = window->menuBar()->actionGeometry(menu->menuAction()).center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      window->menuBar()->mapTo(window.get(), title));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item).center());
    waitForFocus();
}

void EditorFixture::answerNextByTyping(const std::string& characters) {
    answerNext([characters](QDialog&) {
        retype(QString::fromStdString(characters));
        press(Qt::Key_Return);
    });
}

void EditorFixture::cancelNext() {
    answerNext([](QDialog&) { press(Qt::Key_Escape); });
}

void EditorFixture::answerOpenDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog that is not active yet would miss the keys, so it is left for a later tick.
    if (dialog == nullptr || QApplication::activeWindow() != dialog) {
        return;
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box != nullptr) {
        EXPECT_EQ(box->windowTitle(), "Rivelo");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The icon's value is the position in the list: a warning is 2 and gives "(!) ". A
        // question icon lies beyond the end and gets no prefix.
        messages_ << QStringList{"", "(i) ", "(!) ", "(x) "}.value(box->icon()) + box->text();
    }
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        answer(*dialog);
    } else if (box != nullptr) {
        press(Qt::Key_Return);
    }
    // Rejecting a dialog that stayed open lets the test go on and fail instead of hanging. It also
    // catches a file dialog for which no answer was queued.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "still open: " << dialog->windowTitle().toStdString();
        dialog->reject();
    }
    // There is no window manager to do this.
    dialog->parentWidget()->activateWindow();
}

void EditorFixture::waitForFocus() const {
    // After the window has closed it cannot become active, and waiting for that would fail the
    // test.
    if (window->isVisible()) {
        window->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    }
}
