// The signalling file of the two-tone editor, through its Open and Save buttons and the signal-file
// dialogs.
#include "two_tone_window_fixture.h"

#include "editors/five_tone/frm_5tone.h"
#include "link/chann_file.h"
#include "link/file_dialog.h"
#include "link/file_request.h"
#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

#include <fstream>
#include <sstream>

namespace zepha::test {
namespace {

// TempFolder supplies `dir` and `path()`, so every file the tests write stays inside a temporary
// folder.
class TwoToneFile : public TwoToneWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        TwoToneWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // Confirms the named dialog with the file name in the temporary folder.
    void confirm(const QString& dialog, const char* name) {
        TwoToneWindowTest::confirm(dialog, dir.path(), name);
    }
    SignalRows stage() const { return stageRows(); }
};

TEST_F(TwoToneFile, SavedFileOpensBackIntoTheWindow) {
    // Gives encode code 8 a second tone of 2468 Hz (0x09A4) and sets the gap combo to index 7 (70
    // ms). It then puts C-B in decode code 9's entry 2 and gives that code a tone D of 999 Hz.
    typeEncode(8, 2, "2468");
    w->Combo_enc_ys3->setListIndex(7);
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Decode, 9, 4);
    choose("C-B");
    clickCode(w->MSF_Decode, 9);
    w->Text_D->setText("999");
    w->Text_D->LostFocus();
    SignalRows saved = twoToneDefaultRows();
    saved[7] = {0, 0, 0, 0, 0, 0, 0, 0, 0xA4, 0x09, 0, 0, 0, 0, 0, 0}; // code 8: -, 2468 Hz
    saved[15][2] = 7;                                                  // gap 70 ms
    // Decode code 9: C-B in entry 2, nothing else; tone D 999 Hz, 2306.3 ticks.
    saved[24] = {255, 255, 255, 7, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    // Row 40 is code 9's tones: 999 = 0x03E7 at bytes 6-7, and its period 2306 = 0x0902 at bytes
    // 14-15.
    saved[40] = {0, 0, 0, 0, 0, 0, 0xE7, 0x03, 0, 0, 0, 0, 0, 0, 0x02, 0x09};

    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(prompts.shown().empty()) << "the button opens the dialog, nothing else";
    confirm(forms::Form_save_sig, "sig.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing Signal parameters."});
    EXPECT_EQ(readAll(path("sig.dat")), fileText(saved)) << "all 48 rows, one line each";

    // Restores the defaults, then makes edits so the stage is known to differ before the file is
    // opened.
    w->Command_def->click();
    clickTab(w->TabStrip1, 1);
    typeEncode(8, 2, "300");
    clickCell(w->MSF_Encode, 1, 1);
    ASSERT_NE(stage(), saved);
    prompts.clear();
    // The progress bar and counter caption are set so the test can check that Open clears them.
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("x");

    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    confirm(forms::Form_open_sig, "sig.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    EXPECT_EQ(stage(), saved);
    EXPECT_EQ(encRow(8)[1], "2468.0");
    EXPECT_EQ(w->Combo_enc_ys3->Text(), "70");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(9, 4), "C-B");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());

    // Close takes the editor's own dialog along.
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_sig));
    QTest::mouseClick(w->Command_close, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_sig));
}

TEST_F(TwoToneFile, ANineLineFileLoadsItsRowsAndLeavesTheOthers) {
    // Encode codes 1-9 at 400 Hz and 500 Hz.
    std::string text;
    for (int r = 0; r < 9; ++r)
        text += " 144  1  0  0  0  0  0  0  244  1  0  0  0  0  0  0 \r\n";
    writeAll(path("old.dat"), text);
    // What the Decode page shows stays: decode code 3 is the current one.
    clickTab(w->TabStrip1, 2);
    clickCode(w->MSF_Decode, 3);
    ASSERT_EQ(w->Cur_Dec_Code(), 2);

    // The open is raised as a file request for this window, and is handled at the next
    // Timer4_Timer call.
    test::raiseFor(*state, FileRequest::Open, path("old.dat"), w);
    w->signal().Timer4_Timer();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(encRow(n), (std::vector<QString>{"400.0", "500.0"})) << n;
    EXPECT_EQ(w->Cur_Dec_Code(), 2);
    EXPECT_EQ(w->Frame_Dec_xx->Caption(), "3 Decode 2 Tone Frequency");
    SignalRows want = twoToneDefaultRows();
    for (std::size_t r = 0; r < 9; ++r)
        want[r] = {144, 1, 0, 0, 0, 0, 0, 0, 244, 1, 0, 0, 0, 0, 0, 0};
    // Rows 9-47 keep the defaults, since the nine-line file replaces only the first nine rows.
    EXPECT_EQ(stage(), want);
}

