// The band limits of both sides, and the frequency checks that use them, follow the data: a
// read, a file load, the user's band choice. Which windows are open, or were opened, changes
// nothing of what the program answers. A VFO side's band is its own: another editor's
// identification does not move it. The band of the row whose cell the channel editor opens is
// the range the alternative option editors work in, and the options editor's band choice is the
// radio's band, which the FM editor's band-limit boxes are checked against.
#include "support/focus_window_fixture.h"

#include "app/named_openers.h"
#include "editors/channels/frm_chann.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options/vfo_rules.h"
#include "editors/options_alt/alt_option_form.h"
#include "emulator/sample_memory.h"
#include "support/file_text.h"
#include "support/grid_clicks.h"
#include "support/list_clicks.h"
#include "support/untouched.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zepha::test {
namespace {

// VFO byte 26, the band (0 VHF, 1 UHF), of side A and side B.
constexpr int Band_A_At = 0x0F1A;
constexpr int Band_B_At = 0x0F3A;

using Answers = std::vector<std::string>;

class BandLimits : public FocusWindowTest {
protected:
    // What the program answers now: the limits of side A and side B, and the options editor's
    // check of 145 and of 435 MHz typed on each side (what the box is left holding, and
    // whether it warns).
    Answers answers() const {
        Answers out;
        for (double v :
             {state.vfoBandA.low, state.vfoBandA.high, state.vfoBandB.low, state.vfoBandB.high})
            out.push_back(std::to_string(static_cast<int>(v)));
        for (VfoSide side : {VfoSide::A, VfoSide::B})
            for (const char* typed : {"145", "435"}) {
                std::string text = typed;
                const bool warns = Vfo_Freq_Fit(state, side, text) == FreqCheck::Out_Of_Range;
                out.push_back(text + (warns ? " warned" : ""));
            }
        return out;
    }
    // The same, worked out by hand for the bands of side A and side B (true: UHF).
    static Answers expected(bool uhfA, bool uhfB) {
        Answers out;
        for (bool uhf : {uhfA, uhfB}) {
            out.push_back(uhf ? "400" : "130");
            out.push_back(uhf ? "520" : "180");
        }
        for (bool uhf : {uhfA, uhfB}) {
            // VHF 130 to below 180, UHF 400 to below 520: a value below goes to the band's
            // low end + 25 kHz, one above to its top whole MHz - 1 + 625 kHz.
            out.push_back(uhf ? "400.02500 warned" : "145.00000");
            out.push_back(uhf ? "435.00000" : "179.62500 warned");
        }
        return out;
    }

    frm_option* options() const { return main->host().form<frm_option>(forms::frm_option); }
    // Opens the options editor from its menu entry, or closes it with its Close button.
    void toggleOptions() {
        if (frm_option* w = options()) {
            QTest::mouseClick(w->Command_close, Qt::LeftButton);
            ASSERT_EQ(options(), nullptr);
            deleteClosedWindows();
        } else {
            main->findChild<QAction*>("Optional_edit")->trigger();
            ASSERT_NE(options(), nullptr);
        }
        ASSERT_TRUE(waitActive(*main));
    }
    // The options editor's band A list set to UHF with its arrow and the keys.
    void chooseUhfForSideA() {
        frm_option* w = options();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(openByItsArrow(w->Combo_Band_A));
        QTest::keyClick(w->Combo_Band_A->view(), Qt::Key_Down);
        QTest::keyClick(w->Combo_Band_A->view(), Qt::Key_Return);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_EQ(w->Combo_Band_A->Text(), "UHF");
    }
    template <class W> W* openByName(const char* name, const QString& form) {
        openNamed(*main, {QString::fromLatin1(name)});
        EXPECT_TRUE(waitActive(*main));
        return main->host().form<W>(form);
    }
    // Types into a box as the user does (Tab into it, the text, Tab out) and waits for the
    // check that leaving it runs: its message, or the focus gone on.
    void typeAndLeave(TextBox* box, const char* typed) {
        boxes.shown.clear();
        ASSERT_TRUE(tabInto(box));
        typeHere(typed);
        keyHere(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty() || !box->hasFocus(); }));
        ASSERT_TRUE(waitActive(*main));
    }
};

