// The options window with a real window system and real message boxes: run on Xvfb (see
// zepha_add_xvfb_test). Message boxes take the focus from the window while a display is half
// done; only focus moves inside the window may run the checks of its boxes.
#include "support/focus_window_fixture.h"

#include "app/mdi_main.h"
#include "editors/options/frm_option.h"
#include "editors/options/option_rules.h"
#include "emulator/sample_memory.h"
#include "link/form_comm_read.h"
#include "support/untouched.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace zepha::test {
namespace {

const QString Chann_Total_Warning = QStringLiteral("Channel select from 1 to 128 .");

class OptionWindowFocus : public FocusWindowTest {
protected:
    frm_option* open() {
        main->Optional_edit_Click();
        return main->host().form<frm_option>(forms::frm_option);
    }
    void fillRows(int first, int last) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                state.Mem_Image(r, c) = 0xFF;
    }
    std::vector<int> rowBytes(int first, int last) const {
        std::vector<int> v;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(state.Mem_Image(r, c));
        return v;
    }
    std::vector<int> freqDigits(int row) const {
        const std::vector<int> r = rowBytes(row, row);
        return {r.begin() + 8, r.end()};
    }
};

TEST_F(OptionWindowFocus, OpensOnABlankImageWithRealMessageBoxes) {
    fillRows(226, 229);
    fillRows(240, 243);
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    // Boxes in quick succession: each gives the activation back before the next comes up.
    ASSERT_TRUE(waitActive(*main));
    QTest::qWait(50);

    // The erased channel total is shown as it is, not refused as if typed.
    EXPECT_TRUE(boxes.shown.empty());
    // Digits that are no frequency show the band's default and stay as they are.
    EXPECT_EQ(w->Text_Freq_a->Text(), "400.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "400.02500");
    EXPECT_EQ(rowBytes(240, 243), std::vector<int>(64, 0xFF));
    EXPECT_EQ(state.Mem_Image(228, 14), 0xFF) << "the channel total is only shown";
    EXPECT_FALSE(w->Text_chann_total->hasFocus());
    EXPECT_EQ(w->Text_chann_total->Text(), "200");

    // Passing through the box checks nothing and stores nothing.
    ASSERT_TRUE(focusInto(w->Text_chann_total));
    QTest::mouseClick(w->Text_menu_pwd, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_menu_pwd->hasFocus(); }));
    QTest::qWait(50);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w->Text_chann_total->Text(), "200");
    EXPECT_EQ(state.Mem_Image(228, 14), 0xFF);

    // What the user types is checked as he types: refused, the box starts again from 128, and
    // leaving it stores that.
    ASSERT_TRUE(focusInto(w->Text_chann_total));
    QTest::keyClick(w->Text_chann_total, Qt::Key_End);
    QTest::keyClicks(w->Text_chann_total, "0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    ASSERT_TRUE(waitActive(*main));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Chann_Total_Warning});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(state.Mem_Image(228, 14), 0xFF);
    QTest::mouseClick(w->Text_menu_pwd, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.Mem_Image(228, 14) == 128; }));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(OptionWindowFocus, LeavingTheBoxesRunsTheirChecks) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(focusInto(w->Text_Freq_a));
    // A full box takes no more digits: the old text goes first.
    w->Text_Freq_a->selectAll();
    QTest::keyClick(w->Text_Freq_a, Qt::Key_Backspace);
    QTest::keyClicks(w->Text_Freq_a, "185");
    QTest::keyClick(w->Text_Freq_a, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_Freq_a->Text() == "179.62500"; }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"当前工作频率超出范围 ！"});
    EXPECT_EQ(freqDigits(240), (std::vector<int>{1, 7, 9, 6, 2, 5, 0, 0}));

    ASSERT_TRUE(waitActive(*main));
    ASSERT_TRUE(focusInto(w->Text_chann_total));
    w->Text_chann_total->selectAll();
    QTest::keyClicks(w->Text_chann_total, "64");
    ASSERT_TRUE(focusInto(w->Text_menu_pwd));
    EXPECT_EQ(state.Chann_Total, 64);
    EXPECT_EQ(state.Mem_Image(228, 14), 64);

    // A short password keeps the focus until it is put right.
    w->Text_menu_pwd->selectAll();
    QTest::keyClicks(w->Text_menu_pwd, "12");
    QTest::mouseClick(w->Text_Freq_b, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 2; }));
    ASSERT_TRUE(waitActive(*main));
    EXPECT_EQ(boxes.shown.back(), "Password length is 6 digit.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Text_menu_pwd->hasFocus(); }));
}

