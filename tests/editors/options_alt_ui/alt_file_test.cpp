// The alternative option editor's option file, through its Open and Save buttons and the option
// file dialogs.
#include "alt_window_fixture.h"

#include "link/file_dialog.h"
#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/shown_controls.h"

#include <QApplication>

#include <sstream>

namespace zepha::test {
namespace {

class AltFile : public AltWindowTest {
public:
    // Chooses the name in the dialog the button opened, and waits for the editor's poll.
    void confirm(const QString& dialog, const char* name, const QString& opener = "frm_Adj_Mod") {
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Opener(), opener);
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromLatin1(name));
        d->Command_enter->click();
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return state->File_Open_Req == 0 && state->File_Save_Req == 0;
        })) << "the editor's poll serves the request by itself";
    }
    // Every control of the window that holds data, as "name=value".
    static std::vector<QString> controls(const AltOptionForm* f) { return shownControls(f); }
};

TEST_F(AltFile, SaveDefaultAndOpenGiveTheSavedControlsBack) {
    const MemImage image = state->Mem_Image; // the channels and all else the window never touches
    w->Combo_tot->setListIndex(12);
    w->Combo_voice->setListIndex(2);
    w->Combo_dtmfst->setListIndex(3);
    w->Combo_ring->setListIndex(10);
    w->Combo_pf1->setListIndex(0);
    w->Combo_tx_led->setListIndex(3);
    w->Option_chann->click();
    w->Option_band_b->click();
    w->Check_chann_syn->click();
    w->Check_alarm_TQ7old->click();
    w->Check_Alarm_Sound->click();
    w->Combo_scr_a->setListIndex(0);
    w->Combo_scr_b->setListIndex(0);
    w->Check_comp->click();
    typeInto(w->Text_chann_total, "77");
    typeInto(w->Text_menu_pwd, "123456");
    typeInto(w->Text_pvfo_t0, "420");
    typeInto(w->Text_pvfo_t1, "450");
    // A radio whose range reaches below 100 MHz.
    state->Freq_Low = 90;
    typeInto(w->Text_Freq_a, "145.01225");
    typeInto(w->Text_Freq_b, "99.12345");
    ASSERT_EQ(w->Text_Freq_b->Text(), "99.12325");
    w->Combo_r_ctdcs_a->setListIndex(200);
    // A tone with no item of its own, pasted into the list and left.
    QTest::mouseClick(w->Combo_t_ctdcs_b, Qt::LeftButton);
    w->Combo_t_ctdcs_b->setText("60.0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    w->Combo_offset_b->setListIndex(1999);
    w->Combo_sft_d_b->setListIndex(2);
    w->Combo_S_info_a->setListIndex(14);
    w->Combo_txp_b->setListIndex(1);
    w->Combo_wn_a->setListIndex(1);
    const std::vector<QString> saved = controls(w);
    ASSERT_EQ(w->Check_comp->Value(), 1);

    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(prompts.shown().empty()) << "the button opens the dialog, nothing else";
    confirm(forms::Form_save_menu, "opt.dat");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing optional parameters."});
    const std::string text = readAll(path("opt.dat"));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 12u);
    const std::string zeros = " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r";
    for (int r : {4, 5, 10, 11})
        EXPECT_EQ(lines[static_cast<std::size_t>(r)], zeros) << r;

    w->Command_def->click();
    ASSERT_NE(controls(w), saved);
    // A read leaves records in rows the file does not hold: side B with its scrambler on,
    // which would turn the compander off if it were shown.
    putRadio(0x0F20 + 30, {0x35});
    read();
    prompts.clear();
    w->ProgressBar1->show();
    w->Label_tr_count->setCaption("x");

    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    confirm(forms::Form_open_menu, "opt.dat");
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Succeed fold the optional parameters from file."});
    EXPECT_EQ(controls(w), saved);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(state->Mem_Image == image);
}

TEST_F(AltFile, ASaveKeepsWhatNoControlHoldsAndWhatNoControlChanged) {
    const std::vector<int> loaded =
        rowsWith({{0, 1}, {42, 0xFF}, {1, 9}, {43, 9}, {63, 9}, {5 * 16 + 3, 9}, {11 * 16, 7}});
    loadRows(loaded);
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    confirm(forms::Form_save_menu, "opt.dat");
    std::istringstream in(readAll(path("opt.dat")));
    std::vector<int> v;
    for (int x; in >> x;)
        v.push_back(x);
    EXPECT_EQ(v, loaded);
}

TEST_F(AltFile, ARequestGoesOnlyToTheWindowThatOpenedTheDialogAndWaitsForItsTransfer) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    loadRows(rowsWith({{6, 20}}), tune);
    QTest::mouseClick(tune->Command_save, Qt::LeftButton);
    confirm(forms::Form_save_menu, "tune.dat", "frm_Adj_Tune");
    prompts.clear();

    radio.faults.silent = true;
    w->Command_read->click();
    test::raiseFor(*state, FileRequest::Open, path("tune.dat"), w);
    tune->Timer4_Timer();
    w->Timer4_Timer();
    EXPECT_EQ(state->File_Open_Req, -1) << "not while the window's transfer runs";
    EXPECT_EQ(w->Combo_tot->Text(), "60");
    ASSERT_TRUE(clock.runUntilIdle());
    w->Timer4_Timer();
    EXPECT_EQ(state->File_Open_Req, 0);
    EXPECT_EQ(w->Combo_tot->Text(), "315");
}

} // namespace
} // namespace zepha::test
