// The two-tone editor's pages, grids, pickers, tone boxes and lists, driven with the mouse and
// the keyboard. Focus moves are stood in for by running LostFocus; the window-system tests move
// the focus for real.
#include "two_tone_window_fixture.h"

#include "support/control_lines.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace zepha::test {
namespace {

using TwoToneWindow = TwoToneWindowTest;

TEST_F(TwoToneWindow, OpensOnTheEncodePageWithTheDefaults) {
    EXPECT_EQ(w->Caption(), "2 TONE");
    EXPECT_TRUE(w->Frame_encode->isVisible());
    EXPECT_FALSE(w->Frame_Decode->isVisible());
    EXPECT_EQ(w->TabStrip1->SelectedItem(), 1);
    EXPECT_EQ(w->TabStrip1->Caption(2), "Decode");
    EXPECT_EQ(w->MSF_Encode->TextMatrix(0, 1), " 1st Frequency(HZ)");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(0, 2), "    Response   ");

    const std::vector<std::vector<QString>> enc = {{"1981.0", "1124.0"},
                                                   {"1358.0", "1446.0"},
                                                   {"1540.0", "1640.0"},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"", ""},
                                                   {"2200.0", "970.0"},
                                                   {"1060.0", "1160.0"},
                                                   {"1400.0", "1530.0"},
                                                   {"1670.0", "1830.0"}};
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(w->MSF_Encode->TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(encRow(r), enc[static_cast<std::size_t>(r - 1)]) << "code " << r;
    }
    EXPECT_EQ(decRow(1),
              (std::vector<QString>{"A-B", "1.Alert", "1", "B-C", "2.Transpond", "2", "C-D",
                                    "3.Alert+Transpond", "3", "D-A", "0.None", "4"}));
    EXPECT_EQ(decRow(15)[0], "D-A");
    EXPECT_EQ(decRow(3), std::vector<QString>(12));
    EXPECT_EQ((std::vector<QString>{w->Combo_Enc_ys1->Text(), w->Combo_Enc_ys2->Text(),
                                    w->Combo_enc_ys3->Text(), w->Combo_Dec_Res_Time->Text()}),
              (std::vector<QString>{"600", "600", "300", "6000"}));
    EXPECT_EQ(w->Combo_Enc_ys1->ListCount(), 101);
    EXPECT_EQ(w->Combo_Dec_Res_Time->ListCount(), 80);
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    // The boxes show code 1's tones.
    EXPECT_EQ(boxes(), (std::vector<QString>{"1981.0", "1124.0", "1197.0", "1275.0"}));
}

TEST_F(TwoToneWindow, ChineseCaptionsAtLoadAndKeptAfterASwitch) {
    main->Language_chn_Click();
    main->host().Unload(forms::frm_2tone);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "2 TONE 编解码参数编辑");
    EXPECT_EQ(w->Label_gap->Caption(), "前后两个频率的间隔时长 （MS）");
    EXPECT_EQ(w->Command_Write->Caption(), "写  入");
    EXPECT_EQ(w->TabStrip1->Caption(1), "编码");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(0, 0), " 信息码");
    EXPECT_EQ(decRow(1)[1], "1.提醒");
    main->Language_eng_Click();
    EXPECT_EQ(w->Caption(), "2 TONE 编解码参数编辑");
    // What the window composes afterwards follows the language of the moment.
    clickTab(w->TabStrip1, 2);
    clickCode(w->MSF_Decode, 3);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "3 Decode 2 Tone Frequency");
}

TEST_F(TwoToneWindow, DecodePageShowsTheToneOfTheClickedCode) {
    clickTab(w->TabStrip1, 2);
    EXPECT_TRUE(w->Frame_Decode->isVisible());
    EXPECT_FALSE(w->Frame_encode->isVisible());
    EXPECT_EQ(boxes(), (std::vector<QString>{"1981.0", "1124.0", "1197.0", "1275.0"}));
    // Tones A and C on the first line, B and D on the second; the buttons in one row.
    QTest::qWait(20); // the layout follows the page shown
    EXPECT_EQ(linesOutOfPlace(*w, {{w->Label_A_tone, w->Text_A, w->Label_C_Tone, w->Text_C},
                                   {w->Label_B_Tone, w->Text_B, w->Label_D_Tone, w->Text_D},
                                   {w->Command_read, w->Command_Write, w->Command_def,
                                    w->Command_save, w->Command_open, w->Command_close}}),
              std::vector<std::string>{});

    clickCode(w->MSF_Decode, 2);
    EXPECT_EQ(boxes(), (std::vector<QString>{"1358.0", "1446.0", "1540.0", "1640.0"}));
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "2 Decode 2 Tone Frequency");
    EXPECT_EQ(w->Cur_Dec_Code(), 1);

    clickCell(w->MSF_Decode, 5, 7); // any cell of the row makes it the current code
    EXPECT_EQ(boxes(), std::vector<QString>(4));
    EXPECT_EQ(w->Cur_Dec_Code(), 4);

    // Back and forth: code 1 is current again, and the frame says so.
    clickTab(w->TabStrip1, 1);
    clickTab(w->TabStrip1, 2);
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "1 Decode 2 Tone Frequency");
    EXPECT_EQ(boxes()[0], "1981.0");
}

