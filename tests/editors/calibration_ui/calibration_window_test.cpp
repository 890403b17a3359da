/*
 * Exercises the calibration window's editing with no transfer: how it opens, its four pages and
 * their titles, how boxes and lists turn user input into bytes and bits of the shared 16×16 block,
 * and what they show for any stored byte without writing it back. A range test falls back to the
 * default block on values above 255 or on letters, Default restores the whole block, and Close
 * also closes the file dialogs. The last tests check each page's layout order and save screenshots
 * of every page in both languages. clickTab and retype drive the tab strip and boxes as a user
 * would, and setCodes writes character codes into a row.
 */
#include "calibration_window_fixture.h"

#include "link/file_dialog.h"
#include "support/bound_controls.h"
#include "support/control_lines.h"
#include "support/text_fit.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <string>

namespace zepha::test {
namespace {

class CalibrationWindow : public CalibrationWindowTest {
protected:
    // Clicks the centre of the tab with this index, as a user would.
    static void clickTab(frm_Adj_Txp* w, int index) {
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(index).center());
    }
    // Empties the box, then types the text key by key.
    static void retype(TextBox* box, const char* text) {
        // Selecting and then deleting leaves the box empty, which already stores 0, before the
        // keys are typed.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromUtf8(text));
    }
    // Stores each character's code from column first on; the unsigned char cast keeps codes above
    // 127 from turning negative.
    void setCodes(int r, int first, const char* text) {
        for (int i = 0; text[i] != 0; ++i)
            state->Adj_Data(r, first + i) = static_cast<Int16>(static_cast<unsigned char>(text[i]));
    }
};

TEST_F(CalibrationWindow, OpensOnTheHighPowerPageAndChangesNoByte) {
    // The points past each band's top hold what they hold; the window shows them disabled.
    state->Adj_Data(0, 14) = 77;
    state->Adj_Data(1, 13) = 88;
    state->Adj_Data(1, 14) = 99;
    state->Adj_Data(2, 14) = 66;
    state->Adj_Data(3, 13) = 44;
    const AdjTable expected = state->Adj_Data;

    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    // Opening the window must not write any byte.
    EXPECT_EQ(state->Adj_Data, expected);
    EXPECT_EQ(w->Caption(), "发射功率调整（高功率）");
    EXPECT_EQ(w->Frame_Frame->Caption(), "发射功率调整（高功率）");
    EXPECT_EQ(w->Adj_Page(), adj::Page::High_Power);
    ASSERT_EQ(w->TabStrip1->Count(), 4);
    EXPECT_EQ(w->TabStrip1->Caption(2), "发射功率（低）");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    for (QWidget* shown :
         {static_cast<QWidget*>(w->Frame_B0[0]), static_cast<QWidget*>(w->Text2[3])})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget* hidden : {w->Frame_B0[2], w->Frame_dev[0], w->Frame_Other})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();

    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(w->Label1[k]->Caption(), QString::number(130 + 4 * k) + "MHZ");
    EXPECT_EQ(w->Label1[13]->Caption(), "180MHZ");
    EXPECT_EQ(w->Label1[14]->Caption(), "");
    EXPECT_FALSE(w->Text1[14]->isEnabled());
    EXPECT_EQ(w->Text1[14]->Text(), "77");
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(w->Label2[k]->Caption(), QString::number(400 + 10 * k) + "MHZ");
    EXPECT_FALSE(w->Text2[13]->isEnabled());
    EXPECT_FALSE(w->Text2[14]->isEnabled());
    EXPECT_EQ(w->Text2[14]->Text(), "99");
    EXPECT_TRUE(w->Text2[12]->isEnabled());
    EXPECT_EQ(w->Text1[12]->Text(), "118");
    EXPECT_EQ(w->Text2[8]->Text(), "119");

    // The low-power page shows rows 2 and 3 as they are, the unused points included.
    clickTab(w, 1);
    // The same Text1 and Text2 boxes now show rows 2 and 3.
    EXPECT_EQ(w->Adj_Page(), adj::Page::Low_Power);
    EXPECT_EQ(w->Caption(), "发射功率调整（低功率）");
    EXPECT_EQ(w->Text1[14]->Text(), "66");
    EXPECT_EQ(w->Text2[13]->Text(), "44");
    EXPECT_EQ(state->Adj_Data, expected);

