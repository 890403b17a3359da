// Every window that talks to the radio, under every fault of the radio or the line, through the
// real serial port and timers to the zepha-radio tool on a pseudo-terminal. Whatever the fault,
// the window ends idle with its own failure report, reports nothing as done that was not, can be
// closed, and its next transfer succeeds.

#include "support/main_window_fixture.h"
#include "support/pty_radio.h"

#include "editors/calibration/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "editors/two_tone/frm_2tone.h"
#include "emulator/emulated_radio.h"
#include "emulator/sample_memory.h"
#include "link/form_comm_read.h"
#include "link/link_engine.h"
#include "link/link_messages.h"
#include "link/link_profile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

using link::FailReport;

enum class Dir { Read, Write };

// A window that talks to the radio: how it opens, starts, reports and closes.
struct WindowRow {
    const char* name;
    QString form;
    void (MDImain::*open)();
    std::vector<Dir> dirs;
    std::function<bool(Form&)> busy;
    FailReport report;
    // With restarts left, a device gone before the restart ends in the port error box.
    bool retries;
    // The radio address of the third frame of a write (the one a refusing radio refuses).
    std::uint16_t thirdFrame;
    std::vector<std::string> tool = {}; // how the radio must answer this window
    const char* closeButton = "Command_close";
    // What the program must know before the window opens.
    std::function<void(ProgramState&)> prepare = [](ProgramState&) {};
    // What the user gives the window before its transfer.
    std::function<void(Form&)> fillIn = [](Form&) {};
};

// Band limits the program knows before the FM editor opens, against which its band A limits are
// checked.
void identified(ProgramState& s) {
    s.Band_A_Low = emulator::EmulatedRadio::Band_A_Low;
    s.Band_A_High = emulator::EmulatedRadio::Band_A_High + 1;
    s.Band_B_Low = emulator::EmulatedRadio::Band_B_Low;
    s.Band_B_High = emulator::EmulatedRadio::Band_B_High + 1;
}

// The FM editor writes only band limits it read, loaded or was given: the user types them.
void typeFmLimits(Form& w) {
    const std::pair<const char*, int> boxes[] = {
        {"Text_pvfo1_A", emulator::EmulatedRadio::Band_A_Low},
        {"Text_pvfo2_A", emulator::EmulatedRadio::Band_A_High},
        {"Text_pvfo1_B", emulator::EmulatedRadio::Band_B_Low},
        {"Text_pvfo2_B", emulator::EmulatedRadio::Band_B_High},
    };
    for (const auto& [name, mhz] : boxes) {
        auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->selectAll();
        QTest::keyClicks(box, QString::number(mhz));
    }
}

template <class W> std::function<bool(Form&)> busyOf() {
    return [](Form& f) { return static_cast<W&>(f).busy(); };
}

const std::vector<WindowRow>& windows() {
    const std::vector<Dir> both = {Dir::Read, Dir::Write};
    static const std::vector<WindowRow> rows = {
        {.name = "whole_read",
         .form = forms::Form_Comm_Read,
         .open = &MDImain::Prog_read_Click,
         .dirs = {Dir::Read},
         .busy = busyOf<Form_Comm_Read>(),
         .report = FailReport::D,
         .retries = false,
         .thirdFrame = 0,
         .closeButton = "Command_Cancel"},
        {.name = "whole_write",
         .form = forms::Form_Comm_Write,
         .open = &MDImain::Prog_write_Click,
         .dirs = {Dir::Write},
         .busy = busyOf<Form_Comm_Write>(),
         .report = FailReport::D,
         .retries = false,
         .thirdFrame = 0x0020,
         .closeButton = "Command_Cancel"},
        {.name = "options",
         .form = forms::frm_option,
         .open = &MDImain::Optional_edit_Click,
         .dirs = both,
         .busy = busyOf<frm_option>(),
         .report = FailReport::A,
         .retries = true,
         .thirdFrame = 0x0E20},
        {.name = "dtmf",
         .form = forms::frm_dtmf,
         .open = &MDImain::Dtmf_edit_Click,
         .dirs = both,
         .busy = busyOf<frm_dtmf>(),
         .report = FailReport::A,
         .retries = true,
         .thirdFrame = 0x0B20},
        // The prelude goes first, then rows 0 and 1 of the block.
        {.name = "calibration",
         .form = forms::frm_Adj_Txp,
         .open = &MDImain::Adj_Edit_Click,
         .dirs = both,
         .busy = busyOf<frm_Adj_Txp>(),
         .report = FailReport::B,
         .retries = true,
         .thirdFrame = 0x1F10},
        {.name = "fm",
         .form = forms::frm_FM,
         .open = &MDImain::Open_FM_Editor,
         .dirs = both,
         .busy = busyOf<frm_FM>(),
         .report = FailReport::B,
         .retries = true,
         .thirdFrame = 0x3020,
         .prepare = identified,
         .fillIn = typeFmLimits},
        {.name = "two_tone",
         .form = forms::frm_2tone,
         .open = &MDImain::Open_2Tone_Editor,
         .dirs = both,
         .busy = busyOf<frm_2tone>(),
         .report = FailReport::C,
         .retries = true,
         .thirdFrame = 0x2D20,
         .tool = {"--ident50"}},
        {.name = "five_tone",
         .form = forms::frm_5tone,
         .open = &MDImain::Open_5Tone_Editor,
         .dirs = both,
         .busy = busyOf<frm_5tone>(),
         .report = FailReport::C,
         .retries = true,
         .thirdFrame = 0x2020,
         .tool = {"--ident50"}},
        {.name = "alt_mod",
         .form = forms::frm_Adj_Mod,
         .open = &MDImain::Open_Adj_Mod_Editor,
         .dirs = both,
         .busy = busyOf<AltOptionForm>(),
         .report = FailReport::B,
         .retries = true,
         .thirdFrame = 0x0E40},
        {.name = "alt_tune",
         .form = forms::frm_Adj_Tune,
         .open = &MDImain::Open_Adj_Tune_Editor,
         .dirs = both,
         .busy = busyOf<AltOptionForm>(),
         .report = FailReport::B,
         .retries = true,
         .thirdFrame = 0x0E40},
    };
    return rows;
}