// Start-up: side A VHF, side B UHF, as the default VFO records name them; then each case's data
// arrives with the options editor closed or open (it changes state after each case), and opening
// or closing it changes nothing.
TEST_F(BandLimits, FollowTheDataWhicheverWindowsAreOpen) {
    EXPECT_EQ(answers(), expected(false, true)) << "at start-up";
    toggleOptions();
    EXPECT_EQ(answers(), expected(false, true)) << "the options editor opened";
    toggleOptions();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        bool file; // a channel data file through File > Open, else a whole-radio read
        int bandA, bandB;
        bool uhfA, uhfB;
    } cases[] = {
        {"read, options closed", false, 1, 0, true, false},
        {"read, options open", false, 0, 1, false, true},
        {"read of an erased band byte, which shows the last band", false, 0xFF, 0, true, false},
        {"file, options open", true, 0, 0, false, false},
        {"file, options closed", true, 1, 0, true, false},
        {"file, options open", true, 0, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool openBefore = options() != nullptr;
        emulator::Memory m = emulator::sampleMemory();
        m[Band_A_At] = static_cast<std::uint8_t>(c.bandA);
        m[Band_B_At] = static_cast<std::uint8_t>(c.bandB);
        if (c.file) {
            writeAll(dir.filePath("bands.dat").toStdString(), dataFileText(m, 481));
            chooseFile("File_Open", forms::Form_open_chann, dir.path(), "bands.dat");
        } else {
            radio.memory() = m;
            ASSERT_TRUE(wholeRadio(*main, clock, false));
        }
        EXPECT_EQ(answers(), expected(c.uhfA, c.uhfB));

        toggleOptions();
        EXPECT_EQ(answers(), expected(c.uhfA, c.uhfB))
            << (openBefore ? "the options editor closed" : "the options editor opened");
        if (frm_option* w = options()) {
            EXPECT_EQ(w->Combo_Band_A->Text(), c.uhfA ? "UHF" : "VHF");
        }
    }
}

// The user's choice of a band in the options editor sets that side's limits at once; closing
// the editor keeps them, and the next read takes the radio's again.
TEST_F(BandLimits, TheUsersBandChoiceSetsThem) {
    toggleOptions();
    frm_option* w = options();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Combo_Band_A->Text(), "VHF");

    ASSERT_TRUE(openByItsArrow(w->Combo_Band_A));
    QTest::keyClick(w->Combo_Band_A->view(), Qt::Key_Down);
    QTest::keyClick(w->Combo_Band_A->view(), Qt::Key_Return);
    ASSERT_TRUE(waitActive(*main));
    EXPECT_EQ(w->Combo_Band_A->Text(), "UHF");
    EXPECT_EQ(answers(), expected(true, true));

    toggleOptions();
    EXPECT_EQ(answers(), expected(true, true));

    radio.memory() = emulator::sampleMemory();
    radio.memory()[Band_A_At] = 0;
    radio.memory()[Band_B_At] = 0;
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    EXPECT_EQ(answers(), expected(false, false));
}

