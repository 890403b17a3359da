// The five-tone editor's pages, grids, pickers, action boxes and lists, driven with the mouse and
// the keyboard. Focus moves are stood in for; the window-system tests move the focus for real.
#include "five_tone_window_fixture.h"

#include "support/control_lines.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zepha::test {
namespace {

using FiveToneWindow = FiveToneWindowTest;

TEST_F(FiveToneWindow, OpensOnTheStandardPageWithTheDefaults) {
    EXPECT_EQ(w->Caption(), "5 Tone Encode/Decode ");
    EXPECT_TRUE(w->Frame_std->isVisible());
    EXPECT_FALSE(w->Frame_encode->isVisible());
    EXPECT_FALSE(w->Frame_Decode->isVisible());
    EXPECT_EQ(w->TabStrip1->Caption(3), "Decode");
    EXPECT_EQ(w->MSF_Chann->TextMatrix(0, 2), " Group Tone");
    // The standards grid: name, period, group-call digit and repeat digit of each standard.
    const std::vector<QString> standards[] = {
        {"CCIR1", "100", "A", "E"}, {"CCIR2", "70", "A", "E"}, {"PCCIR", "70", "A", "E"},
        {"ZVEI1", "70", "A", "E"},  {"ZVEI2", "70", "A", "E"}, {"ZVEI3", "70", "A", "E"},
        {"PZVEI", "70", "A", "E"},  {"DZVEI", "70", "A", "E"}, {"PDZVEI", "70", "A", "E"},
        {"EEA", "40", "A", "E"},    {"EIA", "30", "A", "E"},   {"EURO", "100", "A", "E"},
        {"CCITT", "70", "A", "E"},  {"NATEL", "70", "A", "E"}, {"MODAT", "40", "A", "E"},
    };
    ASSERT_EQ(w->MSF_Chann->Rows(), 16);
    for (int r = 1; r <= 15; ++r) {
        std::vector<QString> shown = {w->MSF_Chann->TextMatrix(r, 0)};
        for (const QString& cell : row(w->MSF_Chann, r))
            shown.push_back(cell);
        EXPECT_EQ(shown, standards[r - 1]) << "row " << r;
    }
    EXPECT_EQ(w->Combo_stxh->Text(), "CCIR1");
    EXPECT_EQ(w->Combo_stxh->ListCount(), 15);
    // Beside each digit of the standard shown, its tone.
    const std::pair<const char*, const char*> tones[16] = {
        {"0", "1981.0"}, {"1", "1124.0"}, {"2", "1197.0"}, {"3", "1275.0"},
        {"4", "1358.0"}, {"5", "1446.0"}, {"6", "1540.0"}, {"7", "1640.0"},
        {"8", "1747.0"}, {"9", "1860.0"}, {"A", "2400.0"}, {"B", "930.0"},
        {"C", "2247.0"}, {"D", "991.0"},  {"E", "2110.0"}, {"F", "1055.0"},
    };
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(w->Label_code[i]->Caption(), QString::fromLatin1(tones[i].first)) << i;
        EXPECT_EQ(w->Label_freq[i]->Caption(), QString::fromLatin1(tones[i].second)) << i;
    }

