#pragma once

#include "editor/frmEdit.h"
#include "support/scratch_folder.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <deque>

using namespace testing;

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// The real main window on a folder of its own, worked by keys and the mouse.
class EditorFixture : public Test {
protected:
    using Answer = std::function<void(QDialog&)>;

    EditorFixture();
    ~EditorFixture() override;

    /// With "drawings" as the current folder.
    void start(const std::string& programFolder = SOURCE_FOLDER "/data");
    void startWithLibrary();
    void writePicture(const std::string& name, QColor colour, QSize size = {20, 10}) const;

    template <typename Control = QWidget>
    Control& control(const QString& name) const {
        auto* found = window->findChild<Control*>(name);
        return found != nullptr ? *found : throw std::runtime_error("no " + name.toStdString());
    }

    /// The text of a field, combo box or label.
    QString text(const QString& name) const;
    QStringList rows(const QString& list) const;
    /// The captions of a group's checked boxes.
    QString checked(const QString& group) const;
    static QString focusName();

    void click(const QString& name) const;
    void clickRow(const QString& list, const QString& row, Qt::KeyboardModifiers held = {}) const;
    void doubleClickRow(const QString& list, const QString& row) const;
    static void press(Qt::Key key, Qt::KeyboardModifiers held = {});
    static void type(const QString& characters);
    /// Types over what the focused field holds.
    static void retype(const QString& characters);
    void chooseMenuItem(const QString& name) const;

    /// For the next dialog that opens. Without one, a message box is answered with Enter.
    void answerNext(Answer answer) { answers_.push_back(std::move(answer)); }
    void answerNextByTyping(const std::string& characters);
    void cancelNext();
    /// Every message box since the last call, each behind its icon.
    QStringList takeMessages() { return std::exchange(messages_, {}); }

    ScratchFolder scratch;
    std::unique_ptr<editor::frmEdit> window;

private:
    void answerOpenDialog();
    QPoint placeOfRow(const QString& list, const QString& row) const;
    void waitForFocus() const;

    std::deque<Answer> answers_;
    QStringList messages_;
    QTimer watch_;
};
