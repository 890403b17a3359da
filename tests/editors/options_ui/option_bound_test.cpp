// The options window's table of bound controls: every control that shows a field is in it, a
// read or a file load fills every one, and a change of each stores into its own bytes of the
// image and nowhere else.
#include "option_window_fixture.h"

#include "support/bound_controls.h"
#include "support/user_mark.h"

#include <QTemporaryDir>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

using OptionBound = OptionWindowTest;

// Controls the window never shows a field in: the synchronous display flag (hidden; its bit of
// byte 42 is carried).
const QStringList Shows_No_Field = {QStringLiteral("Check_chann_syn")};
// Shown from the band byte only: the user cannot edit them.
const std::set<QString> Shown_Only = {QStringLiteral("Text_Range_A"),
                                      QStringLiteral("Text_Range_B")};

void markEveryControlChanged(const std::vector<QWidget*>& bound) {
    for (QWidget* c : bound)
        if (auto* state = dynamic_cast<FillState*>(c))
            UserMark::set(*state);
}

TEST_F(OptionBound, EveryFieldIsBoundAndFilledByAReadAndAFileLoad) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    const std::vector<QWidget*> bound = w->boundControls();
    EXPECT_TRUE(everyControlBound(*w, bound, Shows_No_Field));
    EXPECT_TRUE(allHoldData(bound)) << "after opening";

    markEveryControlChanged(bound);
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_TRUE(allHoldData(bound)) << "after a read";

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    state->File_Name = temp.filePath(QStringLiteral("options.dat")).toStdString();
    w->Save_To_File();
    markEveryControlChanged(bound);
    w->Load_From_File();
    EXPECT_TRUE(allHoldData(bound)) << "after a file load";
}