    EXPECT_EQ(row(w->MSF_Encode, 1),
              (std::vector<QString>{"12345", "34567", "56789", "01234", "CCIR1"}));
    EXPECT_EQ(row(w->MSF_Encode, 8), std::vector<QString>(5));
    EXPECT_EQ(w->MSF_Encode->TextMatrix(15, 5), "MODAT");
    EXPECT_EQ(row(w->MSF_Decode, 1),
              (std::vector<QString>{"CCIR1", "12345", "1.Primary Caller ID", "34567",
                                    "2.Secondary Caller ID", "56789", "0.Open Speak", "01234"}));
    EXPECT_EQ(w->MSF_Decode->TextMatrix(15, 0), "15");
    EXPECT_EQ((std::vector<QString>{w->Combo_Enc_ys1->Text(), w->Combo_Enc_ys2->Text(),
                                    w->Combo_enc_ys3->Text(), w->Combo_Enc_ys4->Text(),
                                    w->Combo_Dec_Res_Time->Text(), w->Combo_Dec_Back_Time->Text()}),
              (std::vector<QString>{"400", "200", "200", "0", "6000", "1000"}));
    EXPECT_EQ(w->Combo_Enc_ys4->ListCount(), 101);
    EXPECT_EQ(w->Combo_Dec_Back_Time->ListCount(), 21);
    // Code 1's actions: screen and LED after frame 1.
    std::vector<int> code1(27, 0);
    code1[0] = code1[1] = 1;
    EXPECT_EQ(boxes(), code1);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 1 Decode Succeeded   ");
    // The reply settings are never shown; those that follow the reply box are off with it.
    EXPECT_FALSE(w->Check_Dec_back->Visible());
    EXPECT_FALSE(w->Combo_Dec_Back_Time->Visible());
    EXPECT_FALSE(w->Check_Dec_Bcl->isEnabled());
    EXPECT_FALSE(w->ProgressBar1->Visible());
}

TEST_F(FiveToneWindow, ChineseCaptionsAtLoadAndKeptAfterASwitch) {
    main->Language_chn_Click();
    main->host().Unload(forms::frm_5tone);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "5音信令编解码参数编辑");
    EXPECT_EQ(w->Label_enc_ys4->Caption(), "各组码第1个音的拓展时长（MS）");
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), " 1 信息码各组编码成功解码后执行操作  ");
    EXPECT_EQ(w->TabStrip1->Caption(1), "标准");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(0, 8), " 回复码 ");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 3), "1.主叫");
    EXPECT_EQ(w->Command_close->Caption(), "关  闭");
    main->Language_eng_Click();
    EXPECT_EQ(w->Caption(), "5音信令编解码参数编辑");
    // What the window composes afterwards follows the language of the moment.
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 4);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 4 Decode Succeeded ");
    clickCell(w->MSF_Decode, 1, 5);
    EXPECT_EQ(w->Combo_Decode->List(3), "3.Monitor");
    EXPECT_EQ(w->Combo_Decode->Text(), "2.被叫") << "opens on the cell's own text";
}