    // Opening it again leaves the open window as it is.
    clickTab(w, 3);
    // open() returns the window that is already open, and it stays on the range page.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(state->Adj_Data, expected);
    EXPECT_EQ(w->Adj_Page(), adj::Page::Range);
    EXPECT_EQ(w->Caption(), "频率范围");
}

TEST_F(CalibrationWindow, PowerAndThresholdBoxesStoreEachKeystroke) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        int tab;
        TextBox* box;
        int row, col;
    } cases[] = {
        {0, w->Text1[3], 0, 3}, {0, w->Text2[12], 1, 12}, {1, w->Text1[0], 2, 0},
        {1, w->Text2[5], 3, 5}, {2, w->Text3[2], 10, 2},  {2, w->Text4[9], 11, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        clickTab(w, c.tab);
        prompts.clear();
        // The default for this cell, which the box falls back to when a value is refused.
        const Int16 fallback = state->Adj_Def(c.row, c.col);
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Backspace);
        // Right after the backspace the box is empty, and an empty box stores 0.
        EXPECT_EQ(state->Adj_Data(c.row, c.col), 0) << "an empty box stores 0";
        QTest::keyClick(c.box, '2');
        EXPECT_EQ(state->Adj_Data(c.row, c.col), 2);
        QTest::keyClick(c.box, '5');
        // Each keystroke stores at once: "2" gives 2, then "25" gives 25.
        EXPECT_EQ(state->Adj_Data(c.row, c.col), 25);
        EXPECT_TRUE(prompts.shown().empty());
        // "256" is above 255, so the value is refused.
        QTest::keyClick(c.box, '6');
        // Above 255: the message, and the default value in the box and in the block.
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{Range_Message, "操作提示", PromptIcon::Information}}));
        EXPECT_EQ(c.box->Text(), QString::number(fallback));
        EXPECT_EQ(state->Adj_Data(c.row, c.col), fallback);

        // A letter, also while the interface is English: the same Chinese message.
        c.box->setText("7");
        prompts.clear();
        // "7x" is not a number, so it gets the same refusal as a value out of range.
        QTest::keyClick(c.box, 'x');
        EXPECT_EQ(promptTexts(), std::vector<QString>{Range_Message});
        EXPECT_EQ(c.box->Text(), QString::number(fallback));
        EXPECT_EQ(state->Adj_Data(c.row, c.col), fallback);
    }
}

TEST_F(CalibrationWindow, ListsStoreOnlyTheirBitsAndTakeNoTyping) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    clickTab(w, 2);
    ASSERT_EQ(w->Adj_Page(), adj::Page::Squelch);
    // 0xC4 sets bits 7, 6 and 2, and each list below changes only its own bits.
    state->Adj_Data(10, 15) = 0xC4; // bits 6 and 2 are carried

    ASSERT_EQ(w->Combo_V_lpf[0]->Text(), "OFF");
    QTest::keyClick(w->Combo_V_lpf[0], Qt::Key_Down);
    EXPECT_EQ(w->Combo_V_lpf[0]->Text(), "ON");
    // The low-pass list sets its mask 0x30: 0xC4 | 0x30 = 0xF4.
    EXPECT_EQ(state->Adj_Data(10, 15), 0xF4);
    QTest::keyClick(w->Combo_Pre[0], Qt::Key_Down);
    // The pre-emphasis list sets bit 0x08: 0xF4 | 0x08 = 0xFC.
    EXPECT_EQ(state->Adj_Data(10, 15), 0xFC);
    QTest::keyClick(w->Combo_CTDCS_CKBW[0], Qt::Key_Down); // 5 -> 6: byte 14 = 3, bit 7 clear
    EXPECT_EQ(w->Combo_CTDCS_CKBW[0]->Text(), " 6");
    // 0xFC with bit 7 cleared is 0x7C.
    EXPECT_EQ(row(10, 14, 2), (std::vector<int>{3, 0x7C}));

    // The fine volume leaves the coarse one alone.
    QTest::keyClick(w->Combo_RX_VL[1], Qt::Key_Up);
    EXPECT_EQ(state->Adj_Data(11, 13), 0xFE);
    QTest::keyClick(w->Combo_SQL_UX[9], Qt::Key_Down);
    EXPECT_EQ(state->Adj_Data(13, 9), 1);
    QTest::keyClick(w->Combo_dev_voice[1], Qt::Key_Down);
    EXPECT_EQ(state->Adj_Data(11, 10), 41);

    // Typing picks nothing.
    const AdjTable before = state->Adj_Data;
    // Typed keys select no item, whether digits or letters, so the block stays as it was.
    for (ComboBox* c : {w->Combo_dev_voice[0], w->Combo_SQL_VX[0], w->Combo_V_hpf[1]})
        QTest::keyClicks(c, "1O7");
    EXPECT_EQ(state->Adj_Data, before);
    EXPECT_EQ(w->Combo_dev_voice[0]->Text(), " 60");
}