// A bad file is refused through the Open dialog, changing nothing (BadFilesInWindows); a save
// that cannot be written says so.
TEST_F(TwoToneFile, ASaveThatCannotBeWrittenSaysSo) {
    prompts.clear();
    // The folder does not exist, so writing fails and a single prompt reports it.
    test::raiseFor(*state, FileRequest::Save, path("no-folder/x.dat"), w);
    w->signal().Timer4_Timer();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("nothing was saved"));
}

// The files a user has at hand from the other editors: refused with what they hold and what
// this editor takes, nothing changed.
TEST_F(TwoToneFile, AnotherEditorsFileIsRefused) {
    // The five-tone editor saves five.dat through its own request and timer; chann.dat is written
    // next. This gives the test two files of foreign sizes.
    main->Open_5Tone_Editor();
    auto* five = main->host().form<frm_5tone>(forms::frm_5tone);
    ASSERT_NE(five, nullptr);
    test::raiseFor(*state, FileRequest::Save, path("five.dat"), five);
    five->signal().Timer4_Timer();
    ASSERT_FALSE(saveChannFile(*state, path("chann.dat")));
    const struct {
        const char* name;
        bool chinese;
        QString says;
    } cases[] = {
        {"five.dat", false,
         "This file holds 2304 values (144 rows of 16): a five-tone signalling file. Only a "
         "two-tone signalling file (48 rows of 16 values) or a signalling file of the old kind "
         "(9 rows of 16 values) can be opened here. Nothing was loaded: "},
        {"chann.dat", true,
         "该文件有 7696 个数值（481 行，每行 16 个），是信道数据文件。此处只能打开两音信令文件（48 "
         "行，每行 16 个数值）或旧信令文件（9 行，每行 16 个数值）。未调入任何数据："},
    };
    // An encode edit, a shown progress bar and a set caption must all survive each refused open.
    typeEncode(6, 1, "777");
    clickCell(w->MSF_Encode, 7, 1);
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("kept");
    const SignalRows before = stage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each refusal is checked in the language set for its case. The warning text ends with the
        // file's path and carries the matching title.
        state->Lang_Chn = c.chinese ? -1 : 0;
        prompts.clear();
        test::raiseFor(*state, FileRequest::Open, path(c.name), w);
        w->signal().Timer4_Timer();
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{c.says + QString::fromStdString(path(c.name)),
                                        c.chinese ? "操作提示" : "Operate Prompt",
                                        PromptIcon::Warning}}));
        EXPECT_EQ(stage(), before);
        EXPECT_EQ(encRow(6), (std::vector<QString>{"777.0", ""}));
        EXPECT_TRUE(w->ProgressBar1->Visible());
        EXPECT_EQ(w->Label_tr_count->Caption(), "kept");
    }
}

TEST_F(TwoToneFile, OnlyItsOwnRequestsAndNotWhileItsTransferRuns) {
    const std::string p = path("req.dat");
    // A request made for another form is ignored here: after the tick, no file exists.
    test::raiseForAnother(*state, FileRequest::Save, p, "frm_option");
    w->signal().Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1);
    EXPECT_FALSE(std::filesystem::exists(p));

    test::raiseFor(*state, FileRequest::Save, p, w);
    // A read transfer starts, so this window's own save request waits. The file is written only at
    // the first tick after the clock has run the transfer to its end.
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    w->signal().Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1) << "waits for the transfer's end";
    ASSERT_TRUE(clock.runUntilIdle());
    w->signal().Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1) << "the options editor's request still waits";
    EXPECT_TRUE(std::filesystem::exists(p));
}

} // namespace
} // namespace zepha::test