TEST_F(FiveToneWindow, StandardsGridPicksTheStandardAndEditsInAList) {
    // A click anywhere on a row shows that standard's tones; the name column opens nothing.
    clickCode(w->MSF_Chann, 10);
    EXPECT_EQ(w->Combo_stxh->Text(), "EEA");
    EXPECT_EQ(w->Label_freq[15]->Caption(), "2247.0");
    EXPECT_FALSE(w->Combo_edit->isVisible());

    clickCell(w->MSF_Chann, 3, 1);
    EXPECT_EQ(w->Combo_stxh->Text(), "PCCIR");
    EXPECT_EQ(w->Label_freq[10]->Caption(), "1050.0");
    ASSERT_TRUE(w->Combo_edit->isVisible());
    EXPECT_EQ(w->Combo_edit->ListCount(), 19);
    EXPECT_EQ(w->Combo_edit->Text(), "70");
    choose(w->Combo_edit, "150");
    EXPECT_EQ(w->MSF_Chann->TextMatrix(3, 1), "70") << "taken when the cell is left";
    clickCell(w->MSF_Chann, 1, 2);
    EXPECT_EQ(w->MSF_Chann->TextMatrix(3, 1), "150");
    ASSERT_TRUE(w->Combo_edit->isVisible());
    EXPECT_EQ(w->Combo_edit->ListCount(), 16);
    EXPECT_EQ(w->Combo_edit->Text(), "A");
    choose(w->Combo_edit, "3");
    // Typing into the list changes nothing.
    QTest::keyClicks(w->Combo_edit, "7");
    w->Combo_edit->lineEdit()->insert("9");
    EXPECT_EQ(w->Combo_edit->Text(), "A") << "the text it opened on";
    choose(w->Combo_edit, "B");
    clickCode(w->MSF_Chann, 1); // a title cell leaves the cell too
    EXPECT_EQ(w->MSF_Chann->TextMatrix(1, 2), "B");
    EXPECT_FALSE(w->Combo_edit->isVisible());
    EXPECT_EQ(stageRow(64), (std::vector<int>{10, 11, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stageRow(66)[0], 15);
}

TEST_F(FiveToneWindow, EncodeCellsOpenOnlyAfterFrameOne) {
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Encode, 4, 2);
    clickCell(w->MSF_Encode, 4, 5);
    EXPECT_FALSE(w->Text_Encode->isVisible());
    EXPECT_FALSE(w->Combo_Encode->isVisible());

    typeEncode(4, 1, "ABCDE");
    typeEncode(4, 4, "98765");
    clickCell(w->MSF_Encode, 4, 5);
    ASSERT_TRUE(w->Combo_Encode->isVisible());
    EXPECT_EQ(w->Combo_Encode->ListCount(), 15);
    EXPECT_EQ(w->Combo_Encode->Text(), "");
    choose(w->Combo_Encode, "ZVEI2");
    clickCell(w->MSF_Encode, 1, 1);
    EXPECT_EQ(row(w->MSF_Encode, 4), (std::vector<QString>{"ABCDE", "", "", "98765", "ZVEI2"}));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(stageRow(83), (std::vector<int>{10, 11, 12, 13, 14, 255, 255, 255, 255, 255, 255, 255,
                                              255, 255, 255, 4}));
    EXPECT_EQ(stageRow(99), (std::vector<int>{9, 8, 7, 6, 5, 255, 255, 255, 255, 255, 255, 255, 255,
                                              255, 255, 4}));

    // Emptying a code box keeps the code; a double click on the code number clears the row.
    typeEncode(4, 1, "");
    clickCell(w->MSF_Encode, 5, 1);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(4, 1), "ABCDE");
    doubleClickCode(w->MSF_Encode, 4);
    EXPECT_EQ(row(w->MSF_Encode, 4), std::vector<QString>(5));
    EXPECT_EQ(row(w->MSF_Encode, 1)[0], "12345");
}

TEST_F(FiveToneWindow, CodeBoxWarnsAsTheUserTypes) {
    const struct {
        bool decode;
        const char* typed;
        std::vector<QString> warnings;
    } cases[] = {
        {false, "12345", {}},
        {true, "12345", {}},
        {false, "1234", {}},
        {true, "1234", {}}, // no fault for the digits still to come
        {false, "abcde", std::vector<QString>(5, Bad_Digit)},
        // The decode box judges what it holds at every length: 1 + 2 + 3 + 4 + 5 warnings.
        {true, "abcde", std::vector<QString>(15, Bad_Digit)},
        {true, "1 2", {Bad_Digit}}, // "1", "1 " trimmed, then the blank inside "1 2"
        {false, "123456", {Enc_Length}},
        {true, "123456", {Dec_Length}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.decode ? "decode " : "encode ") + c.typed);
        clickTab(w->TabStrip1, c.decode ? 3 : 2);
        prompts.clear();
        if (c.decode)
            typeDecode(1, 4, c.typed);
        else
            typeEncode(2, 1, c.typed);
        EXPECT_EQ(promptTexts(), c.warnings);
        for (const Prompt& p : prompts.shown())
            EXPECT_EQ(p.title, "Operate Prompt\"");
        (c.decode ? w->MSF_Decode : w->MSF_Encode)->discardOverlay();
    }
}