enum class Expect {
    Fails,        // the window's failure report
    Completes,    // done, with the radio's data
    Pulled,       // the device disappears mid-transfer
    SecondWindow, // another window wants the port meanwhile
};

struct FaultRow {
    const char* name;
    std::vector<std::string> tool;
    std::vector<Dir> dirs;
    Expect expect;
};

// Requests are counted from the identification on, from 0; each fault hits every attempt.
const std::vector<FaultRow>& faults() {
    static const std::vector<FaultRow> rows = {
        {"silence", {"--silent"}, {Dir::Read, Dir::Write}, Expect::Fails},
        {"stray_byte", {"--stray"}, {Dir::Read, Dir::Write}, Expect::Fails},
        {"wrong_ack", {"--wrong-ack", "--fault-at", "2"}, {Dir::Write}, Expect::Fails},
        {"short_reply", {"--reply-length", "60", "--fault-at", "1"}, {Dir::Read}, Expect::Fails},
        // The frame's bytes are kept and the surplus dropped: the header decides, and it fits.
        {"long_reply", {"--reply-length", "80", "--fault-at", "1"}, {Dir::Read}, Expect::Completes},
        {"wrong_address", {"--wrong-address", "--fault-at", "1"}, {Dir::Read}, Expect::Fails},
        {"late_replies", {"--delay", "1300"}, {Dir::Read, Dir::Write}, Expect::Fails},
        // Answers a little late, so that the transfer is surely under way when the cable goes.
        {"radio_pulled", {"--delay", "100"}, {Dir::Read, Dir::Write}, Expect::Pulled},
        {"second_window", {}, {Dir::Read, Dir::Write}, Expect::SecondWindow},
    };
    return rows;
}

struct Case {
    const WindowRow* window;
    const FaultRow* fault;
    Dir dir;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const WindowRow& w : windows())
        for (const FaultRow& f : faults())
            for (Dir d : w.dirs)
                if (std::find(f.dirs.begin(), f.dirs.end(), d) != f.dirs.end())
                    all.push_back({&w, &f, d});
    return all;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window->name << (c.dir == Dir::Read ? " read, " : " write, ") << c.fault->name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.window->name) + (c.dir == Dir::Read ? "_read_" : "_write_") +
           c.fault->name;
}

// What a window shows, but for the progress of its transfer.
std::vector<QString> contents(const QWidget& w) {
    std::vector<QString> out;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        if (c->objectName() == QLatin1String("Label_tr_count"))
            continue;
        if (const auto* e = qobject_cast<const QLineEdit*>(c))
            out.push_back(e->objectName() + "=" + e->text());
        else if (const auto* b = qobject_cast<const QComboBox*>(c))
            out.push_back(b->objectName() + "=" + QString::number(b->currentIndex()) + ":" +
                          b->currentText());
        else if (const auto* k = qobject_cast<const QAbstractButton*>(c))
            out.push_back(k->objectName() + "=" + (k->isChecked() ? "1" : "0"));
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            out.push_back(l->objectName() + "=" + l->text());
        else if (const auto* t = qobject_cast<const QTableWidget*>(c))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int col = 0; col < t->columnCount(); ++col)
                    if (const QTableWidgetItem* item = t->item(r, col))
                        out.push_back(t->objectName() + QString("(%1,%2)=").arg(r).arg(col) +
                                      item->text());
    }
    return out;
}

