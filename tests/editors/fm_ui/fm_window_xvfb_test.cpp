// The FM editor with a real window system (run on Xvfb): focus moves run the leave rules of the
// band-limit boxes, and a switch to another window commits the open cell editor. There is no
// window manager, so the tests activate windows where one would.
#include "fm_window_fixture.h"

#include "support/bound_controls.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace zepha::test {
namespace {

class FmWindowSystem : public FmWindowTest {
protected:
    void SetUp() override {
        FmWindowTest::SetUp();
        identify(); // bands 136 to 174 MHz
        reopen();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Clicks into a box and types over its text, as the user does.
    static void typeOver(TextBox* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Another window takes the activation, closes, and the FM editor is active again.
    void awayAndBack() {
        main->Open_Model_Dialog();
        Form* dialog = main->host().form(forms::Form_type);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitActive(*dialog));
        ASSERT_TRUE(main->host().Unload(forms::Form_type));
        ASSERT_TRUE(showActive(*main));
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    }

    // Reads the radio with the window's Read button, to its end.
    void readByMouse() {
        QTest::mouseClick(w->Command_read, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts(),
                  std::vector<QString>{"Complete reading the data from transceiver."});
        prompts.clear();
    }
    void writeByMouse() {
        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
    }
};

constexpr int F = 0xFF;

// What a radio may hold in its FM area: names with a blank inside and placed otherwise than
// this program places them, bytes behind a name, digits that are none, an erased record, a
// deleted channel that kept its name, an erased block (channels 13-16), band A's lower limit
// erased and band B in UHF.
void plantRadioFm(emulator::EmulatedRadio& radio) {
    const std::vector<std::vector<int>> records = {
        {0, 9, 3, 5, 0, 0, 0, 0, 'B', 'B', 'C', ' ', 'R', '4', F, F},
        {0, 9, 0, 1, 0, 0, 0, 0, F, F, 'F', 'M', ' ', '1', F, F},
        {1, 0, 0, 7, 0, 0, 0, 0, 'A', 'B', F, F, F, F, F, F},
        {0, 8, 8, 0, 0, 0, 0, 0, F, F, F, 'X', 0x00, 0x12, 0x34, F},
        {'9', '5', '.', '5', 0, 0, 0, 0, 'R', 'O', 'C', 'K', F, F, F, F},
        {1, 0, 10, 0, 0, 0, 0, 0, F, F, 'T', 'E', 'N', F, F, F},
        {F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F},
        {0, 0, 0, 0, 0, 0, 0, 0, 'O', 'L', 'D', F, F, F, F, F},
        {0, 9, 5, 5, 0, 0, 0, 0, ' ', 'L', F, 'U', ' ', 'D', 'R', 'A'},
        {0, 9, 9, 9, 0, 0, 0, 0, 127, 128, 200, 33, 32, F, 0, 1},
        {0, 0, 8, 0, 0, 0, 0, 0, F, F, F, 'l', 'o', 'w', F, F},
        {1, 0, 7, 9, 9, 9, 9, 9, F, F, F, 'Q', F, F, F, F},
    };
    auto& m = radio.memory();
    std::size_t at = 0x3000;
    for (const auto& r : records)
        for (int b : r)
            m[at++] = static_cast<std::uint8_t>(b);
    std::fill_n(m.begin() + 0x30C0, 64, 0xFF);
    const std::vector<int> limits = {F, F, F, 1, 7, 4, 4, 0, 0, 4, 7, 9, 0x11, 0x22, 0x33, 0x44};
    std::copy(limits.begin(), limits.end(), m.begin() + 0x3F80);
}

TEST_F(FmWindowSystem, ReadLookEverywhereWriteWithoutAnEditLeavesTheRadioAsItWas) {
    plantRadioFm(radio);
    const emulator::Memory before = radio.memory();
    readByMouse();
    EXPECT_EQ(cells(1), (std::vector<QString>{"93.50000", "BBCR4"}));
    EXPECT_EQ(cells(4), (std::vector<QString>{"88.00000", "X4"}));
    EXPECT_EQ(cells(5), (std::vector<QString>{"", ""}));
    EXPECT_EQ(cells(13), (std::vector<QString>{"", ""}));
    EXPECT_EQ(limits(), (std::vector<QString>{"", "174.00000", "400.00000", "479.00000"}));

    // Every cell opened and left, the grid scrolled on the way; every band-limit box entered and
    // left with the keyboard; another window and back.
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 2; ++c) {
            click(r, c);
            ASSERT_TRUE(text->isVisible()) << r << "," << c;
        }
    QTest::mouseClick(w->Text_pvfo1_A, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w->Text_pvfo1_A);
    for (int k = 0; k < 3; ++k)
        tab();
    awayAndBack();
    click(1, 2); // an editor open over a cell when Write is pressed
    EXPECT_TRUE(prompts.shown().empty()) << "a check ran on what the radio gave";