// A code of the wrong length is not taken, and what was typed stays over the cell it was typed
// for until it is put right: it never lands in the cell the grid moved to.
TEST_F(FiveToneWindow, CodeOfTheWrongLengthStaysInItsCell) {
    clickTab(w->TabStrip1, 3);
    typeDecode(1, 4, "ABCDE");
    clickCell(w->MSF_Decode, 1, 6);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 4), "ABCDE");

    typeDecode(1, 6, "123");
    EXPECT_TRUE(prompts.shown().empty());
    const QRect over = w->Text_Decode->geometry();
    clickCode(w->MSF_Decode, 3); // another code: refused, code 1 stays the current one
    clickCell(w->MSF_Decode, 15, 2);
    EXPECT_EQ(promptTexts(), (std::vector<QString>{Dec_Length, Dec_Length}));
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_TRUE(w->Text_Decode->isVisible());
    EXPECT_EQ(w->Text_Decode->geometry(), over);
    EXPECT_EQ(w->Text_Decode->Text(), "123");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 6), "56789");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(15, 2), "23456");

    // Put right, it goes into its own cell.
    QTest::keyClicks(w->Text_Decode, "45");
    prompts.clear();
    clickCell(w->MSF_Decode, 15, 2);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 6), "12345");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(15, 2), "23456");
    EXPECT_EQ(w->Cur_Dec_Code(), 14);
    EXPECT_TRUE(w->Text_Decode->isVisible()) << "open over code 15's frame 1 now";
    EXPECT_EQ(w->Text_Decode->Text(), "23456");

    // The same in the encode grid, and a Write packs the cell as it was.
    clickTab(w->TabStrip1, 2);
    typeEncode(15, 3, "9");
    clickCell(w->MSF_Encode, 2, 1);
    EXPECT_EQ(promptTexts(), std::vector<QString>{Enc_Length});
    EXPECT_EQ(stageRow(94)[10], 6);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(15, 3), "67890");
    EXPECT_TRUE(w->Text_Encode->isVisible());
}

// A read can leave cells beside an empty frame 1 or standard: looking at them changes nothing,
// a change the user makes in such a row empties it.
TEST_F(FiveToneWindow, ARowWithoutItsKeyIsEmptiedByAChangeNotByALook) {
    w->MSF_Encode->setTextMatrix(6, 1, "     ");
    w->MSF_Encode->setTextMatrix(6, 3, "12345");
    w->MSF_Encode->setTextMatrix(6, 5, "EIA");
    w->MSF_Decode->setTextMatrix(6, 4, "12345");
    w->MSF_Decode->setTextMatrix(6, 5, "3.Monitor");
    const std::vector<QString> encode = row(w->MSF_Encode, 6);
    const std::vector<QString> decode = row(w->MSF_Decode, 6);
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Encode, 6, 5); // frame 1 holds blanks: the list opens
    ASSERT_TRUE(w->Combo_Encode->isVisible());
    clickCell(w->MSF_Encode, 6, 3);
    ASSERT_TRUE(w->Text_Encode->isVisible());
    clickCell(w->MSF_Encode, 7, 1);
    EXPECT_EQ(row(w->MSF_Encode, 6), encode);

    clickCell(w->MSF_Encode, 6, 5);
    choose(w->Combo_Encode, "ZVEI1");
    clickCell(w->MSF_Encode, 7, 1);
    EXPECT_EQ(row(w->MSF_Encode, 6), std::vector<QString>(5));

    clickTab(w->TabStrip1, 3);
    clickCell(w->MSF_Decode, 6, 5);
    EXPECT_FALSE(w->Combo_Decode->isVisible()) << "no standard: nothing opens";
    EXPECT_EQ(w->Cur_Dec_Code(), 5);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 6 Decode Succeeded ");
    clickCell(w->MSF_Decode, 7, 1);
    EXPECT_EQ(row(w->MSF_Decode, 6), decode);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FiveToneWindow, FunctionStaysOnlyBesideAFrameCode) {
    clickTab(w->TabStrip1, 3);
    clickCell(w->MSF_Decode, 2, 1);
    choose(w->Combo_Decode, "EURO");
    clickCell(w->MSF_Decode, 2, 3);
    ASSERT_TRUE(w->Combo_Decode->isVisible());
    EXPECT_EQ(w->Combo_Decode->ListCount(), 9);
    choose(w->Combo_Decode, "6.Stun");
    clickCell(w->MSF_Decode, 2, 8);
    EXPECT_TRUE(w->MSF_Decode->TextMatrix(2, 3).isEmpty()) << "frame 1 is empty";

    typeDecode(2, 2, "1A2B3");
    clickCell(w->MSF_Decode, 2, 3);
    choose(w->Combo_Decode, "6.Stun");
    clickCell(w->MSF_Decode, 2, 1);
    EXPECT_EQ(row(w->MSF_Decode, 2),
              (std::vector<QString>{"EURO", "1A2B3", "6.Stun", "", "", "", "", ""}));
    EXPECT_EQ(stageRow(113), (std::vector<int>{1, 10, 2, 11, 3, 255, 255, 255, 255, 255, 255, 255,
                                               255, 255, 255, 11}));
    EXPECT_EQ(stageRow(129),
              (std::vector<int>{255, 255, 255, 255, 255, 6, 255, 255, 0, 0, 0, 0, 0, 0, 255, 11}));
}

