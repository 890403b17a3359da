// The DTMF editor's window: what it shows, what its controls store, its checks and its buttons.
// Focus moves are stood in for by running LostFocus; the window-system tests move the focus.
#include "dtmf_window_fixture.h"

#include "editors/dtmf/dtmf_default.h"
#include "link/chann_file.h"
#include "link/file_dialog.h"
#include "support/bound_controls.h"

#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

namespace zepha::test {
namespace {

using DtmfWindow = DtmfWindowTest;

std::vector<QString> encodeTexts(const frm_dtmf& w) {
    std::vector<QString> t;
    for (const TextBox* box : w.Text_tx_Encode)
        t.push_back(box->Text());
    return t;
}

std::vector<int> values(std::initializer_list<const CheckBox*> boxes) {
    std::vector<int> v;
    for (const CheckBox* b : boxes)
        v.push_back(b->Value());
    return v;
}

template <std::size_t N> std::vector<int> values(const std::array<CheckBox*, N>& boxes) {
    std::vector<int> v;
    for (const CheckBox* b : boxes)
        v.push_back(b->Value());
    return v;
}

TEST_F(DtmfWindow, OpensFromTheEditMenuOnTheStartUpBlock) {
    const MemImage before = state->Mem_Image;
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(state->Dtmf_Loaded, -1);
    EXPECT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(w->Caption(), "DTMF Encode/Decode ");

    std::vector<QString> groups(15);
    groups[0] = "12345";
    groups[14] = "54321";
    EXPECT_EQ(encodeTexts(*w), groups);
    EXPECT_EQ(w->Label_xh[0]->Caption(), "1");
    EXPECT_EQ(w->Label_xh[14]->Caption(), "15");
    EXPECT_EQ(w->Text_Ani->Text(), "10101");
    EXPECT_EQ(values({w->Check_Ptt_P, w->Check_Ptt_S}), (std::vector<int>{0, 1}));
    EXPECT_EQ(w->Combo_Enc_ys1->Text(), "80");
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), "80");
    EXPECT_EQ(w->Combo_Enc_ys1->ListCount(), 196);
    EXPECT_EQ(w->Combo_Enc_ys1->List(195), "2000");
    EXPECT_EQ(w->Combo_Enc_qh->Text(), "*");
    EXPECT_FALSE(w->Combo_Enc_qh->Enabled());

    // The hidden frames are decoded, but nothing in them can be reached.
    EXPECT_EQ(w->Text_XC->Text(), "101");
    EXPECT_EQ(w->Text_KJ->Text(), "113");
    EXPECT_EQ(w->Text_MID->Text(), "10001");
    EXPECT_EQ(w->Text_SID->Text(), "10002");
    EXPECT_EQ(w->Check_Ctrl_En->Value(), 1);
    EXPECT_EQ(values(w->Check_M), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(values(w->Check_S), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(values({w->Check_RX, w->Check_Tx}), (std::vector<int>{0, 0}));
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w->Frame_Decode, w->Frame_Ctrl, w->Frame_State,
                                         w->Command_read, w->Command_Write, w->ProgressBar1})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    for (QWidget* shown : std::initializer_list<QWidget*>{w->Frame_encode, w->Frame_ANI_Code,
                                                          w->Command_def, w->Command_close})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();

    EXPECT_EQ(state->Mem_Image, before) << "opening stores nothing";
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DtmfWindow, ABlankBlockIsShownTickedAndStaysBlank) {
    fillRows(176, 207, FF);
    const MemImage before = state->Mem_Image;
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(encodeTexts(*w), std::vector<QString>(15));
    EXPECT_EQ(w->Text_Ani->Text(), "");
    EXPECT_EQ(w->Text_XC->Text(), "");
    EXPECT_EQ(values({w->Check_RX, w->Check_Tx, w->Check_Ptt_P, w->Check_Ptt_S, w->Check_Ctrl_En}),
              std::vector<int>(5, 1));
    EXPECT_EQ(values(w->Check_M), std::vector<int>(5, 1));
    EXPECT_EQ(values(w->Check_S), std::vector<int>(5, 1));
    EXPECT_EQ(w->Combo_Enc_ys1->Text(), "2000");
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), "2000");
    EXPECT_EQ(w->Combo_Enc_qh->Text(), "");
    EXPECT_EQ(state->Mem_Image, before) << "the ID control flag and the times as they were";
}

