// The alternative option editor's transfer through its Read and Write buttons, against the
// emulated radio under a virtual clock.
#include "alt_window_fixture.h"

#include "shell/handshake.h"

#include <QProgressBar>

namespace zepha::test {
namespace {

using Bytes = std::vector<int>;

class AltTransfer : public AltWindowTest {
protected:
    void SetUp() override {
        AltWindowTest::SetUp();
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
        image = state->Mem_Image;
    }

public:
    Bytes radioBytes(int address, int count) const {
        Bytes out;
        for (int a = address; a < address + count; ++a)
            out.push_back(radio.memory()[static_cast<std::size_t>(a)]);
        return out;
    }

    std::vector<int> percents;
    MemImage image; // the channels and everything else of the image, which nothing here touches
};

TEST_F(AltTransfer, ReadShowsTheRadiosOptionsAndRecords) {
    putRadio(0x0E20 + 33, {7, 1, 0, 1, 0, 2, 3, 0}); // ring, compander .. backlight colours
    putRadio(0x0E20 + 53, {1, 0x36, 1, 0x74, 1, 0x44, 1, 0x46});
    putRadio(0x0F08, {1, 4, 6,    5,    2,    0,    0, 0, 0,    0,    0,    6,
                      0, 0, 0x75, 0x03, 0x01, 0x00, 0, 0, 0x1A, 0x11, 0x32, 0x80});
    putRadio(0x0F28, {4, 3, 3,    5,    0,    0,    0, 0, 0,    0,    5,    0,
                      0, 0, 0xFF, 0xFF, 0xD2, 0x00, 0, 0, 0x20, 0x00, 0x40, 0x40});

    w->Command_read->click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->Visible());
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes wire(Alt_Handshake.begin(), Alt_Handshake.end());
    wire.push_back(0x06);
    for (int a : {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20})
        wire.insert(wire.end(), {0x53, a >> 8, a & 0xFF, 0x40, 0x06});
    const std::vector<std::uint8_t> sent = lines.back()->sentBytes();
    EXPECT_EQ(Bytes(sent.begin(), sent.end()), wire);

    // The sample radio: channel mode, 128 channels, password 730492.
    EXPECT_TRUE(w->Option_chann->Value());
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "730492");
    const std::pair<ComboBox*, const char*> shown[] = {
        {w->Combo_ring, "7"},          {w->Combo_pf1, "Scan"},
        {w->Combo_pf2, "OFF"},         {w->Combo_wt_led, "Orange"},
        {w->Combo_rx_led, "Purple"},   {w->Combo_tx_led, "OFF"},
        {w->Combo_Offset_A, "00.600"}, {w->Combo_r_ctdcs_a, "88.5"},
        {w->Combo_t_ctdcs_a, "D023N"}, {w->Combo_sft_d_a, "+"},
        {w->Combo_S_info_a, "11"},     {w->Combo_Spmute_a, "QT/DQT AND OPTSIG"},
        {w->Combo_Optsig_a, "DTMF"},   {w->Combo_step_a, "12.50 KHZ"},
        {w->Combo_scr_a, "2"},         {w->Combo_txp_a, "LOW"},
        {w->Combo_wn_a, "WIDE"},       {w->Combo_offset_b, "05.000"},
        {w->Combo_r_ctdcs_b, "OFF"},   {w->Combo_t_ctdcs_b, "D754I"},
        {w->Combo_sft_d_b, "-"},       {w->Combo_step_b, "25.00 KHZ"},
        {w->Combo_txp_b, "HIGH"},      {w->Combo_wn_b, "NARROR"},
    };
    for (const auto& [combo, text] : shown)
        EXPECT_EQ(combo->Text(), text) << combo->objectName().toStdString();
    EXPECT_EQ(w->Check_comp->Value(), 1) << "shown as it is, beside the scrambler of side A";
    EXPECT_EQ(w->Text_Freq_a->Text(), "146.52000");
    EXPECT_EQ(w->Text_Freq_b->Text(), "174.62500");
    EXPECT_EQ((std::vector<QString>{w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"136", "174", "144", "146"}));