// A cell of the image: option byte i is at row 226 + i / 16; VFO byte j of side A at row
// 240 + j / 16, of side B at row 242 + j / 16; column i % 16 (j % 16).
struct Cell {
    int row;
    int col;
    int value;
};
Cell optCell(int i, int v) {
    return {226 + i / 16, i % 16, v};
}
Cell vfoACell(int j, int v) {
    return {240 + j / 16, j % 16, v};
}
Cell vfoBCell(int j, int v) {
    return {242 + j / 16, j % 16, v};
}
// The eight frequency digits (bytes 8..15) of a side.
std::vector<Cell> freqDigits(Cell (*side)(int, int), std::vector<int> digits) {
    std::vector<Cell> v;
    for (int k = 0; k < 8; ++k)
        v.push_back(side(8 + k, digits[static_cast<std::size_t>(k)]));
    return v;
}
std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each control changed as the user changes it, on the start-up image (the defaults: time-out 3,
// squelch 4, battery save 4, backlight 3, beep 1, voice 2, DTMF side tone 3, PTT-ID delay 5,
// channel display 2 and 1, alarm mode 1, flags 0x1F, frequency mode, 128 channels, password
// 730492; side A 136.02500 VHF with tones 0x00 pairs, side B 479.97500 UHF with tones 0xFF
// pairs, step 0x40), and the cells it stores, worked out from the byte layout.
TEST_F(OptionBound, EachChangedControlStoresIntoItsOwnBytesOnly) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    auto list = [w](const char* name, int index) {
        return [w, name, index] { w->findChild<ComboBox*>(name)->setListIndex(index); };
    };
    auto tick = [w](const char* name, int value) {
        return [w, name, value] { w->findChild<CheckBox*>(name)->setValue(value); };
    };
    auto select = [w](const char* name) {
        return [w, name] { w->findChild<OptionButton*>(name)->setValue(true); };
    };
    auto type = [w](const char* name, const char* text) {
        return [w, name, text] {
            TextBox* box = w->findChild<TextBox*>(name);
            box->setText(QString::fromUtf8(text));
            box->LostFocus();
        };
    };
    const struct {
        const char* control;
        std::vector<Cell> before; // set in the image, and shown, before the change
        std::function<void()> change;
        std::vector<Cell> stored;
    } cases[] = {
        {"Combo_tot", {}, list("Combo_tot", 1), {optCell(6, 1)}},
        {"Combo_sql", {}, list("Combo_sql", 1), {optCell(4, 1)}},
        {"Combo_vox", {}, list("Combo_vox", 1), {optCell(8, 1)}},
        {"Combo_abr", {}, list("Combo_abr", 1), {optCell(14, 1)}},
        {"Combo_voice", {}, list("Combo_voice", 1), {optCell(16, 1)}},
        {"Combo_dtmfst", {}, list("Combo_dtmfst", 1), {optCell(18, 1)}},
        {"Combo_sc_rev", {}, list("Combo_sc_rev", 1), {optCell(20, 1)}},
        {"Combo_ptt_id", {}, list("Combo_ptt_id", 1), {optCell(21, 1)}},
        {"Combo_ptt_lt", {}, list("Combo_ptt_lt", 1), {optCell(22, 1)}},
        {"Combo_MDF_A", {}, list("Combo_MDF_A", 1), {optCell(23, 1)}},
        {"Combo_MDF_B", {}, list("Combo_MDF_B", 0), {optCell(24, 0)}},
        {"Combo_save", {}, list("Combo_save", 1), {optCell(7, 1)}},
        {"Combo_Tdr_ab", {}, list("Combo_Tdr_ab", 1), {optCell(2, 1)}},
        {"Combo_AL_Mode", {}, list("Combo_AL_Mode", 0), {optCell(31, 0)}},
        {"Check_tdr", {}, tick("Check_tdr", 1), {optCell(0, 1)}},
        {"Check_Beep", {}, tick("Check_Beep", 0), {optCell(15, 0)}},
        {"Check_bcl", {}, tick("Check_bcl", 1), {optCell(25, 1)}},
        {"Check_Autolk", {}, tick("Check_Autolk", 1), {optCell(26, 1)}},
        {"Check_Lock", {}, tick("Check_Lock", 1), {optCell(45, 1)}},
        {"Check_chann_menu", {}, tick("Check_chann_menu", 0), {optCell(42, 0x1E)}},
        {"Check_chann_init", {}, tick("Check_chann_init", 0), {optCell(42, 0x1D)}},
        {"Check_Alarm_Sound", {}, tick("Check_Alarm_Sound", 0), {optCell(42, 0x17)}},
        {"Check_radio", {}, tick("Check_radio", 0), {optCell(42, 0x0F)}},
        {"Option_chann", {}, select("Option_chann"), {optCell(44, 1)}},
        {"Option_freq", {optCell(44, 1)}, select("Option_freq"), {optCell(44, 0)}},
        {"Option_band_b", {}, select("Option_band_b"), {optCell(42, 0x9F)}},
        {"Option_band_a", {optCell(42, 0x9F)}, select("Option_band_a"), {optCell(42, 0x1F)}},
        {"Text_chann_total", {}, type("Text_chann_total", "64"), {optCell(46, 64)}},
        {"Text_menu_pwd",
         {},
         type("Text_menu_pwd", "123456"),
         {optCell(47, 1), optCell(48, 2), optCell(49, 3), optCell(50, 4), optCell(51, 5),
          optCell(52, 6)}},

        {"Text_Freq_a",
         {},
         type("Text_Freq_a", "145.5"),
         freqDigits(vfoACell, {1, 4, 5, 5, 0, 0, 0, 0})},
        // UHF: the frequency goes to the band's default, 400.02500.
        {"Combo_Band_A",
         {},
         list("Combo_Band_A", 1),
         join({vfoACell(26, 1)}, freqDigits(vfoACell, {4, 0, 0, 0, 2, 5, 0, 0}))},
        // 12 x 50 kHz = 600 kHz as six kHz digits; side B: 3 x 50 kHz = 150 kHz.
        {"Combo_Offset_A",
         {},
         list("Combo_Offset_A", 12),
         {vfoACell(16, 0), vfoACell(17, 0), vfoACell(18, 0), vfoACell(19, 6), vfoACell(20, 0),
          vfoACell(21, 0)}},
        // 88.5 Hz is 885 tenths, 0x0375, low byte first; DCS number 19 is 0x13, 0x00.
        {"Combo_r_ctdcs_a",
         {},
         list("Combo_r_ctdcs_a", 286),
         {vfoACell(22, 0x75), vfoACell(23, 0x03)}},
        {"Combo_t_ctdcs_a",
         {},
         list("Combo_t_ctdcs_a", 2019),
         {vfoACell(24, 0x13), vfoACell(25, 0x00)}},
        {"Combo_sft_d_a", {}, list("Combo_sft_d_a", 1), {vfoACell(28, 0x10)}},
        {"Combo_S_info_a", {}, list("Combo_S_info_a", 3), {vfoACell(28, 0x03)}},
        {"Combo_Spmute_a", {}, list("Combo_Spmute_a", 1), {vfoACell(29, 0x10)}},
        {"Combo_Optsig_a", {}, list("Combo_Optsig_a", 1), {vfoACell(29, 0x01)}},
        {"Combo_step_a", {}, list("Combo_step_a", 2), {vfoACell(30, 0x20)}},
        {"Combo_txp_a", {}, list("Combo_txp_a", 1), {vfoACell(31, 0x80)}},
        {"Combo_wn_a", {}, list("Combo_wn_a", 1), {vfoACell(31, 0x40)}},

        {"Text_Freq_b",
         {},
         type("Text_Freq_b", "450"),
         freqDigits(vfoBCell, {4, 5, 0, 0, 0, 0, 0, 0})},
        // VHF: 479.975 lies outside it, so the frequency goes to 130.02500.
        {"Combo_Band_B",
         {},
         list("Combo_Band_B", 0),
         join({vfoBCell(26, 0)}, freqDigits(vfoBCell, {1, 3, 0, 0, 2, 5, 0, 0}))},
        {"Combo_offset_b",
         {},
         list("Combo_offset_b", 3),
         {vfoBCell(16, 0), vfoBCell(17, 0), vfoBCell(18, 0), vfoBCell(19, 1), vfoBCell(20, 5),
          vfoBCell(21, 0)}},
        {"Combo_r_ctdcs_b",
         {},
         list("Combo_r_ctdcs_b", 286),
         {vfoBCell(22, 0x75), vfoBCell(23, 0x03)}},
        {"Combo_t_ctdcs_b",
         {},
         list("Combo_t_ctdcs_b", 2019),
         {vfoBCell(24, 0x13), vfoBCell(25, 0x00)}},
        {"Combo_sft_d_b", {}, list("Combo_sft_d_b", 2), {vfoBCell(28, 0x20)}},
        {"Combo_S_info_b", {}, list("Combo_S_info_b", 14), {vfoBCell(28, 0x0E)}},
        {"Combo_Spmute_b", {}, list("Combo_Spmute_b", 2), {vfoBCell(29, 0x20)}},
        {"Combo_OptSig_b", {}, list("Combo_OptSig_b", 1), {vfoBCell(29, 0x01)}},
        {"Combo_step_b", {}, list("Combo_step_b", 0), {vfoBCell(30, 0x00)}},
        {"Combo_txp_b", {}, list("Combo_txp_b", 1), {vfoBCell(31, 0x80)}},
        {"Combo_wn_b", {}, list("Combo_wn_b", 1), {vfoBCell(31, 0x40)}},
    };

    // Every bound control the user can change has its case.
    std::set<QString> covered = Shown_Only;
    for (const auto& c : cases)
        covered.insert(QString::fromUtf8(c.control));
    for (QWidget* control : w->boundControls())
        EXPECT_TRUE(covered.count(control->objectName()) == 1)
            << control->objectName().toStdString() << " has no case";

    const MemImage startUp = state->Mem_Image;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        state->Mem_Image = startUp;
        for (const Cell& cell : c.before)
            state->Mem_Image(cell.row, cell.col) = static_cast<Int16>(cell.value);
        w->showData();
        MemImage expected = state->Mem_Image;
        ASSERT_EQ(expected, [&] {
            MemImage m = startUp;
            for (const Cell& cell : c.before)
                m(cell.row, cell.col) = static_cast<Int16>(cell.value);
            return m;
        }()) << "showing stored something";
        for (const Cell& cell : c.stored)
            expected(cell.row, cell.col) = static_cast<Int16>(cell.value);

        c.change();

        for (int r = 0; r < 601; ++r)
            for (int col = 0; col < 51; ++col)
                ASSERT_EQ(state->Mem_Image(r, col), expected(r, col))
                    << "row " << r << " column " << col;
        EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});
    }
}

} // namespace
} // namespace zepha::test