TEST_F(FiveToneWindow, ActionBoxesEditTheCurrentCode) {
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 15);
    std::vector<int> code15(27, 0);
    code15[2] = code15[3] = 1; // CTRL and ALERT after frame 1
    EXPECT_EQ(boxes(), code15);

    // A click stores the clicked box's bit into the current code's masks.
    QTest::mouseClick(w->Check_zh[4][2], Qt::LeftButton);
    QTest::mouseClick(w->Check_Led[1], Qt::LeftButton);
    QTest::mouseClick(w->Check_Kz[0], Qt::LeftButton);
    EXPECT_EQ(stagedMasks(14), (std::vector<int>{8, 0, 2, 0, 0, 16}));
    EXPECT_EQ(stagedMasks(0), (std::vector<int>{3, 0, 0, 0, 0, 0}));

    // A code without masks shows every box clear and changes nothing.
    clickCode(w->MSF_Decode, 7);
    EXPECT_EQ(boxes(), std::vector<int>(27, 0));
    EXPECT_EQ(stagedMasks(6), std::vector<int>(6));
    EXPECT_EQ(stageRow(142)[8], 8);
    EXPECT_EQ(stageRow(142)[11], 0);
    EXPECT_EQ(stageRow(142)[13], 16);

    // The Decode page makes code 1 current again.
    clickTab(w->TabStrip1, 1);
    clickTab(w->TabStrip1, 3);
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 1 Decode Succeeded ");
    EXPECT_EQ(boxes()[0], 1);
}