TEST_F(DtmfWindow, GroupCodeIsOnlyShown) {
    const struct {
        int byte;
        const char* shown;
    } cases[] = {{16, "D"}, {12, "#"}, {10, ""}, {200, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        put(203, 4, {c.byte});
        frm_dtmf* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Combo_Enc_qh->Text(), c.shown);
        EXPECT_EQ(state->Mem_Image(203, 4), c.byte) << "showing it stores nothing";
    }
    frm_dtmf* w = open();
    EXPECT_EQ(w->Combo_Enc_qh->findText("D"), -1) << "the list offers no D";
    EXPECT_EQ(w->Combo_Enc_qh->ListCount(), 5);
    QTest::mouseClick(w->Combo_Enc_qh, Qt::LeftButton);
    QTest::keyClick(w->Combo_Enc_qh, Qt::Key_Down);
    EXPECT_EQ(state->Mem_Image(203, 4), 200) << "the disabled list cannot be changed";
}

TEST_F(DtmfWindow, CaptionsFollowTheLanguageAtLoad) {
    main->Language_chn_Click();
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "DTMF 编解码参数编辑");
    EXPECT_EQ(w->Label_dtmf_ontime->Caption(), "发送DTMF码时码持续时间（MS）");
    EXPECT_EQ(w->Frame_ANI_Code->Caption(), "本机 ID 码");
    EXPECT_EQ(w->Check_Ptt_S->Caption(), "PTT松开发送");
    EXPECT_EQ(w->Command_close->Caption(), "关  闭");
    EXPECT_EQ(w->Label_xcjtyyybkj_2->Caption(), "");
    EXPECT_TRUE(w->Label_PID->alignment() & Qt::AlignHCenter);

    main->Language_eng_Click();
    EXPECT_EQ(w->Command_def->Caption(), "默 认") << "an open editor keeps its captions";
    w = open();
    EXPECT_EQ(w->Command_def->Caption(), "Default");
    EXPECT_EQ(w->Label_tx_encode->Caption(), " Code ");
    EXPECT_EQ(w->Label_xcjtyyybkj_1->Caption(), "            Monitor                  Kill      ");
    EXPECT_TRUE(w->Label_SID->alignment() & Qt::AlignRight);
}

// ---- The own-ID box ----

TEST_F(DtmfWindow, OwnIdBoxTakesDigitsAndAFullBoxStartsAfresh) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    TextBox* ani = w->Text_Ani;
    ASSERT_EQ(ani->Text(), "10101");
    const struct {
        const char* keys;
        const char* text;
    } steps[] = {
        {"7", "7"},           // a sixth digit starts the ID afresh
        {"A*#b", "7"},        // only digits
        {"2345", "72345"},    // full
        {"x", ""},            // any other key into a full box leaves it empty
        {"9", "9"},           // a digit starts it
        {"\b", ""},           // Backspace
        {"12345\r", "12345"}, // Enter types nothing: the ID stays
        {"6", "6"},           // a digit into the full box again
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.keys);
        for (const char* k = s.keys; *k != '\0'; ++k) {
            if (*k == '\b')
                QTest::keyClick(ani, Qt::Key_Backspace);
            else if (*k == '\r')
                QTest::keyClick(ani, Qt::Key_Return);
            else
                QTest::keyClicks(ani, QString(QChar(*k)));
        }
        EXPECT_EQ(ani->Text(), s.text);
        EXPECT_EQ(bytes(202, 10, 6), (std::vector<int>{1, 0, 1, 0, 1, 2}))
            << "typing stores nothing: the box's check has not run";
    }
    EXPECT_TRUE(prompts.shown().empty());
    QTest::keyClicks(ani, "78");
    ani->LostFocus();
    EXPECT_EQ(bytes(202, 10, 6), (std::vector<int>{6, 7, 8, FF, FF, 2}));
}