// `--open alt-mod`, then Edit > Channel Information and a click on channel 0's band cell, a row
// without band: the range of a typed frequency becomes VHF, 130 to 180 MHz, and the alternative
// option editor's Default and checks work in it. Default gives side A 130 MHz + 25 kHz, side B
// the last whole MHz below 180 + 625 kHz, and the limits 130 to 179; a lower receive limit of
// 135 passes, 129 lies below 130 and is put back.
TEST_F(BandLimits, TheChannelEditorsRowBandIsTheAlternativeEditorsRange) {
    auto* alt = openByName<AltOptionForm>("alt-mod", forms::frm_Adj_Mod);
    ASSERT_NE(alt, nullptr);
    main->findChild<QAction*>("Channel_edit")->trigger();
    auto* channels = main->host().form<frm_chann>(forms::frm_chann);
    ASSERT_NE(channels, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == channels; }));
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(channels->MSF_Chann->TextMatrix(1, chann::Col_Band).trimmed(), "");
    clickCell(channels->MSF_Chann, 1, chann::Col_Band);
    ASSERT_TRUE(QTest::qWaitFor([&] { return channels->Combo_edit->isVisible(); }));

    backToEditor(alt);
    ASSERT_TRUE(waitActive(*main));
    QTest::mouseClick(alt->Command_def, Qt::LeftButton);
    EXPECT_EQ((std::vector<QString>{alt->Text_Freq_a->Text(), alt->Text_Freq_b->Text(),
                                    alt->Text_pvfo_d0->Text(), alt->Text_pvfo_d1->Text(),
                                    alt->Text_pvfo_t0->Text(), alt->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"130.02500", "179.62500", "130", "179", "130", "179"}));

    typeAndLeave(alt->Text_pvfo_d0, "135");
    EXPECT_EQ(boxes.shown, std::vector<QString>{});
    EXPECT_EQ(alt->Text_pvfo_d0->Text(), "135");
    typeAndLeave(alt->Text_pvfo_d0, "129");
    EXPECT_EQ(
        boxes.shown,
        std::vector<QString>{
            "Receive frequency of lower limit can't less than the lowest of work frequency. "});
    EXPECT_EQ(alt->Text_pvfo_d0->Text(), "130");
}

// The identification of another editor's read reports the radio's bands (here one range for
// both, 136 to 174 MHz); the options editor's sides keep checking against the bands their
// records name.
TEST_F(BandLimits, AnotherEditorsIdentificationLeavesTheSidesBands) {
    toggleOptions();
    auto* alt = openByName<AltOptionForm>("alt-mod", forms::frm_Adj_Mod);
    ASSERT_NE(alt, nullptr);
    press(alt->Command_read);
    ASSERT_EQ(state.Band_B_High, 175);
    EXPECT_EQ(answers(), expected(false, true));

    frm_option* w = options();
    backToEditor(w);
    ASSERT_TRUE(waitActive(*main));
    typeAndLeave(w->Text_Freq_b, "435");
    EXPECT_EQ(w->Text_Freq_b->Text(), "435.00000");
    EXPECT_TRUE(boxes.shown.empty());
}

// `--open fm`, then Edit > Optional Features, side A's band list to UHF and the options editor
// closed: the radio's band A is UHF, 400 to 520 MHz, so the FM editor's band A lower limit
// refuses 150 with its message and puts back the band's low end, in either language.
class BandLimitsInEachLanguage : public BandLimits, public ::testing::WithParamInterface<bool> {};

TEST_P(BandLimitsInEachLanguage, TheUsersBandChoiceIsTheRadiosBand) {
    const bool chinese = GetParam();
    if (chinese)
        main->findChild<QAction*>("Language_chn")->trigger();
    auto* fm = openByName<frm_FM>("fm", forms::frm_FM);
    ASSERT_NE(fm, nullptr);
    toggleOptions();
    chooseUhfForSideA();
    toggleOptions();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() == fm; }));

    typeAndLeave(fm->Text_pvfo1_A, "150");
    EXPECT_EQ(boxes.shown, std::vector<QString>{chinese ? " A 段下限频率超出范围 ！"
                                                        : "Over the range of A band lower limit "
                                                          "frequency ."});
    EXPECT_EQ(fm->Text_pvfo1_A->Text(), "400.00000");
}

INSTANTIATE_TEST_SUITE_P(Languages, BandLimitsInEachLanguage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

} // namespace
} // namespace zepha::test