// A tone box left shows what it stored, as a fresh show of the stored tone would; a box refused
// or emptied keeps the code's tone, and shows it again at once.
TEST_F(TwoToneWindow, ToneBoxLeftChecksRoundsAndStores) {
    const struct {
        const char* typed;
        const char* shown;
        int storedHz; // of tone B of code 14 afterwards
        bool refused;
    } cases[] = {
        // Code 14's default tone B, 970 Hz, stands until a tone in range is typed.
        {"", "970.0", 970, false},         {"3000.1", "970.0", 970, true},
        {"1000.4", "1000.0", 1000, false}, {"1000.5", "1000.0", 1000, false},
        {"1001.5", "1002.0", 1002, false}, {"2999.6", "3000.0", 3000, false},
        {"299.9", "3000.0", 3000, true},   {"1200", "1200.0", 1200, false},
        {"abc", "1200.0", 1200, true},     {"", "1200.0", 1200, false},
    };
    clickTab(w->TabStrip1, 2);
    clickCode(w->MSF_Decode, 14);
    for (const auto& c : cases) {
        prompts.clear();
        w->Text_B->setText(QString());
        QTest::keyClicks(w->Text_B, c.typed);
        w->Text_B->LostFocus();
        EXPECT_EQ(w->Text_B->Text(), c.shown) << c.typed;
        EXPECT_EQ(stagedTone(13, 1), c.storedHz) << c.typed;
        const std::vector<Prompt> range = {
            {Range_Message, "Operate Prompt\"", PromptIcon::Warning}};
        EXPECT_EQ(prompts.shown(), c.refused ? range : std::vector<Prompt>()) << c.typed;
    }
    // Tone B of code 14 is 1200 Hz (0x04B0) with its period, 1000 / 1200 / 0.000434028 = 1920
    // ticks (0x0780); the code's other tones and code 1's tones kept theirs (code 14: 2200, -,
    // 1060, 1160 Hz; periods 1047, -, 2174, 1986).
    EXPECT_EQ(stageRow(45), (std::vector<int>{0x98, 0x08, 0xB0, 0x04, 0x24, 0x04, 0x88, 0x04, 0x17,
                                              0x04, 0x80, 0x07, 0x7E, 0x08, 0xC2, 0x07}));
    EXPECT_EQ(stagedTone(0, 1), 1124);
}