// A key typed over a selection replaces it: the code rules count the text the key leaves, so a
// full box takes a digit where the selection makes room, and starts afresh only where it does
// not. Selections are made with Shift and the arrows, as the user makes them.
TEST_F(DtmfWindow, AKeyTypedOverASelectionReplacesIt) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        TextBox* box;
        const char* text;
        int selectedAtEnd; // characters selected back from the end
        const char* keys;
        const char* after;
    } cases[] = {
        {w->Text_Ani, "12345", 5, "987", "987"},
        {w->Text_Ani, "12345", 2, "6", "1236"},
        {w->Text_Ani, "12345", 2, "67", "12367"},
        {w->Text_Ani, "12345", 2, "678", "8"}, // the third digit finds the box full
        {w->Text_Ani, "12345", 0, "6", "6"},
        {w->Text_Ani, "12345", 1, "x", "12345"}, // refused: the selection stays
        {w->Text_tx_Encode[2], "12345", 5, "*0d", "*0d"},
        {w->Text_tx_Encode[2], "12345", 1, "#", "1234#"},
        {w->Text_tx_Encode[2], "12345", 1, "#6", "6"},
        {w->Text_tx_Encode[2], "12345", 0, "a", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.keys);
        c.box->setText(c.text);
        QTest::keyClick(c.box, Qt::Key_End);
        for (int i = 0; i < c.selectedAtEnd; ++i)
            QTest::keyClick(c.box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClicks(c.box, c.keys);
        EXPECT_EQ(c.box->Text(), c.after);
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DtmfWindow, LeavingTheOwnIdBoxChecksItsCode) {
    const QString Range = " The Group Digits range is 3 - 5 Bits.";
    const QString Max = "Group Digits Max 5 Bits.";
    const QString Chars = "Groupdigits only by 0 to 9 and* # A B C D.";
    const std::vector<int> held = {9, 8, 7, FF, FF}; // "987", the field before each case
    const struct {
        const char* pasted;
        std::vector<Prompt> shown;
        const char* kept;
        std::vector<int> left; // after the check
    } cases[] = {
        {"123", {}, "123", {1, 2, 3, FF, FF}},
        {"12A*#", {}, "12A*#", {1, 2, 13, 11, 12}},
        {"", {}, "", {FF, FF, FF, FF, FF}},
        // Refused: the text stays for the user to mend, and the field keeps what it held.
        {"12", {{Range, "Operate Prompt", PromptIcon::Warning}}, "12", held},
        {"1234567", {{Max, "Operate Prompt\"", PromptIcon::Warning}}, "1234567", held},
        {"12abc", {{Chars, "Operate Prompt\"", PromptIcon::Warning}}, "12abc", held},
        {"1 23", {{Chars, "Operate Prompt\"", PromptIcon::Warning}}, "1 23", held},
    };
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        put(202, 10, {9, 8, 7, FF, FF});
        w->showData();
        ASSERT_EQ(w->Text_Ani->Text(), "987");
        // The box holds the focus when it is left, and gets it back from its check.
        w->Text_Ani->setFocus();
        prompts.clear();
        w->Text_Ani->setText(c.pasted);
        EXPECT_EQ(bytes(202, 10, 5), held) << "nothing is stored before the check";
        w->Text_Ani->LostFocus();
        EXPECT_EQ(prompts.shown(), c.shown);
        EXPECT_EQ(w->Text_Ani->Text(), c.kept);
        EXPECT_EQ(bytes(202, 10, 5), c.left);
        EXPECT_EQ(state->Mem_Image(202, 15), 2) << "a long text stays within its field";
        // A box left with a code shows it as stored, and the next leave has nothing to check;
        // an empty one keeps the focus until a code is entered.
        const bool taken = c.shown.empty() && *c.pasted != '\0';
        EXPECT_EQ(w->Text_Ani->holdsData(), taken);
    }

    main->Language_chn_Click();
    w = open();
    w->Text_Ani->setFocus();
    prompts.clear();
    w->Text_Ani->setText("123456");
    w->Text_Ani->LostFocus();
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"码组位数最大为 5 位 ！", "操作提示", PromptIcon::Warning}}));
}

// ---- Encode boxes ----