// The action boxes as a table: a column per action or group position under its heading, a line
// per frame beside its label; a click on a code without masks sets the column's bit in that
// frame's mask and nothing else.
TEST_F(FiveToneWindow, EachActionBoxStandsInItsColumnAndStoresItsBit) {
    clickTab(w->TabStrip1, 3);
    QTest::qWait(20); // the layout follows the page shown
    const struct {
        Label* heading;
        const char* caption;
        const std::array<CheckBox*, 3>& boxes;
        int mask; // 0 the action mask, 1 the group-call mask
        int bit;
    } columns[] = {
        {w->Label_Disp, "DISP", w->Check_Disp, 0, 1}, {w->Label_led, "LED", w->Check_Led, 0, 2},
        {w->Label_ctrl, "CTRL", w->Check_Kz, 0, 4},   {w->Label_Tishi, "ALERT", w->Check_Ts, 0, 8},
        {w->Label_zh[0], "1", w->Check_zh[0], 1, 1},  {w->Label_zh[1], "2", w->Check_zh[1], 1, 2},
        {w->Label_zh[2], "3", w->Check_zh[2], 1, 4},  {w->Label_zh[3], "4", w->Check_zh[3], 1, 8},
        {w->Label_zh[4], "5", w->Check_zh[4], 1, 16},
    };
    std::vector<ControlLine> lines(4), cols;
    for (const auto& c : columns) {
        EXPECT_EQ(c.heading->Caption(), c.caption);
        lines[0].push_back(c.heading);
        cols.push_back({c.heading, c.boxes[0], c.boxes[1], c.boxes[2]});
    }
    for (std::size_t f = 0; f < 3; ++f) {
        EXPECT_EQ(w->Label_F[f]->Caption(), QStringLiteral("Frame %1").arg(f + 1));
        lines[f + 1].push_back(w->Label_F[f]);
        for (const auto& c : columns)
            lines[f + 1].push_back(c.boxes[f]);
    }
    EXPECT_EQ(linesOutOfPlace(*w, lines), std::vector<std::string>{});
    EXPECT_EQ(columnsOutOfPlace(*w, cols), std::vector<std::string>{});

    clickCode(w->MSF_Decode, 7);
    for (const auto& c : columns)
        for (std::size_t f = 0; f < 3; ++f) {
            SCOPED_TRACE(c.boxes[f]->objectName().toStdString());
            QTest::mouseClick(c.boxes[f], Qt::LeftButton);
            std::vector<int> want(6, 0);
            want[2 * f + static_cast<std::size_t>(c.mask)] = c.bit;
            EXPECT_EQ(stagedMasks(6), want);
            QTest::mouseClick(c.boxes[f], Qt::LeftButton);
            EXPECT_EQ(stagedMasks(6), std::vector<int>(6, 0));
        }
}

TEST_F(FiveToneWindow, DoubleClickOnADecodeCodeClearsItAndItsMasks) {
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 4);
    QTest::mouseClick(w->Check_Disp[1], Qt::LeftButton);
    clickCell(w->MSF_Decode, 4, 1);
    choose(w->Combo_Decode, "EIA");
    clickCode(w->MSF_Decode, 1);
    ASSERT_EQ(stagedMasks(3)[2], 1);
    ASSERT_EQ(w->MSF_Decode->TextMatrix(4, 1), "EIA");

    doubleClickCode(w->MSF_Decode, 4);
    EXPECT_EQ(row(w->MSF_Decode, 4), std::vector<QString>(8));
    EXPECT_EQ(stagedMasks(3), std::vector<int>(6));
    EXPECT_EQ(w->Cur_Dec_Code(), 3);
    EXPECT_EQ(boxes(), std::vector<int>(27, 0));

    // The title row: nothing.
    const five_tone::Tone5Stage before = w->stage();
    QWidget* titles = w->MSF_Decode->horizontalHeader()->viewport();
    QTest::mouseDClick(titles, Qt::LeftButton, {}, QPoint(5, titles->height() / 2));
    EXPECT_EQ(w->stage(), before);
}

TEST_F(FiveToneWindow, TypingIntoAPickerChangesNothing) {
    for (ComboBox* list : {w->Combo_stxh, w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3,
                           w->Combo_Enc_ys4, w->Combo_Dec_Res_Time}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QString text = list->Text();
        const int index = list->ListIndex();
        list->GotFocus();
        QTest::keyClicks(list, "12");
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Delete);
        list->lineEdit()->insert("55");
        EXPECT_EQ(list->Text(), text);
        EXPECT_EQ(list->ListIndex(), index);
    }
    EXPECT_EQ(w->Label_freq[0]->Caption(), "1981.0");
    clickTab(w->TabStrip1, 3);
    clickCell(w->MSF_Decode, 15, 7);
    w->Combo_Decode->lineEdit()->insert("x");
    EXPECT_EQ(w->Combo_Decode->Text(), "0.Open Speak");
    clickCell(w->MSF_Decode, 14, 1);
    EXPECT_EQ(w->MSF_Decode->TextMatrix(15, 7), "0.Open Speak");
}