    EXPECT_EQ(panel(2), "Connect well with radio.");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(panel(10), " 136-- 174 MHZ");
    EXPECT_EQ(state->Freq_High, 175);
    EXPECT_EQ(percents, (std::vector<int>{50, 66, 83, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read optional parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->busy());
    EXPECT_TRUE(state->Mem_Image == image);
}

TEST_F(AltTransfer, WriteSendsTheControlsAsTheyStoodWhenWriteWasPressed) {
    w->Combo_ring->setListIndex(9);
    w->Combo_pf2->setListIndex(0);
    w->Check_Lock->click();
    typeInto(w->Text_pvfo_t0, "410");
    typeInto(w->Text_Freq_b, "433.125");
    w->Combo_r_ctdcs_b->setListIndex(9);
    w->Combo_scr_a->setListIndex(4);
    QString labelWhileBoxUp;
    prompts.whileShown = [&](const Prompt&) { labelWhileBoxUp = w->Label_tr_count->Caption(); };

    w->Command_Write->click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    clock.advance(100);
    w->Combo_ring->setListIndex(1); // too late for this write
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes options(64, 0);
    const std::pair<int, int> set[] = {
        {0, 1},   {4, 5},     {6, 3},  {7, 3},     {14, 3}, {15, 1},    {16, 1}, {18, 1},
        {22, 10}, {23, 2},    {24, 1}, {33, 9},    {35, 1}, {36, 2},    {38, 3}, {39, 1},
        {40, 2},  {42, 0x1B}, {45, 1}, {46, 128},  {47, 7}, {48, 3},    {50, 4}, {51, 9},
        {52, 2},  {53, 4},    {55, 4}, {56, 0x70}, {57, 4}, {58, 0x10}, {59, 4}, {60, 0x70},
    };
    for (auto [i, v] : set)
        options[static_cast<std::size_t>(i)] = v;
    EXPECT_EQ(radioBytes(0x0E20, 64), options);
    auto record = [](Bytes freq, Bytes tones, int step) {
        Bytes r(8, 0);
        r.insert(r.end(), freq.begin(), freq.end());
        r.insert(r.end(), {0, 0, 0, 6, 0, 0});
        r.insert(r.end(), tones.begin(), tones.end());
        r.insert(r.end(), {0, 0, 0, 0, step, 0});
        return r;
    };
    EXPECT_EQ(radioBytes(0x0F00, 32), record({4, 0, 0, 0, 2, 5, 0, 0}, {0, 0, 0, 0}, 0x34));
    EXPECT_EQ(radioBytes(0x0F20, 32), record({4, 3, 3, 1, 2, 5, 0, 0}, {0x75, 3, 0, 0}, 0x30));

    const std::vector<std::uint8_t> sent = lines.back()->sentBytes();
    EXPECT_EQ(sent.size(), 8u + 10u * 21u);
    EXPECT_EQ(percents, (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88, 100}));
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing optional parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(labelWhileBoxUp, "Writing  8  Data Block");
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing optional parameters ");
    EXPECT_EQ(w->ProgressBar1->value(), 100);
    EXPECT_TRUE(state->Mem_Image == image);
}

// Default is the user's choice of every default, also where a control only stood in for bytes
// it could not show: a write then carries every default, and the bytes no control has stay.
TEST_F(AltTransfer, DefaultAfterAReadWritesEveryDefault) {
    for (int a = 0x0E20; a < 0x0F60; ++a)
        putRadio(a, {0xFF});
    read();
    w->Command_def->click();
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes options(64, 0xFF);
    const std::pair<int, int> set[] = {
        {0, 1},     {2, 0},     {4, 5},     {6, 3},  {7, 3},     {8, 0},  {14, 3},    {15, 1},
        {16, 1},    {18, 1},    {20, 0},    {21, 0}, {22, 10},   {23, 2}, {24, 1},    {25, 0},
        {26, 0},    {33, 5},    {34, 0},    {35, 1}, {36, 2},    {37, 1}, {38, 3},    {39, 1},
        {40, 2},    {42, 0x1F}, {44, 0},    {45, 0}, {46, 128},  {47, 7}, {48, 3},    {49, 0},
        {50, 4},    {51, 9},    {52, 2},    {53, 1}, {54, 0x36}, {55, 1}, {56, 0x74}, {57, 1},
        {58, 0x36}, {59, 1},    {60, 0x74},
    };
    for (auto [i, v] : set)
        options[static_cast<std::size_t>(i)] = v;
    EXPECT_EQ(radioBytes(0x0E20, 64), options);
    auto record = [](Bytes freq) {
        Bytes r(8, 0xFF);
        r.insert(r.end(), freq.begin(), freq.end());
        r.insert(r.end(), {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0x30, 0x3F});
        return r;
    };
    EXPECT_EQ(radioBytes(0x0F00, 32), record({1, 3, 6, 0, 2, 5, 0, 0}));
    EXPECT_EQ(radioBytes(0x0F20, 32), record({1, 7, 4, 6, 2, 5, 0, 0}));
}

TEST_F(AltTransfer, APortThatCannotBeOpenedChangesNothing) {
    lines.back()->present = false; // the window's port
    w->Command_Write->click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Communication Port Open Error ！",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_FALSE(w->busy());
}

TEST_F(AltTransfer, AFailedReadChangesNoControlAndSaysSoInPanelTwo) {
    radio.faults.leadNak = true;
    radio.faults.at = 4; // the last block, every attempt
    w->Combo_tot->setListIndex(0);
    w->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(lines.back()->closedAt().size(), 4u);
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ") << "the identification was accepted";
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->Combo_tot->Text(), "15");
    EXPECT_EQ(w->Text_pvfo_d0->Text(), "400");
    // The window no longer says it is reading.
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_FALSE(w->busy());
}

