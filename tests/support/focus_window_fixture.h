#pragma once

#include "app/mdi_main.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_names.h"
#include "platform/text_box.h"
#include "support/answered_boxes.h"
#include "support/qt_test.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace zepha::test {

// The started main window, shown and active on a real window system (run on Xvfb: see
// zepha_add_xvfb_test), with real message boxes that are answered, and its windows' serial
// lines leading to the emulated radio under a virtual clock.
class FocusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = std::make_unique<MDImain>(state, boxes);
        main->setLinkServices(
            {[this] { return std::make_unique<emulator::EmulatedLine>(radio, clock); }, &clock});
        main->startUp(QSize(1024, 768));
        ASSERT_TRUE(showActive(*main));
    }
    void TearDown() override {
        main.reset();
        deleteClosedWindows();
    }

    // Keys where the keyboard focus is, as the user presses them: once a window has the
    // keyboard again after a dialog window (see keyboardTarget).
    static void typeHere(const QString& keys) {
        QWidget* focus = keyboardTarget();
        ASSERT_NE(focus, nullptr) << "no window is active";
        QTest::keyClicks(focus, keys);
    }
    static void keyHere(Qt::Key key) {
        QWidget* focus = keyboardTarget();
        ASSERT_NE(focus, nullptr) << "no window is active";
        QTest::keyClick(focus, key);
    }
    static void shortcutHere(const QKeySequence& keys) {
        QWidget* focus = keyboardTarget();
        ASSERT_NE(focus, nullptr) << "no window is active";
        QTest::keySequence(focus, keys);
    }

    // Clicks into a box and waits until it holds the focus.
    static bool focusInto(QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton);
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    }
    // Clicks into a box, waits until it holds the focus and types over what it holds.
    static bool typeInto(TextBox* box, const char* text) {
        if (!focusInto(box))
            return false;
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        return true;
    }

    // Tab into a box from the control before it in its window (the window's last, for its
    // first: Tab goes round within the window), as the user moves along the keyboard: the box
    // gets the focus with its text selected.
    static bool tabInto(QWidget* box) {
        const QWidget* window = box;
        while (window != nullptr && qobject_cast<const Form*>(window) == nullptr)
            window = window->parentWidget();
        auto takesTab = [window](const QWidget* w) {
            return window != nullptr && window->isAncestorOf(w) && w->isVisible() &&
                   w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
        };
        QWidget* from = box->previousInFocusChain();
        while (from != box && !takesTab(from))
            from = from->previousInFocusChain();
        if (from == box)
            return false;
        from->setFocus(Qt::OtherFocusReason);
        if (!QTest::qWaitFor([from] { return from->hasFocus(); }))
            return false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    }
    // Selects the last n characters of the box that has the focus, with Shift and the arrows.
    static void selectLast(int n) {
        keyHere(Qt::Key_End);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
    }
    // Types over a selection of the box and leaves it with Tab: the selection is all of its
    // text when the user tabs into it (selected < 0), else its last `selected` characters.
    static void typeOverSelection(TextBox* box, int selected, const char* typed) {
        if (selected < 0) {
            ASSERT_TRUE(tabInto(box));
            EXPECT_EQ(box->selectedText(), box->Text());
        } else {
            ASSERT_TRUE(focusInto(box));
            selectLast(selected);
        }
        typeHere(typed);
        keyHere(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([box] { return !box->hasFocus(); }));
    }

    // Clicks into a box of the editor, waits until it holds the focus and leaves it with Tab.
    static void focusAndLeave(QWidget* editor, QWidget* box) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isActiveWindow(); }));
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }))
            << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // A button that ends in a message box: the click, the transfer it starts run to its end, the
    // box (answered), and the main window active again.
    void press(QWidget* button) {
        const std::size_t before = boxes.shown.size();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > before; }));
        ASSERT_TRUE(waitActive(*main));
    }
    // Chooses the menu entry, then in the file dialog it opens the folder and the name, and
    // confirms: the dialog closes and the main window is active again.
    void chooseFile(const char* entry, const QString& dialog, const QString& folder,
                    const QString& name) {
        main->findChild<QAction*>(entry)->trigger();
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(folder);
        d->Text1->setText(name);
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_TRUE(waitActive(*main));
        deleteClosedWindows();
    }
    // Program > Write while an editor still holds a value its check refused: Ctrl+W where the
    // keyboard is says why (the last message shown) and opens no write window; the radio keeps
    // what it held.
    void writeRefused(const QString& message) {
        const emulator::Memory before = radio.memory();
        boxes.shown.clear();
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_W));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown.back(), message);
        EXPECT_FALSE(main->host().isLoaded(forms::Form_Comm_Write)) << "a write window opened";
        ASSERT_TRUE(waitActive(*main));
        EXPECT_EQ(radio.memory(), before) << "the radio got bytes";
    }
    // The channel editor, open since start-up, made the active window and closed with Ctrl+F4:
    // the editor is the active window again.
    void throughTheChannelEditor(Form* editor) {
        Form* channels = main->host().form(forms::frm_chann);
        ASSERT_NE(channels, nullptr);
        backToEditor(channels);
        ASSERT_TRUE(waitActive(*main));
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_F4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->host().isLoaded(forms::frm_chann); }));
        deleteClosedWindows();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == editor; }));
        ASSERT_TRUE(waitActive(*main));
    }

    // Makes the editor the active window again, as the user does from another window.
    void backToEditor(QWidget* editor) {
        auto* area = main->findChild<QMdiArea*>("MDIArea");
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == editor; }));
    }

    ProgramState state;
    AnsweredBoxes boxes;
    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    std::unique_ptr<MDImain> main;
};

} // namespace zepha::test