TEST_F(TwoToneWindow, EncodeCellTakesOnlyToneInRangeIntoItsOwnCell) {
    typeEncode(5, 1, "1000.5");
    clickCell(w->MSF_Encode, 6, 2);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(5, 1), "1001.0");
    EXPECT_TRUE(w->MSF_Encode->TextMatrix(6, 2).isEmpty());

    typeEncode(5, 1, "abc");
    clickCell(w->MSF_Encode, 1, 1);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(5, 1), "1001.0");
    EXPECT_EQ(promptTexts(), std::vector<QString>{Range_Message});

    typeEncode(1, 1, "");
    clickCell(w->MSF_Encode, 2, 2);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(1, 1), "1981.0");
    EXPECT_EQ(stageRow(0),
              (std::vector<int>{0xBD, 0x07, 0, 0, 0, 0, 0, 0, 0x64, 0x04, 0, 0, 0, 0, 0, 0}));

    // An edit left open on the encode page is taken when the page is left.
    typeEncode(7, 2, "2500");
    clickTab(w->TabStrip1, 2);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(7, 2), "2500.0");
    EXPECT_EQ(stageRow(6),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0xC4, 0x09, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TwoToneWindow, DecodePickerCommitsOnlyAChoice) {
    clickTab(w->TabStrip1, 2);
    // Opens on the cell's value; leaving without a choice keeps the cell.
    clickCell(w->MSF_Decode, 1, 2);
    EXPECT_EQ(w->Combo_Decode->Text(), "1.Alert");
    EXPECT_EQ(w->Combo_Decode->ListCount(), 4);
    clickCell(w->MSF_Decode, 1, 3);
    EXPECT_EQ(w->Combo_Decode->ListCount(), 16);
    EXPECT_EQ(w->Combo_Decode->Text(), "1");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 2), "1.Alert");

    choose("7");
    clickCell(w->MSF_Decode, 1, 4);
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 3), "7");
    EXPECT_EQ(w->Combo_Decode->ListCount(), 12);
    choose("D-C");
    clickCell(w->MSF_Decode, 3, 2); // a response without a pair
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 4), "D-C");
    EXPECT_TRUE(w->Combo_Decode->Text().isEmpty());
    choose("2.Transpond");
    clickCell(w->MSF_Decode, 3, 1);
    EXPECT_TRUE(w->MSF_Decode->TextMatrix(3, 2).isEmpty()) << "dropped: no pair";
    choose("C-A");
    clickCode(w->MSF_Decode, 3); // a title cell leaves the cell too
    EXPECT_EQ(w->MSF_Decode->TextMatrix(3, 1), "C-A");
    EXPECT_FALSE(w->Combo_Decode->isVisible());

    EXPECT_EQ(stageRow(16), (std::vector<int>{0, 1, 7, 11, 2, 2, 8, 3, 3, 9, 0, 4, 0, 0, 0, 0}));
    EXPECT_EQ(stageRow(18), (std::vector<int>{6, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                              255, 0, 0, 0, 0}));
}

TEST_F(TwoToneWindow, DoubleClickOnACodeClearsIt) {
    doubleClickCode(w->MSF_Encode, 2);
    EXPECT_EQ(encRow(2), std::vector<QString>(2));
    EXPECT_EQ(encRow(3)[0], "1540.0");

    clickTab(w->TabStrip1, 2);
    doubleClickCode(w->MSF_Decode, 2);
    EXPECT_EQ(decRow(2), std::vector<QString>(12));
    EXPECT_EQ(boxes(), std::vector<QString>(4));
    EXPECT_EQ(stageRow(17), (std::vector<int>{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                              255, 0, 0, 0, 0}));
    EXPECT_EQ(stageRow(33), std::vector<int>(16, 0));
    EXPECT_NE(stageRow(32), std::vector<int>(16, 0));

    // The title row: nothing.
    const two_tone::Tone2Stage before = w->stage();
    QWidget* titles = w->MSF_Decode->horizontalHeader()->viewport();
    QTest::mouseDClick(titles, Qt::LeftButton, {}, QPoint(5, titles->height() / 2));
    QTest::mouseDClick(w->MSF_Encode->horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(5, 5));
    EXPECT_EQ(w->stage(), before);
}

TEST_F(TwoToneWindow, TypingIntoAListChangesNothing) {
    for (ComboBox* list :
         {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3, w->Combo_Dec_Res_Time}) {
        const QString text = list->Text();
        const int index = list->ListIndex();
        list->GotFocus();
        QTest::keyClicks(list, "12");
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Backspace);
        EXPECT_EQ(list->Text(), text) << list->objectName().toStdString();
        EXPECT_EQ(list->ListIndex(), index) << list->objectName().toStdString();
    }
    // A text that reaches the text part anyway (a paste) goes back.
    w->Combo_Enc_ys2->GotFocus();
    w->Combo_Enc_ys2->lineEdit()->insert("55");
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), "600");
    EXPECT_EQ(w->Combo_Enc_ys2->ListIndex(), 60);

    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Decode, 1, 1);
    QTest::keyClicks(w->Combo_Decode, "x");
    EXPECT_EQ(w->Combo_Decode->Text(), "A-B");
    clickCell(w->MSF_Decode, 2, 1);
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 1), "A-B");
}