using Row16 = std::array<std::uint8_t, 16>;

Row16 radioRow(const emulator::Memory& m, std::uint16_t address) {
    Row16 r{};
    std::copy_n(m.begin() + address, 16, r.begin());
    return r;
}

constexpr std::uint8_t Marker = 0xA5; // what the radio holds where a write must change it

class FaultMatrix : public MainWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const Case& c = GetParam();
        memory = emulator::sampleMemory();
        if (c.dir == Dir::Write)
            std::fill_n(memory.begin() + c.window->thirdFrame, 16, Marker);
        ASSERT_TRUE(pty.start(memory, *main, options(c.fault->tool)));
    }

    std::vector<std::string> options(std::vector<std::string> fault) const {
        fault.insert(fault.end(), GetParam().window->tool.begin(), GetParam().window->tool.end());
        return fault;
    }

    Form* openWindow(const WindowRow& row) {
        row.prepare(*state);
        (main.get()->*row.open)();
        Form* w = main->host().form(row.form);
        if (w != nullptr)
            row.fillIn(*w);
        return w;
    }

    static void press(Form& w, const char* button) {
        auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click(); // the editors' own Read and Write buttons may be hidden
    }
    void start(Form& w, Dir dir) { press(w, dir == Dir::Read ? "Command_read" : "Command_Write"); }

    bool busy(Form& w) const { return GetParam().window->busy(w); }
    static int progress(Form& w) { return w.findChild<ProgressBar*>("ProgressBar1")->Value(); }
    static QString label(Form& w) { return w.findChild<Label*>("Label_tr_count")->Caption(); }

    bool waitIdle(Form& w) {
        return QTest::qWaitFor([&] { return !busy(w); }, 120000);
    }
    bool completedPrompt() const {
        return std::any_of(prompts.shown().begin(), prompts.shown().end(),
                           [](const Prompt& p) { return p.text.startsWith("Complete"); });
    }

    void expectFailureReport(Form& w) {
        const Prompt failBox{link::Msg_Fail_Connect.en, "Operate prompt", PromptIcon::Warning};
        switch (GetParam().window->report) {
        case FailReport::A:
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{failBox});
            EXPECT_EQ(panel(2), link::Link_Fault.en);
            break;
        case FailReport::B:
            EXPECT_TRUE(prompts.shown().empty());
            EXPECT_EQ(panel(2), link::Link_Fault.en);
            break;
        case FailReport::C:
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{failBox});
            EXPECT_EQ(progress(w), 0);
            EXPECT_EQ(label(w), "Communication fault.");
            EXPECT_NE(panel(2), link::Link_Fault.en);
            break;
        case FailReport::D:
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{failBox});
            EXPECT_FALSE(w.findChild<ProgressBar*>("ProgressBar1")->Visible());
            EXPECT_EQ(label(w), "Communication fault.");
            EXPECT_EQ(panel(2), link::Link_Fault.en);
            break;
        }
    }

    // The window's port message, and on its second line the device that is gone.
    static bool isPortError(const Prompt& p) {
        const QString gone = "\nDevice " + qEnvironmentVariable("ZEPHA_COM1") + ": no such device.";
        return p.text == link::Msg_Port_Error.en + gone ||
               p.text == link::Msg_Port_Error_Options.en + gone;
    }
    // The port message of a second window on the port the first one holds.
    static QString inUse(const char* message) {
        return message + ("\nDevice " + qEnvironmentVariable("ZEPHA_COM1")) +
               ": in use by another window or program.";
    }

    emulator::Memory memory{};
    PtyRadio pty;
};

