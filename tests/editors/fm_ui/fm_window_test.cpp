// The FM editor's window: what it shows, and the grid's cell editing as the user meets it.
#include "fm_window_fixture.h"

#include "editors/fm/fm_block.h"
#include "support/control_lines.h"

#include <QDir>
#include <QScrollBar>

#include <string>

namespace zepha::test {
namespace {

using Row = std::array<int, 16>;

Row stageRow(const frm_FM* w, int r) {
    Row out{};
    for (int c = 0; c < 16; ++c)
        out[static_cast<std::size_t>(c)] = w->stage()(r, c);
    return out;
}

constexpr int F = 0xFF;
const Row Empty_Record = {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F};

TEST_F(FmWindowTest, OpensWithTheDefaultStationsInTheLanguageOfTheMoment) {
    const struct {
        bool chinese;
        const char* caption;
        const char* write;
        const char* freqTitle;
        const char* bandA;
    } cases[] = {
        {false, "FM Radio Information", "Write", " Receive Frequency (MHZ)",
         "the range of A band Frequency "},
        {true, "FM 收音机频道编辑", "写  入", "  接  收  频  率 (MHZ)  ", " A 段频率范围 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.chinese)
            main->Language_chn_Click();
        reopen();
        // A later switch leaves an open window's texts as they are.
        main->Language_eng_Click();

        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(w->Command_Write->Caption(), c.write);
        EXPECT_EQ(grid->TextMatrix(0, 1), c.freqTitle);
        EXPECT_EQ(w->Label_A->Caption(), c.bandA);
        EXPECT_EQ(grid->Rows(), 17);
        for (int r = 1; r <= 16; ++r)
            ASSERT_EQ(grid->TextMatrix(r, 0), QString::number(r));
        // The stations a new window shows; the rows not listed are empty.
        const struct {
            int row;
            const char* freq;
            const char* name;
        } stations[] = {
            {1, "88.90000", "PASKO"},   {2, "90.40000", "CCTV1"},   {4, "92.30000", "JTZS2"},
            {6, "95.50000", "LUDRA"},   {8, "96.90000", "CCTV4"},   {10, "98.30000", "KRAV"},
            {12, "103.90000", "CCTV6"}, {14, "100.70000", "DNZS3"}, {16, "105.90000", "CCTV9"},
        };
        std::vector<std::vector<QString>> want(16, std::vector<QString>{"", ""});
        for (const auto& st : stations)
            want[static_cast<std::size_t>(st.row - 1)] = {st.freq, st.name};
        for (int r = 1; r <= 16; ++r)
            EXPECT_EQ(cells(r), want[static_cast<std::size_t>(r - 1)]) << "row " << r;
        // The range lines beside the grid, then the buttons in one row, from left to right.
        EXPECT_EQ(linesOutOfPlace(*w, {{w->Lb_range, w->Text_pvfo1_FM, w->Lb_TO_FM,
                                        w->Text_pvfo2_FM, w->Label1},
                                       {w->Label_A},
                                       {w->Text_pvfo1_A, w->LB_TO_A, w->Text_pvfo2_A, w->Label2},
                                       {w->Label_B},
                                       {w->Text_pvfo1_B, w->LB_TO_B, w->Text_pvfo2_B, w->Label3},
                                       {w->Command_read, w->Command_Write, w->Command_Clear,
                                        w->Command_save, w->Command_open, w->Command_close}}),
                  std::vector<std::string>{});
        EXPECT_EQ(w->Text_pvfo1_FM->Text(), "87.50000");
        EXPECT_EQ(w->Text_pvfo2_FM->Text(), "108.00000");
        EXPECT_FALSE(w->Text_pvfo1_FM->isEnabled());
        // No identification yet: the bands the start-up VFO records name, VHF and UHF.
        EXPECT_EQ(limits(),
                  (std::vector<QString>{"130.00000", "179.00000", "400.00000", "519.00000"}));
        EXPECT_FALSE(w->ProgressBar1->isVisible());
        EXPECT_EQ(w->Label_tr_count->Caption(), "");
        EXPECT_EQ(w->Label_chann->Caption(), "");
        EXPECT_FALSE(text->isVisible());
        // What a write or a save would send is what the window shows: the stations, names
        // placed by their length, the other rows empty, and the four limits the boxes show as
        // three digit bytes each (130, 179, 400, 519), the four bytes beside them 0.
        EXPECT_EQ(stageRow(w, 0), (Row{0, 8, 8, 9, 0, 0, 0, 0, F, 'P', 'A', 'S', 'K', 'O', F, F}));
        EXPECT_EQ(stageRow(w, 9), (Row{0, 9, 8, 3, 0, 0, 0, 0, F, F, 'K', 'R', 'A', 'V', F, F}));
        EXPECT_EQ(stageRow(w, 13), (Row{1, 0, 0, 7, 0, 0, 0, 0, F, 'D', 'N', 'Z', 'S', '3', F, F}));
        for (int r : {2, 4, 6, 8, 10, 12, 14})
            ASSERT_EQ(stageRow(w, r), Empty_Record) << r;
        EXPECT_EQ(stageRow(w, 16), (Row{1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 1, 9, 0, 0, 0, 0}));
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowTest, OpeningAgainStartsFromTheDefaults) {
    typeInto(3, 1, "99.9");
    click(5, 2);
    ASSERT_EQ(cells(3), (std::vector<QString>{"99.90000", ""}));
    // The main window's FM opener opens a fresh window, in place of the channel editor.
    EXPECT_FALSE(main->host().isLoaded(forms::frm_chann));
    reopen();
    EXPECT_EQ(cells(3), (std::vector<QString>{"", ""}));
}

TEST_F(FmWindowTest, FrequencyCellTakesWhatIsTypedByTheRules) {
    const char* const range = "Over the range of receive frequency .";
    const struct {
        const char* typed;
        std::vector<QString> shown; // row 3 afterwards: frequency, name
        Row stored;
        const char* message;
    } cases[] = {
        {"88", {"88.00000", ""}, {0, 8, 8, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"88.9", {"88.90000", ""}, {0, 8, 8, 9, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"100", {"100.00000", ""}, {1, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"105.9", {"105.90000", ""}, {1, 0, 5, 9, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"87.5", {"87.50000", ""}, {0, 8, 7, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"108", {"108.00000", ""}, {1, 0, 8, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, nullptr},
        {"87.4", {"87.50000", ""}, {0, 8, 7, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, range},
        {"108.1", {"87.50000", ""}, {0, 8, 7, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, range},
        {"abc", {"87.50000", ""}, {0, 8, 7, 5, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reopen();
        prompts.clear();
        typeInto(3, 1, c.typed);
        click(7, 2); // leaves the cell: commits

        EXPECT_EQ(cells(3), c.shown);
        EXPECT_EQ(stageRow(w, 2), c.stored);
        EXPECT_EQ(promptTexts(),
                  c.message ? std::vector<QString>{c.message} : std::vector<QString>{});
        if (c.message) {
            EXPECT_EQ(prompts.shown()[0].title, "Operate prompt");
        }
        EXPECT_EQ(grid->overlayRow(), 7) << "the editor moved on to the cell clicked";
    }
}

// The range message in the language the user chose (Language menu), the window opened in it.
TEST_F(FmWindowTest, RangeMessageInEitherLanguage) {
    const struct {
        const char* entry;
        const char* text;
        const char* title;
    } cases[] = {
        {"Language_eng", "Over the range of receive frequency .", "Operate prompt"},
        {"Language_chn", "接收频率超出范围 ！", "操作提示"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        action(c.entry)->trigger();
        reopen();
        prompts.clear();
        typeInto(3, 1, "108.1");
        click(7, 2);
        EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{c.text, c.title, PromptIcon::Warning}}));
    }
}

TEST_F(FmWindowTest, EmptyingAFrequencyDeletesTheChannel) {
    typeInto(2, 1, "");
    click(5, 1);
    EXPECT_EQ(cells(2), (std::vector<QString>{"", ""}));
    EXPECT_EQ(stageRow(w, 1), Empty_Record);
    EXPECT_EQ(w->Label_chann->Caption(), " 0 0 0 0 0 0 0 0 255 255 255 255 255 255 255 255");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowTest, NameCellKeepsSixCapitalsAndNeedsAFrequency) {
    typeInto(2, 2, "abcdefgh");
    click(5, 1);
    EXPECT_EQ(cells(2), (std::vector<QString>{"90.40000", "ABCDEF"}));
    EXPECT_EQ(stageRow(w, 1), (Row{0, 9, 0, 4, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', F, F}));
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"The letter of channel name max 6 bit . ",
                                                     "Operate Prompt", PromptIcon::Warning}}));

    prompts.clear();
    typeInto(3, 2, "krav"); // a row without frequency keeps no name
    click(5, 1);
    EXPECT_EQ(cells(3), (std::vector<QString>{"", ""}));
    EXPECT_EQ(stageRow(w, 2), Empty_Record);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowTest, MovingOnWithoutAnEditorChangesNothing) {
    const fm::FmStage before = w->stage();
    // The window opens with the last row current and no editor open.
    ASSERT_EQ(grid->Row(), 16);
    grid->setFocus();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(grid, k);
    EXPECT_EQ(grid->Row(), 13);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(cells(16), (std::vector<QString>{"105.90000", "CCTV9"}));
    EXPECT_EQ(cells(14), (std::vector<QString>{"100.70000", "DNZS3"}));
    EXPECT_TRUE(w->stage() == before) << "nothing committed";
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FmWindowTest, ScrollingHidesTheEditorWhichStillCommits) {
    typeInto(1, 2, "radio");
    grid->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(text->isVisible());
    click(14, 1);
    EXPECT_EQ(cells(1), (std::vector<QString>{"88.90000", "RADIO"}));
}

// Clear is the user's change of every cell and box: what a write or a save sends is emptied with
// them, but for the radio's own bytes beside the limits.
TEST_F(FmWindowTest, ClearEmptiesGridLimitsAndWhatIsSent) {
    identify();
    reopen();
    typeInto(1, 1, "99.9");
    click(2, 1);
    ASSERT_EQ(stageRow(w, 0)[3], 9);
    w->Label_tr_count->setCaption("done");
    QTest::keyClicks(text, "91"); // an editor open over row 2 when Clear is pressed
    w->Command_Clear->click();

    for (int r = 1; r <= 16; ++r)
        ASSERT_EQ(cells(r), (std::vector<QString>{"", ""})) << r;
    EXPECT_EQ(limits(), (std::vector<QString>{"", "", "", ""}));
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    for (int r = 0; r < 16; ++r)
        ASSERT_EQ(stageRow(w, r), Empty_Record) << r;
    EXPECT_EQ(stageRow(w, 16), Row{});
    EXPECT_TRUE(prompts.shown().empty()) << "cleared without asking";
}

TEST_F(FmWindowTest, CloseUnloadsTheWindow) {
    w->Command_close->click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_FM));
}

// Pictures of the window for people to look at.
TEST_F(FmWindowTest, GrabInBothLanguages) {
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    for (bool chinese : {false, true}) {
        if (chinese)
            main->Language_chn_Click();
        identify();
        reopen();
        typeInto(2, 2, "CCTV1");
        QTest::qWait(50);
        const QPixmap shot = main->grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + (chinese ? "/fm-window-zh.png" : "/fm-window-en.png")));
    }
}

} // namespace
} // namespace zepha::test