TEST_F(TwoToneWindow, DefaultKeepsCellsWithoutDefaultsAndShowsTheCurrentCode) {
    typeEncode(5, 1, "1234");
    typeEncode(1, 1, "2345");
    w->Combo_Enc_ys1->setListIndex(3);
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Decode, 5, 1);
    choose("B-D");
    clickCode(w->MSF_Decode, 5);
    w->Text_A->setText("2000");
    w->Text_A->LostFocus();
    EXPECT_EQ(stagedTone(4, 0), 2000);
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("x");

    w->Command_def->click();
    EXPECT_EQ(encRow(5)[0], "1234.0");
    EXPECT_EQ(encRow(1)[0], "1981.0");
    EXPECT_EQ(w->Combo_Enc_ys1->Text(), "600");
    EXPECT_EQ(stagedTone(4, 0), 0);
    EXPECT_EQ(stageRow(0)[0], 0xBD) << "code 1's first tone, 1981 Hz, again";
    EXPECT_EQ(w->MSF_Decode->TextMatrix(5, 1), "B-D");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    // Code 5 is still the current code: its boxes are empty, and leaving one stores nothing
    // of code 15 into it.
    EXPECT_EQ(boxes(), std::vector<QString>(4));
    w->Text_A->LostFocus();
    EXPECT_EQ(stageRow(36), std::vector<int>(16, 0));
}

// Pictures of both pages in both languages, for people to look at.
TEST_F(TwoToneWindow, GrabInBothLanguages) {
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        main->host().Unload(forms::frm_2tone);
        w = open();
        ASSERT_NE(w, nullptr);
        for (int tab : {1, 2}) {
            clickTab(w->TabStrip1, tab);
            const QPixmap shot = main->grab();
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(dir + QStringLiteral("/two-tone-%1-%2.png")
                                            .arg(chinese ? "zh" : "en")
                                            .arg(tab == 1 ? "encode" : "decode")));
        }
    }
}

// Each control the user changes stores at once into its own bytes of what a Write sends, and
// into no others.
TEST_F(TwoToneWindow, EachControlChangedStoresOnlyItsOwnBytes) {
    // A radio whose decode codes 1 and 15 have all four entries, so that every response and
    // alert has its pair.
    putRows(radio.memory(), Area, defaultRows());
    readRadio();
    const SignalRows base = stageRows();
    ASSERT_EQ(base, defaultRows());

    const std::pair<ComboBox*, std::pair<int, int>> lists[] = {
        {w->Combo_Enc_ys1, {15, 0}},
        {w->Combo_Enc_ys2, {15, 1}},
        {w->Combo_enc_ys3, {15, 2}},
        {w->Combo_Dec_Res_Time, {47, 0}},
    };
    for (const auto& [list, at] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        readRadio();
        list->setListIndex((list->ListIndex() + 1) % list->ListCount());
        EXPECT_TRUE(storedOnly(base, {at}));
    }
    clickTab(w->TabStrip1, 2);
    for (int i = 0; i < 4; ++i) {
        TextBox* box = std::array<TextBox*, 4>{w->Text_A, w->Text_B, w->Text_C,
                                               w->Text_D}[static_cast<std::size_t>(i)];
        SCOPED_TRACE(box->objectName().toStdString());
        readRadio();
        box->setText("1000");
        box->LostFocus();
        // Code 1's tone and its period.
        EXPECT_TRUE(storedOnly(base, plus(span(32, 2 * i, 2), span(32, 8 + 2 * i, 2))));
    }
    // Another item than the cell shows, of the pair, response and alert lists.
    const std::array<std::pair<QString, QString>, 3> items = {
        {{"B-A", "C-A"}, {"2.Transpond", "3.Alert+Transpond"}, {"7", "8"}}};
    for (int r : {1, two_tone::Codes})
        for (int c = 1; c <= two_tone::Dec_Cols; ++c) {
            SCOPED_TRACE(testing::Message() << "decode cell " << r << "," << c);
            readRadio();
            const auto& [a, b] = items[static_cast<std::size_t>((c - 1) % 3)];
            clickCell(w->MSF_Decode, r, c);
            choose(w->MSF_Decode->TextMatrix(r, c) == a ? b : a);
            clickCell(w->MSF_Decode, r == 1 ? 2 : 1, 1);
            EXPECT_TRUE(storedOnly(base, {{15 + r, c - 1}}));
        }
    clickTab(w->TabStrip1, 1);
    for (int r : {1, two_tone::Codes})
        for (int c = 1; c <= 2; ++c) {
            SCOPED_TRACE(testing::Message() << "encode cell " << r << "," << c);
            readRadio();
            typeEncode(r, c, "2345");
            clickCell(w->MSF_Encode, 8, 1);
            EXPECT_TRUE(storedOnly(base, span(r - 1, 8 * (c - 1), 2)));
        }
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
} // namespace zepha::test