TEST_F(DtmfWindow, EncodeBoxStoresWhatItShowsWhenLeft) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    TextBox* box = w->Text_tx_Encode[3];
    box->setFocus(); // the box is left from here, and gets the focus back when it refuses
    put(179, 0, {FF, FF, FF, FF, FF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0});

    // Any key goes in; a sixth starts the code afresh; nothing is stored until the box is left.
    const Row before = row(179);
    QTest::keyClicks(box, "12x45");
    EXPECT_EQ(box->Text(), "12x45");
    QTest::keyClicks(box, "6");
    EXPECT_EQ(box->Text(), "6");
    QTest::keyClicks(box, "a");
    EXPECT_EQ(row(179), before);
    box->LostFocus();
    EXPECT_EQ(box->Text(), "6A");
    EXPECT_EQ(row(179), (Row{6, 13, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}));

    const struct {
        const char* pasted;
        const char* shown;
        std::vector<int> code;
    } stored[] = {
        {"a5", "A5", {13, 5, FF, FF, FF}},
        {"1234567", "12345", {1, 2, 3, 4, 5}},
        {"  *#D  ", "*#D", {11, 12, 16, FF, FF}},
        {"", "", {FF, FF, FF, FF, FF}},
    };
    for (const auto& c : stored) {
        SCOPED_TRACE(c.pasted);
        box->setText(c.pasted);
        box->LostFocus();
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_EQ(bytes(179, 0, 5), c.code);
    }
    EXPECT_TRUE(prompts.shown().empty());

    // A character that is not a DTMF character is refused: nothing is stored, the text stays for
    // the user to put right.
    for (const char* bad : {"1x3", "x12", "1 2"}) {
        SCOPED_TRACE(bad);
        prompts.clear();
        put(179, 0, {4, 4, 4, FF, FF});
        const Row kept = row(179);
        box->setText(bad);
        box->LostFocus();
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{"Groupdigits only by 0 to 9 and* # A B C D.",
                                        "Operate Prompt\"", PromptIcon::Warning}}));
        EXPECT_EQ(row(179), kept);
        EXPECT_EQ(box->Text(), bad);
    }
}

TEST_F(DtmfWindow, LeavingAnEncodeBoxShowsTheWholeBlockAgain) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    put(177, 0, {1, FF, 3, FF, FF}); // another group, changed behind the window
    put(202, 10, {9, FF, 8, 7, FF}); // the own ID, likewise
    w->Text_tx_Encode[0]->LostFocus();
    EXPECT_EQ(w->Text_tx_Encode[1]->Text(), "13");
    EXPECT_EQ(w->Text_Ani->Text(), "987");
    EXPECT_EQ(bytes(177, 0, 5), (std::vector<int>{1, FF, 3, FF, FF})) << "shown, not stored";
    EXPECT_EQ(bytes(202, 10, 5), (std::vector<int>{9, FF, 8, 7, FF}));
}

// ---- Check boxes and lists ----

TEST_F(DtmfWindow, CheckBoxesAndListsStoreAtOnce) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    tick(w->Check_Ptt_P);
    EXPECT_EQ(state->Mem_Image(202, 15), 3);
    tick(w->Check_Ptt_S);
    EXPECT_EQ(state->Mem_Image(202, 15), 1);

    EXPECT_FALSE(w->Combo_Enc_ys1->isEditable()) << "the time lists take no typing";
    for (auto [list, col] : {std::pair{w->Combo_Enc_ys1, 2}, {w->Combo_Enc_ys2, 3}}) {
        list->setCurrentIndex(10);
        emit list->activated(10);
        EXPECT_EQ(state->Mem_Image(203, col), 10);
        EXPECT_EQ(list->Text(), "150");
    }

    // The stores of the hidden boxes, which only code reaches (the display fills them and
    // stores nothing).
    w->Check_RX->setValue(1);
    EXPECT_EQ(state->Mem_Image(200, 15), 1);
    w->Check_M[2]->setValue(0);
    EXPECT_EQ(state->Mem_Image(203, 0), 0x1B);
    w->Check_S[4]->setValue(1);
    EXPECT_EQ(state->Mem_Image(203, 1), 0x13);
    w->Check_Ctrl_En->setValue(0);
    EXPECT_EQ(state->Mem_Image(201, 15), 0);
    std::vector<QWidget*> idControls{w->Text_MID, w->Text_SID};
    idControls.insert(idControls.end(), w->Check_M.begin(), w->Check_M.end());
    idControls.insert(idControls.end(), w->Check_S.begin(), w->Check_S.end());
    for (QWidget* c : idControls)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    w->Check_Ctrl_En->setValue(1);
    EXPECT_EQ(state->Mem_Image(201, 15), 1);
    for (QWidget* c : idControls)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