    writeByMouse();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    for (std::size_t a = 0; a < before.size(); ++a)
        ASSERT_EQ(radio.memory()[a], before[a]) << "radio address " << a;
    EXPECT_EQ(cells(1), (std::vector<QString>{"93.50000", "BBCR4"}));
}

// Every grid cell and band-limit box is bound to its own field: a read fills each with data, and
// one the user changes is stored at once into its own bytes of what a write sends, no others.
TEST_F(FmWindowSystem, EveryFieldIsBoundFilledByAReadAndStoredWhenChanged) {
    const std::vector<QWidget*> bound = w->boundControls();
    EXPECT_TRUE(everyControlBound(*w, bound,
                                  {"Text_Edit", "Combo_edit", "Text_pvfo1_FM", "Text_pvfo2_FM"}));
    // Before a read every field shows what the window holds, the boxes the program's bands.
    EXPECT_TRUE(allHoldData(bound));

    // A station on every channel, so that every name cell has a channel to name, and limits
    // that leave room for 155 and 156 in every box.
    for (int n = 1; n <= 16; ++n)
        putRadio(0x3000 + 16 * (n - 1),
                 {0, 9, n / 10, n % 10, 0, 0, 0, 0, F, F, F, 'S', 'A' + n - 1, F, F, F});
    putRadio(0x3F80, {1, 4, 0, 1, 7, 0, 1, 5, 0, 1, 6, 0, 0x11, 0x22, 0x33, 0x44});
    readByMouse();
    EXPECT_TRUE(allHoldData(bound));
    // Untouched, a write sends the bytes the radio holds.
    const fm::FmStage read = w->stage();
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(read(r, c),
                      radio.memory()[std::size_t((r < 16 ? 0x3000 + 16 * r : 0x3F80) + c)])
                << "row " << r << " byte " << c;

    // The bytes that differ from the read's, as (row, byte) pairs.
    auto changedBytes = [&] {
        std::set<std::pair<int, int>> out;
        for (int r = 0; r <= 16; ++r)
            for (int c = 0; c < 16; ++c)
                if (w->stage()(r, c) != read(r, c))
                    out.insert({r, c});
        return out;
    };
    // Every changed byte lies in row `row`, bytes `from` to `to` - 1, and there is one.
    auto within = [](const std::set<std::pair<int, int>>& bytes, int row, int from, int to) {
        return !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [&](const auto& b) {
            return b.first == row && b.second >= from && b.second < to;
        });
    };
    auto other = [](const QString& shown, const QString& a, const QString& b) {
        return shown == a ? b : a;
    };
    for (int r = 1; r <= 16; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        readByMouse();
        click(r, 1);
        QTest::keyClicks(text, other(grid->TextMatrix(r, 1), "88.00000", "88.10000"));
        click(r, 2);
        EXPECT_TRUE(within(changedBytes(), r - 1, 0, 8)) << "the frequency";
        readByMouse();
        click(r, 2);
        QTest::keyClicks(text, other(grid->TextMatrix(r, 2), "FM", "AM"));
        click(r, 1);
        EXPECT_TRUE(within(changedBytes(), r - 1, 8, 16)) << "the name";
    }
    TextBox* const boxes[] = {w->Text_pvfo1_A, w->Text_pvfo2_A, w->Text_pvfo1_B, w->Text_pvfo2_B};
    for (int b = 0; b < 4; ++b) {
        TextBox* box = boxes[b];
        SCOPED_TRACE(box->objectName().toStdString());
        readByMouse();
        typeOver(box, other(box->Text(), "155.00000", "156.00000"));
        tab();
        EXPECT_TRUE(within(changedBytes(), 16, 3 * b, 3 * b + 3));
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// Edits that depend on each other, one after the other, then a write: a fresh window reading the
// radio shows exactly what the edited window showed. The records that change, worked out by hand.
TEST_F(FmWindowSystem, AFreshReadShowsWhatTheEditedWindowShowed) {
    plantRadioFm(radio);
    readByMouse();
    // Types into a cell, or empties it, and leaves it for the other cell of its row.
    auto enter = [this](int r, int c, const QString& keys) {
        click(r, c);
        if (keys.isEmpty())
            QTest::keyClick(text, Qt::Key_Backspace);
        else
            QTest::keyClicks(text, keys);
        click(r, c == 1 ? 2 : 1);
    };
    // Channel 1 (BBC R4): a name, the channel deleted, made again, named again.
    enter(1, 2, "news");
    enter(1, 1, "");
    enter(1, 1, "95.5");
    enter(1, 2, "talk");
    // Channel 3: another frequency under its left-aligned name.
    enter(3, 1, "101.1");
    // Channel 4 (stray bytes behind its name): deleted, a name for no channel, made again.
    enter(4, 1, "");
    enter(4, 2, "ghost");
    enter(4, 1, "88.8");
    // Channel 8, a deleted channel that kept its name; channel 13, an erased record.
    enter(8, 1, "90");
    enter(13, 1, "104");
    enter(13, 2, "rock");
    // Band A's erased lower limit typed; band A's upper refused and put back; band B's upper.
    typeOver(w->Text_pvfo1_A, "150");
    tab();
    typeOver(w->Text_pvfo2_A, "200");
    tab();
    typeOver(w->Text_pvfo2_B, "450");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Over the range of A band upper limit frequency ."});
    prompts.clear();

    std::vector<std::vector<QString>> shown;
    for (int r = 1; r <= 16; ++r)
        shown.push_back(cells(r));
    const std::vector<QString> limitsShown = limits();
    EXPECT_EQ(shown[0], (std::vector<QString>{"95.50000", "TALK"}));
    EXPECT_EQ(shown[3], (std::vector<QString>{"88.80000", ""}));
    EXPECT_EQ(limitsShown,
              (std::vector<QString>{"150.00000", "174.00000", "400.00000", "450.00000"}));
    writeByMouse();
    ASSERT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    const auto& m = radio.memory();
    auto radioRow = [&m](int address) {
        return std::vector<int>(m.begin() + address, m.begin() + address + 16);
    };
    EXPECT_EQ(radioRow(0x3000),
              (std::vector<int>{0, 9, 5, 5, 0, 0, 0, 0, F, F, 'T', 'A', 'L', 'K', F, F}));
    EXPECT_EQ(radioRow(0x3020),
              (std::vector<int>{1, 0, 1, 1, 0, 0, 0, 0, 'A', 'B', F, F, F, F, F, F}));
    EXPECT_EQ(radioRow(0x3030), (std::vector<int>{0, 8, 8, 8, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
    EXPECT_EQ(radioRow(0x3070), (std::vector<int>{0, 9, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}));
    EXPECT_EQ(radioRow(0x30C0),
              (std::vector<int>{1, 0, 4, 0, 0, 0, 0, 0, F, F, 'R', 'O', 'C', 'K', F, F}));
    EXPECT_EQ(radioRow(0x3F80),
              (std::vector<int>{1, 5, 0, 1, 7, 4, 4, 0, 0, 4, 5, 0, 0x11, 0x22, 0x33, 0x44}));

    prompts.clear();
    reopen();
    ASSERT_TRUE(showActive(*main));
    readByMouse();
    for (int r = 1; r <= 16; ++r)
        EXPECT_EQ(cells(r), shown[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_EQ(limits(), limitsShown);
}

// One control changed as the user changes it: only its field's bytes change, as the record
// layout places them (worked out by hand).
TEST_F(FmWindowSystem, OneControlChangedWritesOnlyItsOwnBytes) {
    const struct {
        const char* name;
        std::function<void(FmWindowSystem&)> change;
        int address; // the first byte that changes
        std::vector<int> bytes;
    } cases[] = {
        // The blank goes, as a read would drop it: three letters, placed from byte 10.
        {"a name with a blank typed over BBC R4",
         [](FmWindowSystem& t) {
             t.click(1, 2);
             QTest::keyClicks(t.text, "fm 1");
             t.click(5, 1); // leaving the cell commits it
         },
         0x3008,
         {F, F, 'F', 'M', '1', F, F, F}},
        {"a frequency typed for a channel with a left-aligned name",
         [](FmWindowSystem& t) {
             t.click(3, 1);
             QTest::keyClicks(t.text, "101.1");
             t.click(5, 1);
         },
         0x3020,
         {1, 0, 1, 1, 0, 0, 0, 0}},
        {"a UHF band B lower limit of 410",
         [](FmWindowSystem& t) {
             typeOver(t.w->Text_pvfo1_B, "410");
             tab();
         },
         0x3F86,
         {4, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plantRadioFm(radio);
        reopen();
        ASSERT_TRUE(showActive(*main));
        prompts.clear();
        readByMouse();
        emulator::Memory expected = radio.memory();
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            expected[static_cast<std::size_t>(c.address) + i] =
                static_cast<std::uint8_t>(c.bytes[i]);

        c.change(*this);
        EXPECT_TRUE(prompts.shown().empty());
        writeByMouse();
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
        for (std::size_t a = 0; a < expected.size(); ++a)
            ASSERT_EQ(radio.memory()[a], expected[a]) << "radio address " << a;
    }
}

TEST_F(FmWindowSystem, AnotherWindowTakingActivationCommitsTheOpenEditor) {
    click(3, 1);
    ASSERT_EQ(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "99.9");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(cells(3), (std::vector<QString>{"99.90000", ""}));
    EXPECT_EQ(w->stage()(2, 1), 9);
    EXPECT_FALSE(text->isVisible());

    // Coming back commits nothing more.
    ASSERT_TRUE(main->host().Unload(forms::Form_type));
    ASSERT_TRUE(showActive(*main));
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(cells(3), (std::vector<QString>{"99.90000", ""}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, ComingBackPutsTheCurrentCellOnTheLastChannelsNumber) {
    click(3, 2);
    ASSERT_EQ(grid->Col(), 2);
    main->proc_setup_Click(); // another child window becomes the active one
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
    auto* area = main->findChild<QMdiArea*>("MDIArea");
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == w; }));
    EXPECT_EQ(grid->Row(), 16);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Text(), "16");

    // From the row's title the keys go on to its cells, the frequency first.
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Row(), 16);
    EXPECT_EQ(grid->Col(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 2);

    // From there a click opens the editor on the cell clicked, also on the row's first cell.
    click(16, 1);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(grid->overlayRow(), 16);
    EXPECT_EQ(grid->overlayCol(), 1);
    EXPECT_EQ(text->Text(), "105.90000");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, ALimitBoxIsCheckedWhenAnotherWindowTakesActivation) {
    typeOver(w->Text_pvfo2_A, "200");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Over the range of A band upper limit frequency ."});
    EXPECT_EQ(w->Text_pvfo2_A->Text(), "174.00000");
    EXPECT_EQ(main->host().activeForm(), dialog);
}

TEST_F(FmWindowSystem, LimitBoxesAreCheckedWhenLeft) {
    const char* const aLow = "Over the range of A band lower limit frequency .";
    const char* const aHigh = "Over the range of A band upper limit frequency .";
    const char* const order = "The lower limit frequency can not bigger than the upper limit .";
    const struct {
        const char* name;
        std::function<TextBox*(frm_FM*)> box;
        const char* typed;
        std::vector<QString> limits; // all four boxes afterwards
        const char* message;
    } cases[] = {
        {"in range",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "150.4",
         {"150.00000", "174.00000", "136.00000", "174.00000"},
         nullptr},
        {"below the band",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "135",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aLow},
        {"above the band",
         [](frm_FM* f) { return f->Text_pvfo2_A; },
         "175",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aHigh},
        {"letters",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "abc",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         aLow},
        {"emptied",
         [](frm_FM* f) { return f->Text_pvfo2_B; },
         "",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         "Over the range of B band upper limit frequency ."},
        // The identification's range is band A's: band B takes any whole MHz of three digits.
        {"a UHF band B",
         [](frm_FM* f) { return f->Text_pvfo2_B; },
         "479",
         {"136.00000", "174.00000", "136.00000", "479.00000"},
         nullptr},
        // A box shows the whole MHz it stores, rounded half to even, and 0 MHz (no limit) as
        // the empty box it stores.
        {"a half MHz",
         [](frm_FM* f) { return f->Text_pvfo1_A; },
         "150.5",
         {"150.00000", "174.00000", "136.00000", "174.00000"},
         nullptr},
        {"band B of 0 MHz",
         [](frm_FM* f) { return f->Text_pvfo1_B; },
         "0.4",
         {"136.00000", "174.00000", "", "174.00000"},
         nullptr},
        {"band B letters",
         [](frm_FM* f) { return f->Text_pvfo1_B; },
         "abc",
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         "Over the range of B band lower limit frequency ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ASSERT_TRUE(showActive(*main));
        prompts.clear();
        TextBox* box = c.box(w);
        typeOver(box, c.typed);
        if (QString(c.typed).isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        tab();
        EXPECT_EQ(limits(), c.limits);
        EXPECT_EQ(promptTexts(),
                  c.message ? std::vector<QString>{c.message} : std::vector<QString>{});
    }

    // A lower limit above the upper one goes back to the band's own lower limit.
    prompts.clear();
    typeOver(w->Text_pvfo2_A, "150");
    tab();
    typeOver(w->Text_pvfo1_A, "160");
    tab();
    EXPECT_EQ(limits(), (std::vector<QString>{"136.00000", "150.00000", "136.00000", "174.00000"}));
    EXPECT_EQ(promptTexts(), std::vector<QString>{order});
}

TEST_F(FmWindowSystem, ARadiosLimitLeftAsItWasStaysWhateverTheIdentificationSays) {
    // The identification's one range, 136-174, would refuse band B's 400 and 479.
    radio.faults.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB};
    putRadio(0x3F80, {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9});
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    prompts.clear();
    const std::vector<QString> read = {"136.00000", "174.00000", "400.00000", "479.00000"};
    ASSERT_EQ(limits(), read);

    // Through both band B boxes with the keyboard, then into one and away to another window.
    QTest::mouseClick(w->Text_pvfo1_B, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w->Text_pvfo1_B);
    tab();
    ASSERT_EQ(QApplication::focusWidget(), w->Text_pvfo2_B);
    tab();
    QTest::mouseClick(w->Text_pvfo1_B, Qt::LeftButton);
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(limits(), read);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowSystem, TooLongALimitIsToldAndKeepsTheFocus) {
    typeOver(w->Text_pvfo1_B, "136.000001");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"The availability range of  B band frequency is "
                                                  "from  136.00000MHZ to 174.00000MHZ   "});
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo1_B);
    EXPECT_EQ(w->Text_pvfo1_B->Text(), "136.000001");
    tab();
    EXPECT_EQ(w->Text_pvfo1_B->Text(), "136.00000");
}

TEST_F(FmWindowSystem, WriteFromALimitBoxChecksTheBoxFirst) {
    putRadio(0x3F80, {1, 3, 6, 1, 7, 0, 4, 0, 0, 4, 7, 9});
    readByMouse();
    typeOver(w->Text_pvfo2_A, "200");
    // The check's message takes the click: the user sees the limit it puts back, and nothing
    // is written yet.
    writeByMouse();
    EXPECT_EQ(promptTexts(),
              (std::vector<QString>{"Over the range of A band upper limit frequency ."}));
    EXPECT_EQ(w->Text_pvfo2_A->Text(), "174.00000");
    const auto& m = radio.memory();
    EXPECT_EQ(std::vector<int>(m.begin() + 0x3F80, m.begin() + 0x3F8C),
              (std::vector<int>{1, 3, 6, 1, 7, 0, 4, 0, 0, 4, 7, 9}));
    prompts.clear();
    writeByMouse();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    EXPECT_EQ(std::vector<int>(m.begin() + 0x3F80, m.begin() + 0x3F8C),
              (std::vector<int>{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9}));
}

} // namespace
} // namespace zepha::test
