// The signalling file of the two-tone editor, through its Open and Save buttons and the signal-file
// dialogs.
#include "two_tone_window_fixture.h"

#include "link/file_dialog.h"
#include "link/file_request.h"
#include "support/file_text.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace zepha::test {
namespace {

class TwoToneFile : public TwoToneWindowTest {
protected:
    void SetUp() override {
        TwoToneWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    // Chooses the name in the dialog the button opened, and waits for the editor's poll.
    void confirm(const QString& dialog, const char* name) {
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Opener(), "frm_2tone");
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromLatin1(name));
        d->Command_enter->click();
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return state->File_Open_Req == 0 && state->File_Save_Req == 0;
        })) << "the editor's poll serves the request by itself";
    }
    std::vector<int> stage() {
        std::vector<int> v;
        const two_tone::Tone2Stage& t = w->Pack_2tone();
        for (int r = 0; r < two_tone::Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(t(r, c));
        return v;
    }

    QTemporaryDir dir;
};

TEST_F(TwoToneFile, SavedFileOpensBackIntoTheWindow) {
    typeEncode(8, 2, "2468");
    w->Combo_enc_ys3->setListIndex(7);
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Decode, 9, 4);
    choose("C-B");
    clickCode(w->MSF_Decode, 9);
    w->Text_D->setText("999");
    w->Text_D->LostFocus();
    const std::vector<int> saved = stage();

    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(prompts.shown().empty()) << "the button opens the dialog, nothing else";
    confirm(forms::Form_save_sig, "sig.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing Signal parameters."});
    const std::string text = readAll(path("sig.dat"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 48);

    w->Command_def->click();
    clickTab(w->TabStrip1, 1);
    typeEncode(8, 2, "300");
    clickCell(w->MSF_Encode, 1, 1);
    ASSERT_NE(stage(), saved);
    prompts.clear();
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
    const std::vector<int> before = stage();

    raiseFileRequest(*state, FileRequest::Open, path("old.dat"), "frm_2tone");
    w->signal().Timer4_Timer();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(encRow(n), (std::vector<QString>{"400.0", "500.0"})) << n;
    std::vector<int> want = before;
    for (int i = 0; i < 9 * 16; ++i)
        want[static_cast<std::size_t>(i)] = i % 16 == 0                  ? 144
                                            : i % 16 == 8                ? 244
                                            : i % 16 == 1 || i % 16 == 9 ? 1
                                                                         : 0;
    EXPECT_EQ(stage(), want);
}

TEST_F(TwoToneFile, ABadFileChangesNothingAndSaysWhy) {
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += "1 ";
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"short.dat", many, "only 200 values"},
        {"word.dat", "1 2 x", "not a number (x)"},
        {"big.dat", "1 256", "outside 0-255 (256)"},
        {"missing.dat", "", "does not exist"},
    };
    w->Label_tr_count->setCaption("kept");
    const std::vector<int> before = stage();
    for (const auto& c : cases) {
        if (std::string(c.name) != "missing.dat")
            writeAll(path(c.name), c.text);
        prompts.clear();
        raiseFileRequest(*state, FileRequest::Open, path(c.name), "frm_2tone");
        w->signal().Timer4_Timer();
        ASSERT_EQ(prompts.shown().size(), 1u) << c.name;
        EXPECT_TRUE(prompts.shown()[0].text.contains(c.says))
            << prompts.shown()[0].text.toStdString();
        EXPECT_EQ(stage(), before) << c.name;
        EXPECT_EQ(w->Label_tr_count->Caption(), "kept") << c.name;
    }
    // A save that cannot be written says so.
    prompts.clear();
    raiseFileRequest(*state, FileRequest::Save, path("no-folder/x.dat"), "frm_2tone");
    w->signal().Timer4_Timer();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("nothing was saved"));
}

TEST_F(TwoToneFile, OnlyItsOwnRequestsAndNotWhileItsTransferRuns) {
    const std::string p = path("req.dat");
    raiseFileRequest(*state, FileRequest::Save, p, "frm_option");
    w->signal().Timer4_Timer();
    EXPECT_EQ(state->File_Save_Req, -1);
    EXPECT_FALSE(std::filesystem::exists(p));

    raiseFileRequest(*state, FileRequest::Save, p, "frm_2tone");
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