TEST_P(FaultMatrix, EndsIdleReportedAndTheNextTransferSucceeds) {
    const Case& c = GetParam();
    const WindowRow& row = *c.window;
    Form* w = openWindow(row);
    ASSERT_NE(w, nullptr);
    const std::vector<QString> shownBefore = contents(*w);
    const MemImage imageBefore = state->Mem_Image;
    prompts.clear();

    start(*w, c.dir);
    ASSERT_TRUE(busy(*w)) << "the transfer did not start: "
                          << (prompts.shown().empty() ? std::string()
                                                      : prompts.shown().back().text.toStdString());
    switch (c.fault->expect) {
    case Expect::Pulled:
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress(*w) > 0; }, 30000));
        pty.pull();
        break;
    case Expect::SecondWindow: {
        // The port is the first window's from its start on.
        const bool readWindow = row.form == forms::Form_Comm_Read;
        (main.get()->*(readWindow ? &MDImain::Prog_write_Click : &MDImain::Prog_read_Click))();
        Form* other =
            main->host().form(readWindow ? forms::Form_Comm_Write : forms::Form_Comm_Read);
        ASSERT_NE(other, nullptr);
        press(*other, readWindow ? "Command_Write" : "Command_read");
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().text, inUse(link::Msg_Port_Error.en));
        EXPECT_FALSE(static_cast<CommWindow*>(other)->busy());
        EXPECT_TRUE(busy(*w)) << "the first window's transfer must go on";
        prompts.clear();
        break;
    }
    default:
        break;
    }
    ASSERT_TRUE(waitIdle(*w));

    // How it ended.
    const bool completes =
        c.fault->expect == Expect::Completes || c.fault->expect == Expect::SecondWindow;
    if (completes) {
        EXPECT_TRUE(completedPrompt());
    } else {
        EXPECT_FALSE(completedPrompt()) << "a failed transfer was reported done";
        if (c.fault->expect == Expect::Pulled && row.retries) {
            // The restart finds no device: the port error, and no failure report after it.
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_TRUE(isPortError(prompts.shown().back()))
                << prompts.shown().back().text.toStdString();
        } else {
            expectFailureReport(*w);
        }
    }
    const std::vector<QString> shownAfterFault = contents(*w);
    if (c.dir == Dir::Read && !completes) {
        EXPECT_EQ(shownAfterFault, shownBefore) << "a failed read changed what the window shows";
        EXPECT_EQ(state->Mem_Image, imageBefore) << "a failed read changed the image";
    }
    emulator::Memory radioMemory = memory;
    if (c.fault->expect != Expect::Pulled) {
        ASSERT_TRUE(pty.stop(radioMemory));
        if (c.dir == Dir::Write && !completes) {
            EXPECT_EQ(radioRow(radioMemory, row.thirdFrame), radioRow(memory, row.thirdFrame))
                << "the radio took a frame it did not accept, or one never sent";
        }
    }

    // The next transfer, to a radio without faults.
    ASSERT_TRUE(pty.restart(radioMemory, row.tool));
    prompts.clear();
    start(*w, c.dir);
    ASSERT_TRUE(waitIdle(*w));
    EXPECT_TRUE(completedPrompt()) << "the next transfer did not succeed";
    if (c.dir == Dir::Read && completes) {
        EXPECT_EQ(contents(*w), shownAfterFault) << "the faulty read showed other data";
    }
    if (c.dir == Dir::Write) {
        ASSERT_TRUE(pty.stop(radioMemory));
        EXPECT_NE(radioRow(radioMemory, row.thirdFrame), radioRow(memory, row.thirdFrame))
            << "the write did not reach the radio";
    }

    // And the window closes.
    prompts.clear();
    press(*w, row.closeButton);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(main->host().isLoaded(row.form));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FaultMatrix, ::testing::ValuesIn(cases()), caseName);

// The channel editor's own transfer has no sender: whatever the radio would do, nothing reaches
// it, and every transfer ends in the window's failure report with the image and the radio as
// they were. Meanwhile the window holds the port like any other.
class ChannelEditorTransfer : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(pty.start(memory, *main));
        main->Channel_edit_Click();
        w = main->host().form<frm_chann>(forms::frm_chann);
        ASSERT_NE(w, nullptr);
        prompts.clear();
    }

    emulator::Memory memory = emulator::sampleMemory();
    PtyRadio pty;
    frm_chann* w = nullptr;
};

TEST_F(ChannelEditorTransfer, EndsInItsFailureReportHavingSentNothing) {
    const MemImage imageBefore = state->Mem_Image;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(w->Command_read),
                                    static_cast<QAbstractButton*>(w->Command_Write)}) {
        SCOPED_TRACE(button->objectName().toStdString());
        prompts.clear();
        button->click();
        ASSERT_TRUE(w->busy());
        if (button == w->Command_read) {
            // Another window cannot have the port while this one holds it.
            main->Prog_read_Click();
            auto* other = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
            ASSERT_NE(other, nullptr);
            other->Command_read->click();
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown().back().text,
                      link::Msg_Port_Error.en + ("\nDevice " + qEnvironmentVariable("ZEPHA_COM1")) +
                          ": in use by another window or program.");
            EXPECT_FALSE(other->busy());
            prompts.clear();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->busy(); }, 60000));
        EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{link::Msg_Fail_Connect.en,
                                                         "Operate prompt", PromptIcon::Warning}}));
        EXPECT_EQ(panel(2), link::Link_Fault.en);
        EXPECT_EQ(state->Mem_Image, imageBefore);
    }
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory));
    EXPECT_EQ(radioMemory, memory);

    prompts.clear();
    w->Command_close->click();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(main->host().isLoaded(forms::frm_chann));
}

} // namespace
} // namespace zepha::test