// An identification the window cannot use (a range digit that is none) is no answer: the window
// gives up as with a silent radio, and stops saying that it is calling.
TEST_F(AltTransfer, AnIdentificationItCannotUseEndsTheReadWithTheFault) {
    radio.faults.identFrame = {0xAA, 1, 3, 0x0A, 1, 7, 4, 0xBB};
    w->Command_read->click();
    ASSERT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->Text_pvfo_d0->Text(), "400");
    EXPECT_FALSE(w->busy());
}

// The identification changes the range the boxes are checked against, not what they hold: the
// transmit limits a file gave, above the radio's range, go out as they stand.
TEST_F(AltTransfer, AnIdentificationLeavesTheLimitsAsTheyStand) {
    loadRows(rowsWith({{57, 4}, {58, 0x80}, {59, 4}, {60, 0x90}}));
    ASSERT_EQ(w->Text_pvfo_t0->Text(), "480");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioBytes(0x0E20 + 57, 4), (Bytes{4, 0x80, 4, 0x90}));
    EXPECT_EQ(w->Text_pvfo_t0->Text(), "480");
    EXPECT_EQ(w->Text_pvfo_t1->Text(), "490");
}

// A channel count the radio or a file brought is the program's count: coming back to the window
// shows it again, and a save and a write carry it.
TEST_F(AltTransfer, AChannelCountReadOrLoadedStaysThroughActivationAndIsSavedAndWritten) {
    putRadio(0x0E20 + 46, {64});
    read();
    EXPECT_EQ(state->Chann_Total, 64);
    visitChannelEditor();
    EXPECT_EQ(w->Text_chann_total->Text(), "64");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioBytes(0x0E20 + 46, 1), Bytes{0x40});

    loadRows(rowsWith({{46, 50}}));
    EXPECT_EQ(state->Chann_Total, 50);
    visitChannelEditor();
    EXPECT_EQ(w->Text_chann_total->Text(), "50");
    const std::vector<int> saved = saveRows();
    ASSERT_EQ(saved.size(), 192u);
    EXPECT_EQ(saved[46], 50);

    // An erased count is no count: the box shows its default, and no warning comes with the read.
    putRadio(0x0E20 + 46, {0xFF});
    prompts.clear();
    read();
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
}