TEST_F(FiveToneWindow, DefaultRestoresTheDefaultsAndKeepsTheRest) {
    clickCell(w->MSF_Chann, 2, 1);
    choose(w->Combo_edit, "200");
    clickCode(w->MSF_Chann, 12);
    w->Combo_Enc_ys2->setListIndex(7);
    clickTab(w->TabStrip1, 2);
    typeEncode(1, 1, "11111");
    typeEncode(5, 1, "55555");
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 5);
    QTest::mouseClick(w->Check_Ts[2], Qt::LeftButton);
    clickCode(w->MSF_Decode, 1);
    QTest::mouseClick(w->Check_Disp[0], Qt::LeftButton);
    clickCode(w->MSF_Decode, 9);
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("x");

    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    EXPECT_EQ(w->MSF_Chann->TextMatrix(2, 1), "70");
    EXPECT_EQ(w->Combo_stxh->Text(), "CCIR1");
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), "200");
    EXPECT_EQ(w->MSF_Encode->TextMatrix(1, 1), "12345");
    EXPECT_EQ(w->MSF_Encode->TextMatrix(5, 1), "55555");
    EXPECT_EQ(stagedMasks(0)[0], 3);
    EXPECT_EQ(stagedMasks(4)[4], 8);
    // Code 1 is current, and the frame says so.
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "Execute after Code 1 Decode Succeeded ");
    EXPECT_EQ(boxes()[0], 1);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

// A code typed with letters the radio has no digit for is stored without them, and the cell
// shows what was stored, as a fresh show of it would: a code of no digit at all is an empty cell.
TEST_F(FiveToneWindow, ACodeShowsWhatWasStoredOfIt) {
    const struct {
        const char* typed;
        const char* shown;
        std::vector<int> digits;
    } cases[] = {
        {"abcde", "", {255, 255, 255, 255, 255}},
        {"1a3B5", "1 3B5", {1, 255, 3, 11, 5}},
        {"F0F0F", "F0F0F", {15, 0, 15, 0, 15}},
    };
    clickTab(w->TabStrip1, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Frame 2 of encode code 15: its own row and the copy its transpond row carries.
        typeEncode(15, 2, c.typed);
        clickCell(w->MSF_Encode, 14, 1);
        EXPECT_EQ(w->MSF_Encode->TextMatrix(15, 2), c.shown);
        for (int r : {94, 110}) {
            const std::vector<int> row = stageRow(r);
            EXPECT_EQ(std::vector<int>(row.begin() + 5, row.begin() + 10), c.digits) << r;
        }
    }
}

