// The signalling file of the five-tone editor, through its Open and Save buttons and the
// signal-file dialogs.
#include "five_tone_window_fixture.h"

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

class FiveToneFile : public FiveToneWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        FiveToneWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void confirm(const QString& dialog, const char* name) {
        FiveToneWindowTest::confirm(dialog, dir.path(), name);
    }
    SignalRows stage() const { return stageRows(); }
    void load(const std::string& p) {
        test::raiseFor(*state, FileRequest::Open, p, w);
        w->signal().Timer4_Timer();
    }
};

TEST_F(FiveToneFile, SavedFileOpensBackIntoTheWindow) {
    clickCell(w->MSF_Chann, 13, 3);
    choose(w->Combo_edit, "7");
    clickTab(w->TabStrip1, 2);
    typeEncode(8, 1, "13579");
    w->Combo_Enc_ys4->setListIndex(12);
    clickTab(w->TabStrip1, 3);
    clickCell(w->MSF_Decode, 9, 1);
    choose(w->Combo_Decode, "NATEL");
    clickCode(w->MSF_Decode, 9);
    QTest::mouseClick(w->Check_zh[2][1], Qt::LeftButton);
    SignalRows saved = fiveToneDefaultRows();
    saved[76] = {7, 10, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // CCITT repeats 7
    // Encode code 8: frame 1 13579, nothing else.
    saved[87] = {1, 3, 5, 7, 9, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    saved[111][3] = 12; // first digit 120 ms longer
    saved[127][3] = 12;
    // Decode code 9: NATEL (13) and nothing else but group position 3 in frame 2.
    saved[120] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 13};
    saved[136] = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 4, 0, 0, 255, 13};

    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(prompts.shown().empty()) << "the button opens the dialog, nothing else";
    confirm(forms::Form_save_sig, "five.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing Signal parameters."});
    EXPECT_EQ(readAll(path("five.dat")), fileText(saved)) << "all 144 rows, one line each";

    QTest::mouseClick(w->Command_def, Qt::LeftButton);
    doubleClickCode(w->MSF_Decode, 9);
    ASSERT_NE(stage(), saved);
    prompts.clear();
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("x");

    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    confirm(forms::Form_open_sig, "five.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    EXPECT_EQ(stage(), saved);
    EXPECT_EQ(w->MSF_Chann->TextMatrix(13, 3), "7");
    EXPECT_EQ(w->MSF_Encode->TextMatrix(8, 1), "13579");
    EXPECT_EQ(w->Combo_Enc_ys4->Text(), "120");
    EXPECT_EQ(w->MSF_Decode->TextMatrix(9, 1), "NATEL");
    EXPECT_EQ(stagedMasks(8)[3], 4);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
}

// The nine rows of an older signalling file are the five-tone editor's own tone tables: nothing
// of it could reach the window or a later file, so it is refused, saying so.
TEST_F(FiveToneFile, ANineLineFileIsRefusedAndChangesNothing) {
    SignalRows nine(9, filledRow(1));
    writeAll(path("old.dat"), fileText(nine));
    clickTab(w->TabStrip1, 2);
    typeEncode(4, 1, "1a345");
    clickCell(w->MSF_Encode, 5, 1);
    ASSERT_EQ(w->MSF_Encode->TextMatrix(4, 1), "1 345");
    const std::vector<QString> encode = row(w->MSF_Encode, 1);
    const five_tone::Tone5Stage staged = w->stage();
    prompts.clear();

    load(path("old.dat"));
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{QString::fromStdString(
                  "This file holds 144 values (9 rows of 16): a signalling file of the old kind. "
                  "Its nine rows hold only the five-tone editor's own tone tables: nothing in it "
                  "can be loaded. Only a five-tone signalling file (144 rows of 16 values) can "
                  "be opened here. Nothing was loaded: " +
                  path("old.dat"))});
    EXPECT_EQ(w->stage(), staged);
    EXPECT_EQ(row(w->MSF_Encode, 1), encode);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(4, 1), "1 345");
}

// A decode code that is not whole when the save is served: nothing saved, and the box stays.
TEST_F(FiveToneFile, ASaveWaitsForARefusedCode) {
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        state->Lang_Chn = chinese ? -1 : 0;
        clickTab(w->TabStrip1, 3);
        typeDecode(1, 4, "12");
        prompts.clear();
        test::raiseFor(*state, FileRequest::Save, path("five.dat"), w);
        w->signal().Timer4_Timer();
        const std::string p = path("five.dat");
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{
                      {chinese ? "解码位数为 5 位 ！" : Dec_Length,
                       chinese ? "操作提示" : "Operate Prompt\"", PromptIcon::Warning},
                      {QString::fromStdString(
                           (chinese ? "正在编辑的内容未被接受，未保存任何数据："
                                    : "The edit being made was not taken; nothing was saved: ") +
                           p),
                       chinese ? "操作提示" : "Operate Prompt", PromptIcon::Warning}}));
        EXPECT_FALSE(std::filesystem::exists(p));
        EXPECT_TRUE(w->Text_Decode->isVisible());
        EXPECT_EQ(w->Text_Decode->Text(), "12");
        // Dropped with the window's defaults, so that the next round opens a box of its own.
        w->MSF_Decode->discardOverlay();
    }
}

// A file chosen to be opened while a decode code the user left in its cell editor is not whole:
// the code is neither dropped nor quietly loaded over; the load stops at the code's message, and
// says that nothing was loaded. A whole code is taken first, then the file loads over it.
TEST_F(FiveToneFile, AnOpenServedWhileACodeIsPendingStopsAtItOrTakesIt) {
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    confirm(forms::Form_save_sig, "five.dat");
    const SignalRows saved = stage();
    clickTab(w->TabStrip1, 3);
    typeDecode(1, 4, "12");
    prompts.clear();
    load(path("five.dat"));
    EXPECT_EQ(promptTexts(),
              (std::vector<QString>{
                  Dec_Length,
                  QString::fromStdString("The edit being made was not taken; nothing was loaded: " +
                                         path("five.dat"))}));
    EXPECT_TRUE(w->Text_Decode->isVisible());
    EXPECT_EQ(w->Text_Decode->Text(), "12");
    EXPECT_EQ(stage(), saved);

    // Mended to a whole code, it is taken, and the file then loads over it.
    w->Text_Decode->selectAll();
    QTest::keyClicks(w->Text_Decode, "12345");
    prompts.clear();
    load(path("five.dat"));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    EXPECT_FALSE(w->MSF_Decode->overlayOpen());
    EXPECT_EQ(stage(), saved);
}

TEST_F(FiveToneFile, AChannelDataFileIsRefused) {
    ASSERT_FALSE(saveChannFile(*state, path("chann.dat")));
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 15);
    const SignalRows before = stage();
    const std::vector<QString> decode = row(w->MSF_Decode, 15);
    prompts.clear();

    load(path("chann.dat"));
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{
                  {QString::fromStdString(
                       "This file holds 7696 values (481 rows of 16): a channel data file. Only a "
                       "five-tone signalling file (144 rows of 16 values) can be opened here. "
                       "Nothing was loaded: " +
                       path("chann.dat")),
                   "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(stage(), before);
    EXPECT_EQ(row(w->MSF_Decode, 15), decode);
    EXPECT_EQ(w->Cur_Dec_Code(), 14);
}

} // namespace
} // namespace zepha::test