// Another window changes the program's count after the read: the box goes on showing the count
// the radio gave, which is what a write sends back; it never shows one and sends another.
TEST_F(AltTransfer, ACountFromTheRadioStaysShownAsItIsWrittenWhenTheProgramsCountChanges) {
    putRadio(0x0E20 + 46, {50});
    read();
    state->Chann_Total = 100;
    visitChannelEditor();
    EXPECT_EQ(w->Text_chann_total->Text(), "50");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioBytes(0x0E20 + 46, 1), Bytes{50});
}

// A record's frequency is shown only when all its digit bytes are digits, and the radio's only
// when it lies in the radio's range; what cannot be shown shows as the side's default, so that a
// write never stores a frequency nobody saw. A file is shown as it is.
TEST_F(AltTransfer, VfoFrequenciesFromTheRadioAndFromAFile) {
    radio.faults.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB}; // a VHF radio, 136-174 MHz
    putRadio(0x0F08, {1, 3, 6, 0xFF, 2, 5, 0, 0});
    putRadio(0x0F28, {1, 4, 5, 5, 2, 5, 0, 0xFF});
    read();
    EXPECT_EQ(w->Text_Freq_a->Text(), "136.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "174.62500");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioBytes(0x0F08, 8), (Bytes{1, 3, 6, 0, 2, 5, 0, 0}));
    EXPECT_EQ(radioBytes(0x0F28, 8), (Bytes{1, 7, 4, 6, 2, 5, 0, 0}));

    // A file of a VHF radio, loaded while the window knows the UHF range.
    state->Freq_Low = 400;
    state->Freq_High = 471;
    std::vector<int> rows = rowsWith({{46, 128}});
    const Bytes a = {1, 4, 5, 5, 2, 5, 0, 0};
    const Bytes b = {1, 4, 6, 0, 0, 0, 0, 0};
    std::copy(a.begin(), a.end(), rows.begin() + 6 * 16 + 8);
    std::copy(b.begin(), b.end(), rows.begin() + 8 * 16 + 8);
    prompts.clear();
    loadRows(rows);
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Succeed fold the optional parameters from file."});
    EXPECT_EQ(w->Text_Freq_a->Text(), "145.52500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "146.00000");
    const std::vector<int> saved = saveRows();
    ASSERT_EQ(saved.size(), 192u);
    EXPECT_EQ(Bytes(saved.begin() + 6 * 16 + 8, saved.begin() + 6 * 16 + 16), a);
    EXPECT_EQ(Bytes(saved.begin() + 8 * 16 + 8, saved.begin() + 8 * 16 + 16), b);
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioBytes(0x0F08, 8), a);
    EXPECT_EQ(radioBytes(0x0F28, 8), b);

    // A file whose digits are not all digits shows the defaults of the range the window knows,
    // as the radio's would.
    state->Freq_Low = 400;
    state->Freq_High = 471;
    rows[6 * 16 + 11] = 0xFF;
    rows[8 * 16 + 15] = 10;
    loadRows(rows);
    EXPECT_EQ(w->Text_Freq_a->Text(), "400.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "470.62500");
}

TEST_F(AltTransfer, EachWindowShowsOnlyWhatItReadItself) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    putRadio(0x0E20 + 6, {39});
    read(tune);
    EXPECT_EQ(tune->Combo_tot->Text(), "600");
    EXPECT_EQ(w->Combo_tot->Text(), "60");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
}

} // namespace
} // namespace zepha::test