TEST_F(CalibrationWindow, SquelchPageShowsWithoutStoring) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    state->Adj_Data(10, 15) = 0x01; // one high-pass bit
    state->Adj_Data(10, 14) = 3;
    state->Adj_Data(11, 15) = 0x9E; // one bit of each filter, emphasis, bits 2 and 7
    state->Adj_Data(12, 3) = 9;     // no opening value 9
    state->Adj_Data(10, 10) = 200;  // no deviation 200
    state->Adj_Data(11, 11) = 33;
    state->Adj_Data(11, 14) = 200; // no detection bandwidth 400
    const AdjTable before = state->Adj_Data;
    // This only shows the page; the comparison at the end of the test proves that showing it
    // stored nothing.
    clickTab(w, 2);

    EXPECT_EQ(w->Caption(), "静噪、调制等参数编辑");
    EXPECT_EQ(w->Frame_Frame->Caption(), "静噪调制");
    EXPECT_EQ(w->Frame_B0[2]->Caption(), "V 段静噪等级打开值");
    EXPECT_TRUE(w->Frame_B0[3]->Visible());
    EXPECT_FALSE(w->Frame_B0[0]->Visible());
    EXPECT_EQ(w->Label4[9]->Caption(), "9");
    EXPECT_FALSE(w->Label3[10]->Visible());
    EXPECT_FALSE(w->Text4[14]->Visible());

    // High-pass shows ON when either of its bits (0x03) is set: 0x01 for set 0, and the 0x02 of
    // 0x9E for set 1, whose 0x10 and 0x08 turn on low-pass and emphasis.
    EXPECT_EQ(w->Combo_V_hpf[0]->Text(), "ON");
    EXPECT_EQ(w->Combo_V_lpf[0]->Text(), "OFF");
    EXPECT_EQ(w->Combo_V_hpf[1]->Text(), "ON");
    EXPECT_EQ(w->Combo_V_lpf[1]->Text(), "ON");
    EXPECT_EQ(w->Combo_Pre[1]->Text(), "ON");
    // (10,14) = 3 with bit 7 of (10,15) clear is item 3·2 + 0 = 6, shown as " 6".
    EXPECT_EQ(w->Combo_CTDCS_CKBW[0]->Text(), " 6");
    EXPECT_EQ(w->Text3[1]->Text(), "37");
    EXPECT_EQ(w->Text4[9]->Text(), "43");
    EXPECT_EQ(w->Combo_SQL_VX[4]->Text(), "2");
    // Every opening-value list of both bands offers 0 to 7.
    const QStringList opening = {"0", "1", "2", "3", "4", "5", "6", "7"};
    for (int k = 0; k < 10; ++k)
        for (ComboBox* list : {w->Combo_SQL_VX[k], w->Combo_SQL_UX[k]}) {
            QStringList items;
            for (int i = 0; i < list->ListCount(); ++i)
                items << list->List(i);
            EXPECT_EQ(items, opening) << list->objectName().toStdString();
        }
    // Values no item shows are shown as nothing and kept.
    EXPECT_EQ(w->Combo_SQL_VX[3]->Text(), "");
    EXPECT_EQ(w->Combo_dev_voice[0]->Text(), "");
    EXPECT_EQ(w->Combo_CTDCS_CKBW[1]->Text(), "");
    // The hidden lists of set 1 show their bytes too.
    EXPECT_FALSE(w->Combo_dev_ctcss[1]->Visible());
    EXPECT_EQ(w->Combo_dev_ctcss[1]->Text(), " 33");
    // Shown, and back to the power pages and here again: every byte as it was, single filter
    // bits included.
    clickTab(w, 0);
    clickTab(w, 2);
    // The power pages and the squelch page shown again leave every byte as set, single filter bits
    // included.
    EXPECT_EQ(state->Adj_Data, before);
}