// ---- The table of bound controls ----

// A user's change of each control, from the start-up block, and the bytes it gives its field, as
// the block's layout places them: rows 176..190 the encode groups (a whole row each), rows
// 200..202 three codes of five bytes at columns 0, 5 and 10 and a flag byte at 15, row 203 the
// rights (0, 1), tone times (2, 3) and group code (4).
TEST_F(DtmfWindow, EveryControlIsBoundAndStoresIntoItsOwnBytes) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    const std::vector<QWidget*> bound = w->boundControls();
    EXPECT_TRUE(everyControlBound(*w, bound, {}));
    EXPECT_TRUE(allHoldData(bound));

    auto type = [](TextBox* box, const char* keys) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    };
    struct Change {
        QString name;
        std::function<void()> change;
        int row;
        int col;
        std::vector<int> want; // bytes col.. of the row after the change
    };
    std::vector<Change> changes;
    for (int g = 0; g < 15; ++g) {
        TextBox* box = w->Text_tx_Encode[static_cast<std::size_t>(g)];
        changes.push_back({box->objectName(),
                           [box, type] {
                               type(box, "*9a");
                               EXPECT_TRUE(box->edited());
                               // Left, the box stores and the whole block is shown again.
                               box->LostFocus();
                           },
                           176 + g,
                           0,
                           {11, 9, 13, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}});
    }
    const struct {
        TextBox* box;
        int row;
        int col;
    } codes[] = {{w->Text_XC, 200, 0},  {w->Text_JT, 200, 5},  {w->Text_BJ, 200, 10},
                 {w->Text_YY, 201, 0},  {w->Text_YB, 201, 5},  {w->Text_KJ, 201, 10},
                 {w->Text_MID, 202, 0}, {w->Text_SID, 202, 5}, {w->Text_Ani, 202, 10}};
    for (const auto& c : codes)
        changes.push_back({c.box->objectName(),
                           [box = c.box, type] {
                               type(box, "4506");
                               // Left, its check takes the code and the box stores it.
                               box->LostFocus();
                           },
                           c.row,
                           c.col,
                           {4, 5, 0, 6, FF}});
    // Start-up flags: nothing inhibited, ID control on, the own ID sent on release; every right
    // for the master ID, inspect and monitor for the vice ID.
    auto set = [](CheckBox* box, int value) { return [box, value] { box->setValue(value); }; };
    changes.push_back({"Check_RX", set(w->Check_RX, 1), 200, 15, {0x01}});
    changes.push_back({"Check_Tx", set(w->Check_Tx, 1), 200, 15, {0x02}});
    changes.push_back({"Check_Ctrl_En", set(w->Check_Ctrl_En, 0), 201, 15, {0x00}});
    changes.push_back({"Check_Ptt_P", [w] { tick(w->Check_Ptt_P); }, 202, 15, {0x03}});
    changes.push_back({"Check_Ptt_S", [w] { tick(w->Check_Ptt_S); }, 202, 15, {0x00}});
    const int master[] = {0x1E, 0x1D, 0x1B, 0x17, 0x0F};
    const int vice[] = {0x02, 0x01, 0x07, 0x0B, 0x13};
    for (std::size_t k = 0; k < 5; ++k) {
        changes.push_back(
            {w->Check_M[k]->objectName(), set(w->Check_M[k], 0), 203, 0, {master[k]}});
        changes.push_back(
            {w->Check_S[k]->objectName(), set(w->Check_S[k], k < 2 ? 0 : 1), 203, 1, {vice[k]}});
    }
    changes.push_back({"Combo_Enc_ys1", [w] { w->Combo_Enc_ys1->setListIndex(10); }, 203, 2, {10}});
    changes.push_back(
        {"Combo_Enc_ys2", [w] { w->Combo_Enc_ys2->setListIndex(195); }, 203, 3, {195}});
    changes.push_back({"Combo_Enc_qh", [w] { w->Combo_Enc_qh->setListIndex(4); }, 203, 4, {15}});

    std::vector<QWidget*> changed;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name.toStdString());
        Dtmf_Default(*state);
        w->showData();
        const MemImage before = state->Mem_Image;
        c.change();
        auto* control = w->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr);
        changed.push_back(control);
        for (int r = 0; r < MemImage::rows; ++r)
            for (int col = 0; col < 16; ++col) {
                const int i = col - c.col;
                const bool field = r == c.row && i >= 0 && i < static_cast<int>(c.want.size());
                ASSERT_EQ(state->Mem_Image(r, col),
                          field ? c.want[static_cast<std::size_t>(i)] : before(r, col))
                    << r << "," << col;
            }
    }
    for (QWidget* control : bound)
        EXPECT_NE(std::find(changed.begin(), changed.end(), control), changed.end())
            << "no change of " << control->objectName().toStdString();
    EXPECT_TRUE(prompts.shown().empty());
}