// Coming back to the window with a channel total out of range: the display shows it without a
// warning, the focus stays in side B's frequency box, and side B keeps its frequency.
TEST_F(OptionWindowFocus, ComingBackShowsAnOutOfRangeTotalQuietly) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(focusInto(w->Text_Freq_b));
    const std::vector<int> vfoB = rowBytes(242, 243);

    main->proc_setup_Click(); // another child window becomes the active one
    auto* area = main->findChild<QMdiArea*>("MDIArea");
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow()->widget() != w; }));
    state.Mem_Image(228, 14) = 200; // a channel total out of range
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_chann_total->Text() == "200"; }));
    ASSERT_TRUE(waitActive(*main));
    QTest::qWait(50);

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rowBytes(242, 243), vfoB);
    EXPECT_EQ(w->Text_Freq_b->Text(), "479.97500");
    EXPECT_TRUE(w->Text_Freq_b->hasFocus());
    EXPECT_EQ(state.Mem_Image(228, 14), 200);
}

// What the user typed last goes with a write he starts from another window at once: leaving the
// window leaves the box, as a tab would.
TEST_F(OptionWindowFocus, TypedValueGoesWithAWriteStartedFromTheMenu) {
    const struct {
        const char* box;
        const char* typed;
        std::function<bool(const ProgramState&)> stored;
    } cases[] = {
        {"Text_Freq_a", "150",
         [](const ProgramState& s) {
             for (int c = 8; c < 16; ++c)
                 if (s.Mem_Image(240, c) != (c == 8 ? 1 : c == 9 ? 5 : 0))
                     return false;
             return true;
         }},
        {"Text_chann_total", "64",
         [](const ProgramState& s) { return s.Chann_Total == 64 && s.Mem_Image(228, 14) == 64; }},
        {"Text_menu_pwd", "123456",
         [](const ProgramState& s) { return Option_Menu_Pwd_Text(s) == "123456"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        frm_option* w = open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        auto* box = w->findChild<TextBox*>(c.box);
        ASSERT_TRUE(focusInto(box));
        // Typed over the whole text, which a full frequency box takes as well.
        selectLast(static_cast<int>(box->Text().size()));
        QTest::keyClicks(box, c.typed);
        ASSERT_EQ(box->Text(), c.typed);

        QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_W));
        auto* write = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
        ASSERT_NE(write, nullptr) << "Ctrl+W opened no write window";
        EXPECT_TRUE(c.stored(state)) << "the typed value was not kept";
        QTest::mouseClick(write->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !write->busy(); }));
        for (int r : {226, 227, 228, 229, 240, 241})
            for (int col = 0; col < 16; ++col)
                ASSERT_EQ(radio.memory()[static_cast<std::size_t>(r * 16 + col)],
                          state.Mem_Image(r, col))
                    << "row " << r << " byte " << col;
        EXPECT_TRUE(c.stored(state));
        main->host().Unload(forms::Form_Comm_Write);
        deleteClosedWindows();
    }
    EXPECT_EQ(boxes.shown,
              std::vector<QString>(3, "Complete writing parameters to the transceiver."));
}

// A value the check refuses is reported as usual when the user goes to another window, and
// nothing of it is stored; the user is not taken back to the box he left.
TEST_F(OptionWindowFocus, RefusedValueIsReportedWhenTheWindowIsLeft) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));
    const std::string before = Option_Menu_Pwd_Text(state);
    ASSERT_TRUE(focusInto(w->Text_menu_pwd));
    w->Text_menu_pwd->selectAll();
    QTest::keyClicks(w->Text_menu_pwd, "12");

    main->findChild<QAction*>("proc_setup")->trigger();
    Form* read = main->host().form(forms::Form_setup);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown.back(), "Password length is 6 digit.");
    EXPECT_EQ(Option_Menu_Pwd_Text(state), before);
    ASSERT_TRUE(waitActive(*main));
    QTest::qWait(50);
    EXPECT_EQ(main->host().activeForm(), read);
}