TEST_F(CalibrationWindow, RangePageShowsLimitsAndTheMessageWithoutStoring) {
    setCodes(14, 0, "ABC   "); // left-aligned
    setCodes(15, 0, "V1-02 ");
    state->Adj_Data(13, 10) = 0;
    state->Adj_Data(12, 13) = 2; // an upper VHF limit of 200, outside the band
    state->Adj_Data(12, 14) = 0;
    state->Adj_Data(13, 11) = 4; // a units nibble of 12
    state->Adj_Data(13, 12) = 0x0C;
    state->Adj_Data(12, 10) = 7; // neither allowed nor refused
    const AdjTable before = state->Adj_Data;
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    clickTab(w, 3);

    EXPECT_FALSE(w->Frame_Frame->Visible());
    EXPECT_TRUE(w->Frame_Other->Visible());
    EXPECT_EQ(w->Text_Freq_L[0]->Text(), "136");
    // A limit is a hundreds byte followed by a tens/units byte: 2 then 0x00 gives "200".
    EXPECT_EQ(w->Text_Freq_H[0]->Text(), "200");
    // 4 then 0x0C gives hundreds "4", tens nibble "0" and units nibble "12", so "4012".
    EXPECT_EQ(w->Text_Freq_L[1]->Text(), "4012");
    EXPECT_EQ(w->Text_Freq_H[1]->Text(), "479");
    // Permission byte 7 shows as check value 2, and that box is disabled.
    EXPECT_EQ(w->Check_Tx[0]->Value(), 2);
    EXPECT_EQ(w->Check_Tx[1]->Value(), 0);
    EXPECT_FALSE(w->Check_Tx[0]->isEnabled());
    EXPECT_EQ(w->Text_PON_MSG_U->Text(), "ABC ");
    EXPECT_EQ(w->Text_PON_MSG_D->Text(), "TNW630");
    EXPECT_EQ(w->Label_version->Caption(), "V1-02 ");
    EXPECT_EQ(state->Adj_Data, before) << "the line stays left-aligned, the limits as they are";

    // Typed lines are stored centred: an inner blank stays, a ninth key finds the line full.
    retype(w->Text_PON_MSG_U, "D");
    // One typed key is centred in six cells: two blanks, 68, then three blanks.
    EXPECT_EQ(row(14, 0, 6), (std::vector<int>{32, 32, 68, 32, 32, 32}));
    retype(w->Text_PON_MSG_D, "a b");
    // Letters are stored in upper case (65, 66) with the inner blank kept, one blank before and
    // two after.
    EXPECT_EQ(row(14, 6, 6), (std::vector<int>{32, 65, 32, 66, 32, 32}));
    retype(w->Text_PON_MSG_D, "ABCDEFGH");
    // Keys after the sixth are dropped.
    EXPECT_EQ(w->Text_PON_MSG_D->Text(), "ABCDEF");
    EXPECT_EQ(row(14, 6, 6), (std::vector<int>{65, 66, 67, 68, 69, 70}));
    // Columns 12..15 of row 14 stay 0.
    EXPECT_EQ(row(14, 12, 4), (std::vector<int>{0, 0, 0, 0}));

    // Back from this page, the squelch page shows its frames again.
    clickTab(w, 2);
    // Leaving the range page shows Frame_Frame and the deviation frames again.
    EXPECT_TRUE(w->Frame_Frame->Visible());
    EXPECT_TRUE(w->Frame_dev[1]->Visible());
    EXPECT_FALSE(w->Frame_Other->Visible());
}