// Each control the user changes stores at once into its own bytes of what a Write sends (and the
// copies the radio keeps of them), and into no others.
TEST_F(FiveToneWindow, EachControlChangedStoresOnlyItsOwnBytes) {
    SignalRows area = defaultRows();
    markUnused(area);
    putRows(radio.memory(), Area, area);
    readRadio();
    const SignalRows base = stageRows();
    ASSERT_EQ(base, area);

    const std::pair<ComboBox*, Bytes> lists[] = {
        {w->Combo_Enc_ys1, {{111, 0}, {127, 0}}}, {w->Combo_Enc_ys2, {{111, 1}, {127, 1}}},
        {w->Combo_enc_ys3, {{111, 2}, {127, 2}}}, {w->Combo_Enc_ys4, {{111, 3}, {127, 3}}},
        {w->Combo_Dec_Res_Time, {{143, 0}}},      {w->Combo_Dec_Back_Time, {{143, 3}}},
    };
    for (const auto& [list, bytes] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        readRadio();
        list->setListIndex((list->ListIndex() + 1) % list->ListCount());
        EXPECT_TRUE(storedOnly(base, bytes));
    }
    // The reply settings never show; a change from code acting for the user stores them.
    for (const auto& [box, at] :
         {std::pair{w->Check_Dec_back, 1}, std::pair{w->Check_Dec_Bcl, 2}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        readRadio();
        box->setValue(1 - box->Value());
        EXPECT_TRUE(storedOnly(base, {{143, at}}));
    }

    clickTab(w->TabStrip1, 1);
    for (int r : {1, five_tone::Standards})
        for (int c = 1; c <= five_tone::Std_Cols; ++c) {
            SCOPED_TRACE(testing::Message() << "standard " << r << "," << c);
            readRadio();
            clickCell(w->MSF_Chann, r, c);
            choose(w->Combo_edit, c == 1 ? "190" : "5");
            clickCell(w->MSF_Chann, r == 1 ? 2 : 1, 1);
            EXPECT_TRUE(storedOnly(base, {{64 + r - 1, c - 1}}));
        }
    clickTab(w->TabStrip1, 2);
    for (int r : {1, five_tone::Codes}) {
        const int enc = 80 + r - 1;
        const int confirm = 96 + r - 1;
        const Bytes frames[] = {span(enc, 0, 5), plus(span(enc, 5, 5), span(confirm, 5, 5)),
                                plus(span(enc, 10, 5), span(confirm, 10, 5)), span(confirm, 0, 5)};
        for (int c = 1; c <= 4; ++c) {
            SCOPED_TRACE(testing::Message() << "encode cell " << r << "," << c);
            readRadio();
            typeEncode(r, c, "FEDCB");
            clickCell(w->MSF_Encode, r == 1 ? 2 : 1, 1);
            EXPECT_TRUE(storedOnly(base, frames[c - 1]));
        }
        SCOPED_TRACE(testing::Message() << "encode standard " << r);
        readRadio();
        clickCell(w->MSF_Encode, r, 5);
        choose(w->Combo_Encode, "EIA");
        clickCell(w->MSF_Encode, r == 1 ? 2 : 1, 1);
        EXPECT_TRUE(storedOnly(base, {{enc, 15}, {confirm, 15}}));
    }
    clickTab(w->TabStrip1, 3);
    for (int r : {1, five_tone::Codes}) {
        const int dec = 112 + r - 1;
        const int func = 128 + r - 1;
        for (int c = 1; c <= five_tone::Dec_Cols; ++c) {
            SCOPED_TRACE(testing::Message() << "decode cell " << r << "," << c);
            readRadio();
            Bytes bytes;
            switch (five_tone::decField(c)) {
            case five_tone::DecField::Standard:
                clickCell(w->MSF_Decode, r, c);
                choose(w->Combo_Decode, "EIA");
                bytes = {{dec, 15}, {func, 15}};
                break;
            case five_tone::DecField::Code:
                typeDecode(r, c, "FEDCB");
                bytes = c == 8   ? span(func, 0, 5)
                        : c == 6 ? plus(span(dec, 10, 5), {{func, 14}})
                                 : span(dec, 5 * (c / 2 - 1), 5);
                break;
            case five_tone::DecField::Function:
                clickCell(w->MSF_Decode, r, c);
                choose(w->Combo_Decode, "6.Stun");
                bytes = {{func, 5 + (c - 3) / 2}};
                break;
            }
            clickCell(w->MSF_Decode, r == 1 ? 2 : 1, 1);
            EXPECT_TRUE(storedOnly(base, bytes));
        }
    }
    // The action boxes of the code shown: code 1.
    for (std::size_t f = 0; f < 3; ++f) {
        std::vector<CheckBox*> boxes = {w->Check_Disp[f], w->Check_Led[f], w->Check_Kz[f],
                                        w->Check_Ts[f]};
        for (const auto& column : w->Check_zh)
            boxes.push_back(column[f]);
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            SCOPED_TRACE(boxes[j]->objectName().toStdString());
            readRadio();
            QTest::mouseClick(boxes[j], Qt::LeftButton);
            EXPECT_TRUE(storedOnly(base, {{128, 8 + 2 * static_cast<int>(f) + (j < 4 ? 0 : 1)}}));
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
} // namespace zepha::test