// A password the check refused never reaches the radio, however the user goes on: after a read
// he types it and leaves the box (the check says why); Program > Write says so again and sends
// nothing; he cancels, makes the channel editor active and closes it, so that this window is
// active again, and Program > Write still says why and sends nothing. His text stays in its box
// throughout. Mended, and the window left, the password goes out.
TEST_F(OptionWindowFocus, ARefusedPasswordNeverReachesTheRadio) {
    const QString Length = QStringLiteral("Password length is 6 digit.");
    constexpr int Pwd = 0x0E4F; // option bytes 47..52, one digit each
    const auto password = [&] {
        const auto& m = radio.memory();
        return std::vector<int>(m.begin() + Pwd, m.begin() + Pwd + 6);
    };
    const std::vector<int> asRead = {7, 3, 0, 4, 9, 2};
    std::copy(asRead.begin(), asRead.end(), radio.memory().begin() + Pwd);
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    TextBox* box = w->Text_menu_pwd;
    ASSERT_TRUE(focusInto(box));
    ASSERT_EQ(box->Text(), "730492");
    selectLast(6);
    typeHere("12");
    boxes.shown.clear();
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_EQ(boxes.shown, std::vector<QString>{Length});
    ASSERT_TRUE(waitActive(*main));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));

    writeRefused(Length);
    throughTheChannelEditor(w);
    EXPECT_EQ(box->Text(), "12") << "the window's return shows the password he typed";
    writeRefused(Length);
    EXPECT_EQ(password(), asRead);
    EXPECT_EQ(box->Text(), "12");

    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    typeHere("3456");
    main->Channel_edit_Click(); // another window: the check takes the password
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
    ASSERT_TRUE(wholeRadio(*main, clock, true));
    EXPECT_EQ(password(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Tab into a box selects its text, and what the user types then takes its place: each key rule
// counts the text as the key leaves it. A selection made with the keys is typed over as well,
// and a full password field does not start afresh where the selection makes room. What the
// boxes show after they are left goes to the radio: the VFO frequency digits of each side (radio
// 0x0F08 for side A, 0x0F28 for side B, one digit a byte) and the password (0x0E4F).
TEST_F(OptionWindowFocus, TypingOverASelectedValueReplacesIt) {
    radio.memory() = emulator::sampleMemory();
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    ASSERT_EQ(w->Text_Freq_b->Text(), "433.50000");
    const struct {
        TextBox* box;
        int selected; // characters selected back from the end; -1: Tab into the box
        const char* typed;
        const char* shown;
        int address;
        std::vector<int> sent;
    } cases[] = {
        {w->Text_Freq_a, -1, "146.55", "146.55000", 0x0F08, {1, 4, 6, 5, 5, 0, 0, 0}},
        {w->Text_Freq_b, 3, "125", "433.50125", 0x0F28, {4, 3, 3, 5, 0, 1, 2, 5}},
        {w->Text_menu_pwd, -1, "246813", "246813", 0x0E4F, {2, 4, 6, 8, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        typeOverSelection(c.box, c.selected, c.typed);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(c.box->Text(), c.shown);
    }
    // Two digits of the password typed over: the others stay.
    ASSERT_TRUE(focusInto(w->Text_menu_pwd));
    selectLast(2);
    typeHere("57");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "246857");
    keyHere(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Text_menu_pwd->hasFocus(); }));
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the read's message";

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    const auto& m = radio.memory();
    const auto sent = [&](int address, std::size_t n) {
        return std::vector<int>(m.begin() + address, m.begin() + address + static_cast<int>(n));
    };
    EXPECT_EQ(sent(0x0F08, 8), cases[0].sent);
    EXPECT_EQ(sent(0x0F28, 8), cases[1].sent);
    EXPECT_EQ(sent(0x0E4F, 6), (std::vector<int>{2, 4, 6, 8, 5, 7}));
}

// The squelch list takes typing, which stores nothing: once the user leaves it, however he
// leaves it, it shows the level it holds again, and that is the level a write sends. The radio
// holds level 3 (option byte 4, radio 0x0E24, the level itself); after the read it is set to 0
// there, so that only a write can put 3 back.
TEST_F(OptionWindowFocus, TypingIntoTheSquelchListStoresNothing) {
    constexpr int Squelch = 0x0E24;
    const struct {
        const char* typed;
        const char* leftBy;
    } cases[] = {
        {"12", "Tab"},            // no level of the list
        {"7", "Tab"},             // the text of another level, which is still no choice
        {"12", "another window"}, // the window left for the channel editor
        {"5", "Program > Write"}, // Ctrl+W with the keyboard still in the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.leftBy);
        radio.memory()[Squelch] = 3;
        frm_option* w = open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        ComboBox* sql = w->Combo_sql;
        ASSERT_EQ(sql->Text(), "3");
        radio.memory()[Squelch] = 0;
        boxes.shown.clear();

        ASSERT_TRUE(focusInto(sql->lineEdit()));
        selectLast(1);
        typeHere(c.typed);
        ASSERT_EQ(sql->Text(), c.typed);
        const std::string leftBy = c.leftBy;
        if (leftBy == "Tab") {
            keyHere(Qt::Key_Tab);
        } else if (leftBy == "another window") {
            main->Channel_edit_Click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        } else {
            ASSERT_TRUE(wholeRadio(*main, clock, true));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return sql->Text() == "3"; }))
            << "the list shows " << sql->Text().toStdString();
        EXPECT_EQ(sql->ListIndex(), 3);
        EXPECT_EQ(state.Mem_Image(226, 4), 3);

        if (leftBy != "Program > Write") {
            if (leftBy == "Tab") {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !sql->hasFocus(); }));
            }
            ASSERT_TRUE(wholeRadio(*main, clock, true));
        }
        EXPECT_EQ(radio.memory()[Squelch], 3);
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        EXPECT_EQ(sql->Text(), "3");
        EXPECT_EQ(boxes.shown,
                  (std::vector<QString>{"Complete writing parameters to the transceiver.",
                                        "Complete reading the data from transceiver."}));
        main->host().Unload(forms::frm_option);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