// A user's change of each control the user can change, from the same block each time, and the
// bits it gives its field, as the block's layout places them: rows 0..3 the power points (high
// VHF, high UHF, low VHF, low UHF), rows 10/11 the thresholds (0..9), deviations (10..12), rx
// levels (13, two nibbles) and bandwidth (14 and bit 7 of 15) and filter bits (15), rows 12/13
// the opening values (0..9) and limits (11-12, 13-14), row 14 the message lines (0..5, 6..11).
TEST_F(CalibrationWindow, EveryControlIsBoundAndStoresIntoItsOwnBits) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    QStringList unused; // levels 10..14 of the squelch frames do not exist
    for (int k = 10; k < 15; ++k)
        unused << QStringLiteral("Text3(%1)").arg(k) << QStringLiteral("Text4(%1)").arg(k);
    // Every control must be bound, apart from the ten level names listed as unused.
    EXPECT_TRUE(everyControlBound(*w, w->boundControls(), unused));

    // The bits a change must set: the mask within cell (row, col) and the value those bits must
    // then hold.
    struct Bits {
        int row, col, mask, value;
    };
    struct Change {
        QWidget* control;
        int tab;
        std::function<std::vector<Bits>()> change; // changes the control, gives the bits wanted
    };
    std::vector<Change> changes;
    // Types "123" into the box and expects the whole byte to become 123.
    auto number = [](TextBox* box, int row, int col) {
        return [box, row, col] {
            retype(box, "123");
            return std::vector<Bits>{{row, col, 0xFF, 123}};
        };
    };
    // Tab t and band b write row 2t + b; for example, the UHF boxes on tab 1 write row 3.
    for (int tab : {0, 1})
        for (int band : {0, 1})
            for (int k = 0; k < 15; ++k) {
                TextBox* box = (band == 0 ? w->Text1 : w->Text2)[static_cast<std::size_t>(k)];
                changes.push_back({box, tab, number(box, 2 * tab + band, k)});
            }
    for (int band : {0, 1})
        for (int k = 0; k < 10; ++k) {
            const auto i = static_cast<std::size_t>(k);
            TextBox* box = (band == 0 ? w->Text3 : w->Text4)[i];
            changes.push_back({box, 2, number(box, 10 + band, k)});
            ComboBox* list = (band == 0 ? w->Combo_SQL_VX : w->Combo_SQL_UX)[i];
            changes.push_back({list, 2, [list, band, k] {
                                   // Picks item 5, or item 6 if 5 is already selected, so the byte
                                   // always changes.
                                   const int item = list->ListIndex() == 5 ? 6 : 5;
                                   list->setListIndex(item);
                                   return std::vector<Bits>{{12 + band, k, 0xFF, item}};
                               }});
        }
    // A list of audio set `set`: another item, and its bits from the item.
    auto pick = [](ComboBox* list, std::function<std::vector<Bits>(int)> bits) {
        // Two-item lists toggle, with no selection (-1) counted as 0; longer lists go to item 3,
        // or to 4 if 3 is selected.
        return [list, bits] {
            const int item = list->ListCount() == 2   ? 1 - std::max(list->ListIndex(), 0)
                             : list->ListIndex() == 3 ? 4
                                                      : 3;
            list->setListIndex(item);
            return bits(item);
        };
    };
    for (int set : {0, 1}) {
        const auto i = static_cast<std::size_t>(set);
        const int row = 10 + set;
        auto whole = [row](int col) {
            return [row, col](int item) { return std::vector<Bits>{{row, col, 0xFF, item}}; };
        };
        auto flag = [row](int mask) {
            return [row, mask](int item) {
                // Item 1 sets every bit of the mask and item 0 clears them.
                return std::vector<Bits>{{row, 15, mask, item == 1 ? mask : 0}};
            };
        };
        const std::pair<ComboBox*, std::function<std::vector<Bits>(int)>> lists[] = {
            {w->Combo_dev_voice[i], whole(10)},
            {w->Combo_dev_ctcss[i], whole(11)},
            {w->Combo_dev_dcs[i], whole(12)},
            {w->Combo_RX_VH[i],
             [row](int item) {
                 // The coarse volume goes into the upper nibble; for example, item 3 gives 0x30.
                 return std::vector<Bits>{{row, 13, 0xF0, item << 4}};
             }},
            {w->Combo_RX_VL[i],
             [row](int item) {
                 return std::vector<Bits>{{row, 13, 0x0F, item}};
             }},
            {w->Combo_CTDCS_CKBW[i],
             [row](int item) {
                 // Item 4 gives byte 14 = 2 with bit 7 clear; item 3 gives 1 with 0x80 set.
                 return std::vector<Bits>{{row, 14, 0xFF, item / 2},
                                          {row, 15, 0x80, (item % 2) << 7}};
             }},
            {w->Combo_Pre[i], flag(0x08)},
            {w->Combo_V_hpf[i], flag(0x03)},
            {w->Combo_V_lpf[i], flag(0x30)},
        };
        for (const auto& [list, bits] : lists)
            changes.push_back({list, 2, pick(list, bits)});
    }
    const struct {
        TextBox* box;
        const char* typed;
        int row, col, hundreds, tensUnits;
    } limits[] = {{w->Text_Freq_L[0], "150", 12, 11, 0x01, 0x50},
                  {w->Text_Freq_H[0], "170", 12, 13, 0x01, 0x70},
                  {w->Text_Freq_L[1], "450", 13, 11, 0x04, 0x50},
                  {w->Text_Freq_H[1], "500", 13, 13, 0x05, 0x00}};
    for (const auto& l : limits)
        changes.push_back({l.box, 3, [l] {
                               retype(l.box, l.typed);
                               // The limit is stored when the box loses focus, so LostFocus is
                               // called after typing; "450" gives 0x04 and 0x50.
                               l.box->LostFocus();
                               return std::vector<Bits>{{l.row, l.col, 0xFF, l.hundreds},
                                                        {l.row, l.col + 1, 0xFF, l.tensUnits}};
                           }});
    for (auto [box, col] : {std::pair{w->Text_PON_MSG_U, 0}, {w->Text_PON_MSG_D, 6}})
        changes.push_back({box, 3, [box, col] {
                               retype(box, "AB");
                               std::vector<Bits> bits;
                               // "AB" centred in six cells becomes two blanks, A and B, then two
                               // blanks.
                               const int centred[] = {32, 32, 65, 66, 32, 32};
                               for (int i = 0; i < 6; ++i)
                                   bits.push_back({14, col + i, 0xFF, centred[i]});
                               return bits;
                           }});

    const AdjTable start = state->Adj_Data;
    std::vector<QWidget*> changed;
    for (const Change& c : changes) {
        SCOPED_TRACE(testing::Message()
                     << c.control->objectName().toStdString() << " on tab " << c.tab);
        clickTab(w, c.tab);
        // Each change starts from the same block, shown again, so earlier changes cannot leak into
        // it.
        state->Adj_Data = start;
        w->Adj_Show(*state);
        if (!c.control->isEnabled())
            continue; // a point past the band's top: the user cannot change it
        prompts.clear();
        const std::vector<Bits> want = c.change();
        EXPECT_TRUE(prompts.shown().empty());
        EXPECT_TRUE(dynamic_cast<const FillState*>(c.control)->edited());
        changed.push_back(c.control);
        for (int r = 0; r < 16; ++r)
            for (int col = 0; col < 16; ++col) {
                // A cell with no Bits entry gets mask 0, so all of its bits must equal the start.
                int mask = 0, value = 0;
                for (const Bits& b : want)
                    if (b.row == r && b.col == col) {
                        mask = b.mask;
                        value = b.value;
                    }
                const int now = state->Adj_Data(r, col);
                // Bits outside the mask must keep their starting value, and the masked bits must
                // hold the wanted value.
                EXPECT_EQ(now & ~mask & 0xFF, start(r, col) & ~mask & 0xFF) << r << "," << col;
                EXPECT_EQ(now & mask, value) << r << "," << col;
            }
    }
    // Only the points past the tops and the transmit permission, which is shown only, are left.
    QStringList unchanged;
    for (QWidget* control : w->boundControls())
        if (std::find(changed.begin(), changed.end(), control) == changed.end())
            unchanged << control->objectName();
    // These five controls are the only ones left unchanged.
    EXPECT_EQ(unchanged,
              (QStringList{"Text1(14)", "Text2(13)", "Text2(14)", "Check_Tx(0)", "Check_Tx(1)"}));
}

