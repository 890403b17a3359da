// The signalling file of the five-tone editor, through its Open and Save buttons and the
// signal-file dialogs.
#include "five_tone_window_fixture.h"

#include "link/file_dialog.h"
#include "link/file_request.h"
#include "support/file_text.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace zepha::test {
namespace {

class FiveToneFile : public FiveToneWindowTest {
protected:
    void SetUp() override {
        FiveToneWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    // Chooses the name in the dialog the button opened, and waits for the editor's poll.
    void confirm(const QString& dialog, const char* name) {
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Opener(), "frm_5tone");
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromLatin1(name));
        d->Command_enter->click();
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return state->File_Open_Req == 0 && state->File_Save_Req == 0;
        })) << "the editor's poll serves the request by itself";
    }
    std::vector<int> stage() {
        std::vector<int> v;
        const five_tone::Tone5Stage& t = w->Pack_5tone();
        for (int r = 0; r < five_tone::Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(t(r, c));
        return v;
    }
    // A file of the given rows, as the editor writes it.
    static std::string fileOf(const std::vector<int>& values) {
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i)
            text += " " + std::to_string(values[i]) + " " + (i % 16 == 15 ? "\r\n" : "");
        return text;
    }
    void load(const std::string& p) {
        raiseFileRequest(*state, FileRequest::Open, p, "frm_5tone");
        w->signal().Timer4_Timer();
    }

    QTemporaryDir dir;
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
    const std::vector<int> saved = stage();

    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(prompts.shown().empty()) << "the button opens the dialog, nothing else";
    confirm(forms::Form_save_sig, "five.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing Signal parameters."});
    EXPECT_EQ(readAll(path("five.dat")), fileOf(saved)) << "all 144 rows, one line each";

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
    EXPECT_EQ(w->Dec_Action_Table()[8][3], 4);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
}

TEST_F(FiveToneFile, BytesTheEditorDoesNotUseSurviveAFile) {
    std::vector<int> values = stage();
    for (int c = 0; c < 16; ++c)
        values[static_cast<std::size_t>(79 * 16 + c)] = 7;
    for (int r = 64; r <= 78; ++r)
        for (int c = 3; c < 16; ++c)
            values[static_cast<std::size_t>(r * 16 + c)] = r;
    std::ofstream(path("in.dat"), std::ios::binary) << fileOf(values);

    load(path("in.dat"));
    raiseFileRequest(*state, FileRequest::Save, path("out.dat"), "frm_5tone");
    w->signal().Timer4_Timer();
    EXPECT_EQ(readAll(path("out.dat")), fileOf(values));
}

TEST_F(FiveToneFile, ANineLineFileLoadsItsRowsOnly) {
    std::vector<int> values = stage();
    const std::vector<int> nine(9 * 16, 1);
    std::ofstream(path("old.dat"), std::ios::binary) << fileOf(nine);
    const std::vector<QString> encode = row(w->MSF_Encode, 1);

    load(path("old.dat"));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the Signal parameters from file."});
    std::copy(nine.begin(), nine.end(), values.begin());
    std::vector<int> loaded;
    for (int r = 0; r < five_tone::Stage_Rows; ++r)
        for (int c = 0; c < 16; ++c)
            loaded.push_back(w->Stage()(r, c));
    EXPECT_EQ(loaded, values);
    EXPECT_EQ(row(w->MSF_Encode, 1), encode);

    // A short file changes nothing and says why.
    prompts.clear();
    std::ofstream(path("short.dat"), std::ios::binary) << fileOf(std::vector<int>(200, 1));
    const five_tone::Tone5Stage before = w->Stage();
    load(path("short.dat"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("only 200 values"));
    EXPECT_EQ(w->Stage(), before);
}

} // namespace
} // namespace zepha::test