// ---- Buttons ----

TEST_F(DtmfWindow, DefaultRestoresTheWholeBlockAtOnce) {
    ProgramState fresh;
    Dtmf_Default(fresh);
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    for (int r = 176; r <= 207; ++r)
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>((r + c) % 17);
    w->Form_Activate();
    ASSERT_NE(w->Text_Ani->Text(), "10101");
    const MemImage before = state->Mem_Image;

    w->Command_def->click();
    for (int r = 175; r <= 208; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(state->Mem_Image(r, c),
                      r >= 176 && r <= 207 ? fresh.Mem_Image(r, c) : before(r, c))
                << r << "," << c;
    EXPECT_EQ(w->Text_tx_Encode[0]->Text(), "12345");
    EXPECT_EQ(w->Text_Ani->Text(), "10101");
    EXPECT_EQ(w->Text_YY->Text(), "111");
    EXPECT_EQ(w->Combo_Enc_ys1->Text(), "80");
    EXPECT_EQ(values(w->Check_S), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_TRUE(prompts.shown().empty()) << "no question first";
}

TEST_F(DtmfWindow, CloseUnloadsTheWindowAndTheOptionFileDialogs) {
    frm_dtmf* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(showFileDialog(main->host(), forms::Form_open_menu, QStringLiteral("frm_option")),
              nullptr);
    w->Command_close->click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_dtmf));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_menu));
    EXPECT_EQ(state->Dtmf_Loaded, 0);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DtmfWindow, ChannelFileLoadOpensTheWindowAfresh) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramState file = *state;
    for (int c = 0; c < 16; ++c)
        file.Mem_Image(177, c) = c < 3 ? 7 : FF;
    for (int c = 10; c < 15; ++c)
        file.Mem_Image(202, c) = 14 - c;
    ASSERT_FALSE(saveChannFile(file, dir.filePath("radio.dat").toStdString()));

    QPointer<frm_dtmf> w = open();
    ASSERT_TRUE(w);
    w->Text_tx_Encode[5]->setText("999"); // typed, never left

    action("File_Open")->trigger();
    auto* d = main->host().form<FileDialog>(forms::Form_open_chann);
    ASSERT_NE(d, nullptr);
    d->Dir1->setPath(dir.path());
    d->Text1->setText("radio.dat");
    d->Command_enter->click();
    deleteClosedWindows();

    EXPECT_FALSE(w) << "the old window is gone";
    auto* again = main->host().form<frm_dtmf>(forms::frm_dtmf);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text_tx_Encode[1]->Text(), "777");
    EXPECT_EQ(again->Text_tx_Encode[5]->Text(), "");
    EXPECT_EQ(again->Text_Ani->Text(), "43210");
}

// Pictures of the window for people to look at.
TEST_F(DtmfWindow, GrabInBothLanguages) {
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        frm_dtmf* w = open();
        ASSERT_NE(w, nullptr);
        const QRect inside = main->findChild<QWidget*>("MDIArea")->rect();
        EXPECT_TRUE(inside.contains(w->parentWidget()->geometry()))
            << "the window fits the main window";
        const QPixmap shot = main->grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + (chinese ? "/dtmf-window-zh.png" : "/dtmf-window-en.png")));
    }
}

} // namespace
} // namespace zepha::test