TEST_F(CalibrationWindow, DefaultRestoresTheWholeBlockVersionIncluded) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            state->Adj_Data(r, c) = 9;
    // The bar and label are set up as if mid-read, so the default's reset of them can be checked.
    w->ProgressBar1->setVisible(true);
    w->ProgressBar1->setValue(60);
    w->Label_tr_count->setCaption("Reading 3 Data Block");

    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(row(r),
                  [&] {
                      std::vector<int> v;
                      for (int c = 0; c < 16; ++c)
                          v.push_back(state->Adj_Def(r, c));
                      return v;
                  }())
            << "row " << r;
    // Row 15 is all zeros after Default.
    EXPECT_EQ(row(15), std::vector<int>(16, 0));
    // The disabled point Text1[14] also shows its default value, 120.
    EXPECT_EQ(w->Text1[14]->Text(), "120");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->Value(), 0);
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CalibrationWindow, CloseTakesItsFileDialogsAlong) {
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    // Both file dialogs are left open, so the close must unload them too.
    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(main->host().isLoaded(forms::Form_open_adj));
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_adj));

    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    EXPECT_FALSE(main->host().isLoaded(forms::frm_Adj_Txp));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_adj));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_adj));

    // The block outlives the window.
    state->Adj_Data(0, 5) = 201;
    w = open();
    ASSERT_NE(w, nullptr);
    // A fresh window shows the value stored while no window was open.
    EXPECT_EQ(w->Text1[5]->Text(), "201");
}

// Where each page puts its controls: each line's controls side by side from left to right,
// each line below the one before, every control shown in its frame. A line names its controls;
// a caption after a name ("Label_Pon=开机显示字符") is the text that label shows.
TEST_F(CalibrationWindow, EachPageLaysOutItsLinesInOrder) {
    using Lines = std::vector<QStringList>;
    // The point or level lines of a frame: label, box and, for the levels, the opening value.
    auto pointLines = [](const char* label, const char* box, const char* opening, int count) {
        // Builds the lines "Label(k)" and "Box(k)"; for levels, the label also carries the caption
        // "=k", with the opening-value list third.
        Lines l;
        for (int k = 0; k < count; ++k) {
            QStringList line = {QStringLiteral("%1(%2)").arg(QLatin1String(label)).arg(k),
                                QStringLiteral("%1(%2)").arg(QLatin1String(box)).arg(k)};
            if (opening != nullptr) {
                line[0] += QStringLiteral("=%1").arg(k);
                line << QStringLiteral("%1(%2)").arg(QLatin1String(opening)).arg(k);
            }
            l.push_back(line);
        }
        return l;
    };
    const struct {
        int tab;
        const char* frame;
        Lines lines;
    } pages[] = {
        {0, "Frame_B0(0)", pointLines("Label1", "Text1", nullptr, 15)},
        {1, "Frame_B0(1)", pointLines("Label2", "Text2", nullptr, 15)},
        {2, "Frame_B0(2)", pointLines("Label3", "Text3", "Combo_SQL_VX", 10)},
        {2, "Frame_B0(3)", pointLines("Label4", "Text4", "Combo_SQL_UX", 10)},
        {2,
         "Frame_dev(0)",
         {{"Label_dev_voice(0)=话音调制度", "Combo_dev_voice(0)"},
          {"Label_dev_ctcss(0)=模拟哑音调制度", "Combo_dev_ctcss(0)"},
          {"Label_dev_dcs(0)=数字哑音调制度", "Combo_dev_dcs(0)"},
          {"Label_dev_voice(1)=信令调制度", "Combo_dev_voice(1)"},
          {"Label_Pre(0)=预加重", "Combo_Pre(0)"},
          {"Label_V_hpf(0)=话音高通滤波器", "Combo_V_hpf(0)"},
          {"Label_V_lpf(0)=语音低通滤波器", "Combo_V_lpf(0)"}}},
        {2,
         "Frame_dev(1)",
         {{"Label_Pre(1)=去加重", "Combo_Pre(1)"},
          {"Label_V_hpf(1)=话音高通滤波器", "Combo_V_hpf(1)"},
          {"Label_V_lpf(1)=语音低通滤波器", "Combo_V_lpf(1)"},
          {"Label_CTDCS_CKBW(0)=哑音检测带宽", "Combo_CTDCS_CKBW(0)"},
          {"Label_Wide=宽带输出音量"},
          {"Label_RX_VH(0)=RDA1846音量粗调", "Combo_RX_VH(0)"},
          {"Label_RX_VL(0)=RDA1846音量细调", "Combo_RX_VL(0)"},
          {"Label_Narrow=窄带输出音量"},
          {"Label_RX_VH(1)=RDA1846音量粗调", "Combo_RX_VH(1)"},
          {"Label_RX_VL(1)=RDA1846音量细调", "Combo_RX_VL(1)"}}},
        {3,
         "Frame_Other",
         {{"Label_Band=频段", "Label_Max_Range=最大工作频率范围(MHZ)",
           "Label_Limit_Range=限制工作频率范围(MHZ)", "Label_Tx_Allowed=发射允许 "},
          {"Label_Band(0)=VHF0                     130 - 180  ", "Label_From(0)=从",
           "Text_Freq_L(0)", "Label_To(0)=到", "Text_Freq_H(0)", "Check_Tx(0)"},
          {"Label_Band(1)=UHF0                     400 - 520 ", "Label_From(1)=从",
           "Text_Freq_L(1)", "Label_To(1)=到", "Text_Freq_H(1)", "Check_Tx(1)"},
          {"Label_Pon=开机显示字符", "Text_PON_MSG_U"},
          {"Text_PON_MSG_D"},
          {"Label_Version_Caption=固件版本号", "Label_version"}}},
    };
    frm_Adj_Txp* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.frame);
        clickTab(w, page.tab);
        QTest::qWait(20); // the layout follows the page shown
        const auto* frame = w->findChild<QWidget*>(QString::fromUtf8(page.frame));
        ASSERT_NE(frame, nullptr);
        std::vector<ControlLine> lines;
        for (const QStringList& names : page.lines) {
            ControlLine line;
            for (const QString& entry : names) {
                // The part before "=" is the control's name and the part after it is the caption
                // the label must show.
                const QString name = entry.section(QLatin1Char('='), 0, 0);
                const auto* control = w->findChild<QWidget*>(name);
                ASSERT_NE(control, nullptr) << name.toStdString();
                EXPECT_TRUE(frame->isAncestorOf(control)) << name.toStdString();
                if (entry.contains(QLatin1Char('='))) {
                    const auto* label = qobject_cast<const Label*>(control);
                    ASSERT_NE(label, nullptr) << name.toStdString();
                    EXPECT_EQ(label->Caption(), entry.section(QLatin1Char('='), 1));
                }
                line.push_back(control);
            }
            lines.push_back(line);
        }
        // linesOutOfPlace names the controls that break the order, so an empty list means every
        // line is in place.
        EXPECT_EQ(linesOutOfPlace(*w, lines), std::vector<std::string>{});
    }
    // The buttons in one row below the pages, from left to right.
    const ControlLine buttons = {w->Command_read, w->Command_Write, w->Command_def,
                                 w->Command_save, w->Command_open,  w->Command_close};
    // Frame_Other must lie above the button row.
    EXPECT_EQ(linesOutOfPlace(*w, {{w->Frame_Other}, buttons}), std::vector<std::string>{});
}

// Pictures of every page for people to look at; no control on them is narrower than its text.
TEST_F(CalibrationWindow, GrabEveryPageInBothLanguages) {
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    // The output directory is created if it does not yet exist.
    QDir().mkpath(dir);
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        // The interface stays in Chinese for every remaining page.
        if (chinese)
            main->Language_chn_Click();
        frm_Adj_Txp* w = open();
        ASSERT_NE(w, nullptr);
        for (int tab = 0; tab < 4; ++tab) {
            clickTab(w, tab);
            QTest::qWait(20); // the layout follows the page shown
            // cutTexts is measured within the main window's frame size.
            const std::vector<CutText> cuts = cutTexts(*w, main->frameGeometry().size());
            EXPECT_TRUE(cuts.empty())
                << "page " << tab + 1 << ": " << ::testing::PrintToString(cuts);
            const QPixmap shot = main->grab();
            ASSERT_FALSE(shot.isNull());
            // Each page is saved under a name such as calibration-window-zh-page3.png.
            EXPECT_TRUE(shot.save(QStringLiteral("%1/calibration-window-%2-page%3.png")
                                      .arg(dir, chinese ? "zh" : "en")
                                      .arg(tab + 1)));
        }
        // The window is closed so that the next language opens a fresh one.
        w->Command_close_Click();
    }
}

} // namespace
} // namespace zepha::test
