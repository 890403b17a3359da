// Every action that leaves an editor or sends or replaces its bytes first commits what the user
// left pending in it (the box that has the keyboard, an editor open over a grid cell), exactly as
// leaving it would. With a value its check refuses or corrects, the action stops at the message:
// nothing is closed, sent, saved, read, opened, set to its defaults, cleared or opened afresh,
// and the box shows what the check left. With a value it takes, the value is kept and the action
// is done. An open whose dialog the user answers after he typed passes the gate when it loads the
// file. One table: every editor, every way to act on it, both kinds of value.
#include "edit_program.h"
#include "edit_sequences.h"

#include "app/mdi_main.h"
#include "emulator/sample_memory.h"
#include "emulator/virtual_clock.h"
#include "link/form_names.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/tab_strip.h"
#include "platform/text_box.h"
#include "support/close_box.h"
#include "support/grid_clicks.h"
#include "support/qt_test.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zepha::test::edits {
namespace {

constexpr int FF = 0xFF;

enum class Act {
    CloseBox,
    CloseButton,
    CtrlF4,
    AltF4,
    ExitFromAnotherWindow,
    MenuEntry,
    ToolbarButton,
    OwnRead,
    OwnWrite,
    OwnSave,
    OwnOpen,
    OwnOpenWhileAsked,
    OwnDefault,
    OwnClear,
    WholeRadioRead,
    WholeRadioWrite,
    FileOpen,
    FileOpenWhileAsked,
    FileSave,
};

// What the user leaves pending in one editor: a text box, or a grid cell with its editor open
// over it, holding a value its check refuses (or corrects), or one it takes.
struct Pending {
    const char* editor; // the editor's case (edit_sequence_cases.cpp)
    int tab;            // the page the control is on; 0 for a window without pages
    const char* control;
    int row; // the grid cell; -1 for a text box
    int col;
    const char* refused;
    const char* message; // what the check says of it
    // Whether the refused value still stands once the user has gone to another window (a box
    // keeps a refused text; a corrected value is taken as corrected when he leaves).
    bool standsAfterLeaving;
    const char* valid;
    int address;            // where the valid value goes in the radio
    std::vector<int> bytes; // what it puts there, worked out by hand
    const char* menuEntry;  // the editor's own entry in the main menu; nullptr for none
    // The window's own buttons, Close aside.
    std::vector<Act> buttons;
    // What the box shows once its check has spoken: the refused text, or what the check put in
    // its place (in the cell, where the cell's editor closes).
    const char* left;
    // Other bytes for the same place, which the radio holds for a read and a file for an open.
    std::vector<int> other;
    // What Default and Clear put there, where the window has them.
    std::vector<int> defaulted;
    std::vector<int> cleared;
};

// clang-format off
const Pending Editors[] = {
    // The menu password: one digit a byte at option bytes 47-52 (radio 0x0E4F). Another one,
    // 987654, for a read or an open; Default's is 730492.
    {"options", 0, "Text_menu_pwd", -1, -1,
     "12", "Password length is 6 digit.", true,
     "123456", 0x0E4F, {1, 2, 3, 4, 5, 6}, "Optional_edit",
     {Act::OwnDefault},
     "12", {9, 8, 7, 6, 5, 4}, {7, 3, 0, 4, 9, 2}, {}},
    // Encode group 1 (radio 0x0B00): its characters, then 0xFF. Another code, 777, for a read or
    // an open; Default gives group 1 the program's default code, 12345.
    {"dtmf", 0, "Text_tx_Encode(0)", -1, -1,
     "1x", "Groupdigits only by 0 to 9 and* # A B C D.", true,
     "159", 0x0B00, {1, 5, 9, FF, FF, FF}, "Dtmf_edit",
     {Act::OwnDefault},
     "1x", {7, 7, 7, FF, FF, FF}, {1, 2, 3, 4, 5, FF}, {}},
    // Channel 1: a receive frequency past the band (the band's lower edge takes its place, with
    // the message), or its name (radio 0x1000: upper case, then 0xFF). Another name, NEWS, for a
    // read or an open; Clear empties every name.
    {"channels", 0, "MSF_Chann", 1, 2,
     "999", "Over the range of receive frequency .", false,
     "call", 0x1000, {'C', 'A', 'L', 'L', FF, FF}, "Channel_edit",
     {Act::OwnClear},
     "130.00000", {'N', 'E', 'W', 'S', FF, FF}, {}, {FF, FF, FF, FF, FF, FF}},
    // The VHF lower limit on the range page, two bytes at radio 0x1FCB: hundreds of MHz, then
    // tens and units as two decimal digits (150: 0x01 0x50). Below the band's 130 MHz it falls
    // back to 130, with the message. Another limit, 140 (0x01 0x40), for a read or an open;
    // Default's is 136 (0x01 0x36).
    {"calibration", 4, "Text_Freq_L(0)", -1, -1,
     "100", "Receive frequency of lower limit can't less than the lowest of work frequency. ", false,
     "150", 0x1FCB, {0x01, 0x50}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnDefault, Act::OwnSave, Act::OwnOpen},
     "130", {0x01, 0x40}, {0x01, 0x36}, {}},
    // Channel 3's frequency (radio 0x3020): four digit bytes, 98.5 MHz as 0 9 8 5. Out of the
    // band, the band's lower edge takes its place with the message. Another frequency, 102.1 MHz,
    // for a read or an open; Clear empties the channel, whose digits then go as 0.
    {"fm", 0, "MSF_Chann", 3, 1,
     "120", "Over the range of receive frequency .", false,
     "98.5", 0x3020, {0, 9, 8, 5}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnClear, Act::OwnSave, Act::OwnOpen},
     "87.50000", {1, 0, 2, 1}, {}, {0, 0, 0, 0}},
    // Encode code 1's second tone (radio 0x2D08): Hz, low byte first (1500 = 0x05DC). Out of the
    // range the box is emptied with the message and the cell keeps what it showed: nothing, for
    // the radio's 0xFF 0xFF. Another tone, 1000 Hz, for a read or an open; Default's is 1124 Hz.
    {"two_tone", 0, "MSF_Encode", 1, 2,
     "5000", "Frequency range 300Hz to 3000Hz", false,
     "1500", 0x2D08, {0xDC, 0x05}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnDefault, Act::OwnSave, Act::OwnOpen},
     "", {0xE8, 0x03}, {0x64, 0x04}, {}},
    // Encode code 1's first frame on the encode page (radio 0x2500): one digit a byte. Another
    // frame, 54321, for a read or an open; Default's is 12345.
    {"five_tone", 2, "MSF_Encode", 1, 1,
     "1234", "Encode Digit is 5 Bits.", true,
     "12345", 0x2500, {1, 2, 3, 4, 5}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnDefault, Act::OwnSave, Act::OwnOpen},
     "1234", {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {}},
    // The menu password, as the options editor keeps it (radio 0x0E4F), and as its Default sets
    // it.
    {"alt_mod", 0, "Text_menu_pwd", -1, -1,
     "12345", "Password length is 6 digit.", true,
     "123456", 0x0E4F, {1, 2, 3, 4, 5, 6}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnDefault, Act::OwnSave, Act::OwnOpen},
     "12345", {9, 8, 7, 6, 5, 4}, {7, 3, 0, 4, 9, 2}, {}},
    {"alt_tune", 0, "Text_menu_pwd", -1, -1,
     "12345", "Password length is 6 digit.", true,
     "123456", 0x0E4F, {1, 2, 3, 4, 5, 6}, nullptr,
     {Act::OwnRead, Act::OwnWrite, Act::OwnDefault, Act::OwnSave, Act::OwnOpen},
     "12345", {9, 8, 7, 6, 5, 4}, {7, 3, 0, 4, 9, 2}, {}},
};
// clang-format on

// The channel editor's valid value goes into another column than its refused one.
constexpr int Chann_Name_Col = 12;

const char* actName(Act a) {
    switch (a) {
    case Act::CloseBox:
        return "CloseBox";
    case Act::CloseButton:
        return "CloseButton";
    case Act::CtrlF4:
        return "CtrlF4";
    case Act::AltF4:
        return "AltF4";
    case Act::ExitFromAnotherWindow:
        return "ExitFromAnotherWindow";
    case Act::MenuEntry:
        return "MenuEntry";
    case Act::ToolbarButton:
        return "ToolbarButton";
    case Act::OwnRead:
        return "OwnRead";
    case Act::OwnWrite:
        return "OwnWrite";
    case Act::OwnSave:
        return "OwnSave";
    case Act::OwnOpen:
        return "OwnOpen";
    case Act::OwnOpenWhileAsked:
        return "OwnOpenWhileAsked";
    case Act::OwnDefault:
        return "OwnDefault";
    case Act::OwnClear:
        return "OwnClear";
    case Act::WholeRadioRead:
        return "WholeRadioRead";
    case Act::WholeRadioWrite:
        return "WholeRadioWrite";
    case Act::FileOpen:
        return "FileOpen";
    case Act::FileOpenWhileAsked:
        return "FileOpenWhileAsked";
    case Act::FileSave:
        return "FileSave";
    }
    return "";
}

// The window's button of an action of its own; nullptr for any other action.
const char* buttonOf(Act a) {
    switch (a) {
    case Act::CloseButton:
        return "Command_close";
    case Act::OwnRead:
        return "Command_read";
    case Act::OwnWrite:
        return "Command_Write";
    case Act::OwnSave:
        return "Command_save";
    case Act::OwnOpen:
        return "Command_open";
    case Act::OwnDefault:
        return "Command_def";
    case Act::OwnClear:
        return "Command_Clear";
    default:
        return nullptr;
    }
}

const EditorCase& caseNamed(const char* name) {
    for (const auto& e : editorCases())
        if (std::string(e->name()) == name)
            return *e;
    ADD_FAILURE() << "no editor case " << name;
    return *editorCases().front();
}

struct GateCase {
    const Pending* pending;
    Act act;
    bool refused;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.pending->editor << ", " << actName(c.act) << ", " << (c.refused ? "refused" : "valid");
}

std::string gateName(const ::testing::TestParamInfo<GateCase>& info) {
    return std::string(info.param.pending->editor) + "_" + actName(info.param.act) + "_" +
           (info.param.refused ? "refused" : "valid");
}

// Every action the editor offers.
std::vector<GateCase> gateCases() {
    std::vector<GateCase> all;
    for (const Pending& p : Editors) {
        const bool image = caseNamed(p.editor).route() == Route::WholeRadio;
        std::vector<Act> acts = {Act::CloseBox, Act::CloseButton, Act::CtrlF4, Act::AltF4,
                                 Act::ExitFromAnotherWindow};
        if (p.menuEntry != nullptr)
            acts.push_back(Act::MenuEntry);
        if (std::string(p.editor) == "channels")
            acts.push_back(Act::ToolbarButton);
        acts.insert(acts.end(), p.buttons.begin(), p.buttons.end());
        // An open whose dialog the user answers after he typed.
        if (std::find(p.buttons.begin(), p.buttons.end(), Act::OwnOpen) != p.buttons.end())
            acts.push_back(Act::OwnOpenWhileAsked);
        // The whole-radio transfer and the channel data file carry the image.
        if (image)
            acts.insert(acts.end(), {Act::WholeRadioRead, Act::WholeRadioWrite, Act::FileOpen,
                                     Act::FileOpenWhileAsked, Act::FileSave});
        for (Act a : acts)
            for (bool refused : {true, false})
                all.push_back({&p, a, refused});
    }
    return all;
}

class CommitGate : public ::testing::TestWithParam<GateCase> {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    // Types the value where the user leaves it pending: the keyboard stays in the box, the
    // cell's editor stays open.
    ::testing::AssertionResult leavePending(Form* w, const Pending& p, bool refused) {
        if (p.tab > 0) {
            auto* tabs = w->findChild<TabStrip*>();
            if (tabs == nullptr)
                return ::testing::AssertionFailure() << "no pages";
            clickTab(tabs, p.tab);
            // The offscreen platform's narrow fonts may leave the last tab under the strip's
            // scroll buttons: then the strip's own keys take the user there.
            while (tabs->SelectedItem() < p.tab && tabs->SelectedItem() > 0) {
                const int was = tabs->SelectedItem();
                QTest::keyClick(tabs, Qt::Key_Right);
                if (tabs->SelectedItem() == was)
                    return ::testing::AssertionFailure() << "tab " << p.tab << " out of reach";
            }
        }
        const QString text = QString::fromLatin1(refused ? p.refused : p.valid);
        if (p.row < 0) {
            auto* box = w->findChild<TextBox*>(QLatin1String(p.control));
            if (box == nullptr || !clickInto(box))
                return ::testing::AssertionFailure() << "no focus in " << p.control;
            typeOver(text);
            if (!box->hasFocus())
                return ::testing::AssertionFailure() << p.control << " lost the keyboard";
            return ::testing::AssertionSuccess();
        }
        auto* grid = w->findChild<Grid*>(QLatin1String(p.control));
        if (grid == nullptr)
            return ::testing::AssertionFailure() << "no grid " << p.control;
        const int col = !refused && std::string(p.editor) == "channels" ? Chann_Name_Col : p.col;
        clickCell(grid, p.row, col);
        if (grid->overlay() == nullptr) {
            const QModelIndex index =
                grid->model()->index(p.row - grid->FixedRows(), col - grid->FixedCols());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(index).center());
        }
        QWidget* editor = grid->overlay();
        if (editor == nullptr || !editor->isVisible())
            return ::testing::AssertionFailure() << "no editor over the cell";
        if (!editor->hasFocus() && !clickInto(editor))
            return ::testing::AssertionFailure() << "no focus in the cell's editor";
        typeOver(text);
        if (!grid->overlayOpen())
            return ::testing::AssertionFailure() << "the cell's editor closed";
        return ::testing::AssertionSuccess();
    }

    QString path(const char* name) const { return temp.filePath(QLatin1String(name)); }

    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    QTemporaryDir temp;
};

// The image editors keep their data in the program when they close.
std::vector<int> heldInImage(const Program& p, int address, std::size_t n) {
    std::vector<int> out;
    for (std::size_t i = 0; i < n; ++i) {
        const int a = address + static_cast<int>(i);
        out.push_back(p.state.Mem_Image(a / 16, a % 16));
    }
    return out;
}

std::vector<int> inRadio(const emulator::EmulatedRadio& radio, int address, std::size_t n) {
    std::vector<int> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(radio.memory()[static_cast<std::size_t>(address) + i]);
    return out;
}

std::vector<int> inFile(const EditorCase& e, const QString& file, int address, std::size_t n) {
    const std::vector<int> values = fileValues(file.toStdString());
    const std::vector<FileSlot> places = e.fileSlots();
    std::vector<int> out(n, -1);
    for (std::size_t i = 0; i < places.size() && i < values.size(); ++i) {
        const int offset = places[i].address - address;
        if (places[i].address >= 0 && offset >= 0 && offset < static_cast<int>(n))
            out[static_cast<std::size_t>(offset)] = values[i];
    }
    return out;
}

// The text a control shows.
QString textOf(const QWidget* c) {
    if (const auto* box = qobject_cast<const TextBox*>(c))
        return box->Text();
    if (const auto* list = qobject_cast<const ComboBox*>(c))
        return list->Text();
    if (const auto* check = qobject_cast<const CheckBox*>(c))
        return QString::number(check->Value());
    if (const auto* option = qobject_cast<const OptionButton*>(c))
        return QString::number(option->Value() ? 1 : 0);
    return {};
}

// What the window shows in every control bound to a field, but for the control the value is
// pending in (its row, in a grid): a read, an open, Default or Clear would change some of it.
QStringList showing(const Form& w, const Pending& p) {
    QStringList out;
    for (const QWidget* c : w.boundControls()) {
        const QString name = c->objectName();
        const bool pending = name == QLatin1String(p.control);
        if (const auto* g = qobject_cast<const Grid*>(c)) {
            for (int r = g->FixedRows(); r < g->Rows(); ++r)
                for (int col = g->FixedCols(); col < g->Cols() && !(pending && r == p.row); ++col)
                    out << QStringLiteral("%1(%2,%3) %4")
                               .arg(name)
                               .arg(r)
                               .arg(col)
                               .arg(g->TextMatrix(r, col));
        } else if (!pending) {
            out << name + QLatin1Char(' ') + textOf(c);
        }
    }
    return out;
}

// What the control the value is pending in shows: the box, the cell's editor while it is open,
// else the cell.
QString pendingShows(const Form& w, const Pending& p) {
    if (p.row < 0)
        return textOf(w.findChild<const QWidget*>(QLatin1String(p.control)));
    const auto* g = w.findChild<const Grid*>(QLatin1String(p.control));
    if (g == nullptr)
        return QStringLiteral("no grid");
    return g->overlayOpen() ? textOf(g->overlay()) : g->TextMatrix(p.row, p.col);
}

// A file of the editor's kind that holds the radio's memory m.
bool writeFile(const EditorCase& e, const Memory& m, const QString& path) {
    std::vector<int> values;
    for (const FileSlot& slot : e.fileSlots())
        values.push_back(slot.address >= 0 ? m[static_cast<std::size_t>(slot.address)]
                                           : slot.filler);
    QFile f(path);
    const std::string text = e.fileText(values);
    return f.open(QIODevice::WriteOnly) && f.write(text.data(), static_cast<qint64>(text.size())) ==
                                               static_cast<qint64>(text.size());
}

TEST_P(CommitGate, AnActionStopsAtARefusedValueAndKeepsAValidOne) {
    const GateCase& c = GetParam();
    const Pending& pending = *c.pending;
    const EditorCase& e = caseNamed(pending.editor);
    radio = emulator::EmulatedRadio(emulator::sampleMemory());
    radio.altIdent = e.ident();

    Program p(radio, clock);
    ASSERT_TRUE(p.ok);
    QPointer<Form> w = p.open(e);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(p.backTo(w));
    ASSERT_TRUE(readRadio(p, e, w)) << p.lastPrompt().toStdString();
    w = p.main->host().form(e.form());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(p.backTo(w));
    // A read or an open would bring other bytes to the pending value's place.
    const std::size_t n = pending.bytes.size();
    ASSERT_EQ(pending.other.size(), n);
    Memory other = radio.memory();
    std::copy(pending.other.begin(), pending.other.end(), other.begin() + pending.address);
    const QString file = path("other") + QLatin1String(e.fileSuffix());
    ASSERT_TRUE(writeFile(e, other, file));
    radio.memory() = other;
    const emulator::Memory radioBefore = radio.memory();

    const bool whileAsked = c.act == Act::OwnOpenWhileAsked || c.act == Act::FileOpenWhileAsked;
    const QString asking =
        c.act == Act::OwnOpenWhileAsked ? e.openDialog() : forms::Form_open_chann;
    if (whileAsked) {
        // The dialog asks for the file; the user goes back to the editor and types there.
        if (c.act == Act::OwnOpenWhileAsked) {
            ASSERT_NE(button(w, buttonOf(Act::OwnOpen)), nullptr);
            QTest::mouseClick(button(w, buttonOf(Act::OwnOpen)), Qt::LeftButton);
        } else {
            QTest::keySequence(focusOrMain(p), QKeySequence(Qt::CTRL | Qt::Key_O));
        }
        ASSERT_TRUE(p.main->host().isLoaded(asking));
        ASSERT_TRUE(p.backTo(w));
    }
    ASSERT_TRUE(leavePending(w, pending, c.refused));
    std::size_t said = p.prompts.shown().size();
    if (c.act == Act::ExitFromAnotherWindow) {
        // Another editor becomes the active window; the one with the value is left as it is.
        p.main->findChild<QAction*>(e.form() == forms::frm_option ? "Dtmf_edit" : "Optional_edit")
            ->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.main->host().activeForm() != w; }));
        // Whatever leaving says of the value, the user stays where he went.
        EXPECT_NE(p.main->host().activeForm(), w);
        said = p.prompts.shown().size();
    }
    if (whileAsked) {
        // Back to the dialog, which the editor's quiet leave rule lets him reach.
        Form* dialog = p.main->host().form(asking);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(showActive(*dialog));
        said = p.prompts.shown().size();
    }
    QStringList openBefore = p.main->host().loadedNames();
    // The editor's own dialog goes once answered; the channel data file's stays until it has
    // loaded a file.
    if (c.act == Act::OwnOpenWhileAsked)
        openBefore.removeAll(asking);
    const QStringList shownBefore = showing(*w, pending);
    const QString saved = path("saved") + QLatin1String(e.fileSuffix());
    const QString folder = temp.path();
    const auto nameOf = [](const QString& path) { return QFileInfo(path).fileName(); };

    switch (c.act) {
    case Act::CloseBox:
        ASSERT_TRUE(clickCloseBox(w));
        break;
    case Act::CloseButton:
        ASSERT_NE(button(w, buttonOf(c.act)), nullptr);
        QTest::mouseClick(button(w, buttonOf(c.act)), Qt::LeftButton);
        break;
    case Act::CtrlF4:
        QTest::keySequence(focusOrMain(p), QKeySequence(Qt::CTRL | Qt::Key_F4));
        break;
    case Act::AltF4:
        // Alt+F4 is the window manager's key, not the program's, and an editor inside the main
        // window is no window of the window manager's: wherever the keyboard is, the window
        // manager asks the main window to close. The offscreen platform has no window manager;
        // the request comes through the platform as one would deliver it.
        ASSERT_NE(p.main->windowHandle(), nullptr);
        p.main->windowHandle()->close();
        break;
    case Act::ExitFromAnotherWindow:
        p.main->findChild<QAction*>("File_exit")->trigger();
        break;
    case Act::MenuEntry:
        p.main->findChild<QAction*>(pending.menuEntry)->trigger();
        break;
    case Act::ToolbarButton:
        p.main->findChild<QAction*>("Toolbar1_edit_chann")->trigger();
        break;
    case Act::OwnRead:
    case Act::OwnWrite:
    case Act::OwnDefault:
    case Act::OwnClear:
        ASSERT_NE(button(w, buttonOf(c.act)), nullptr);
        QTest::mouseClick(button(w, buttonOf(c.act)), Qt::LeftButton);
        if (w) {
            ASSERT_TRUE(p.runTransfer(w));
        }
        break;
    case Act::OwnSave:
    case Act::OwnOpen: {
        const bool save = c.act == Act::OwnSave;
        const QString dialog = save ? e.saveDialog() : e.openDialog();
        ASSERT_NE(button(w, buttonOf(c.act)), nullptr);
        QTest::mouseClick(button(w, buttonOf(c.act)), Qt::LeftButton);
        if (p.main->host().isLoaded(dialog)) {
            ASSERT_TRUE(confirmIn(p, dialog, folder, nameOf(save ? saved : file)));
            pollFileRequest(w);
        }
        break;
    }
    case Act::OwnOpenWhileAsked:
        ASSERT_TRUE(confirmIn(p, asking, folder, nameOf(file)));
        if (w)
            pollFileRequest(w);
        break;
    case Act::FileOpenWhileAsked:
        // The dialog stays where the load stops.
        (void)confirmIn(p, asking, folder, nameOf(file));
        break;
    case Act::WholeRadioRead:
    case Act::WholeRadioWrite:
        // Program > Read or Write, and in its window Read or Write, when it opens.
        (void)wholeRadio(p, c.act == Act::WholeRadioWrite);
        break;
    case Act::FileOpen:
    case Act::FileSave: {
        const bool save = c.act == Act::FileSave;
        QTest::keySequence(focusOrMain(p), QKeySequence(Qt::CTRL | (save ? Qt::Key_S : Qt::Key_O)));
        const QString dialog = save ? forms::Form_save_chann : forms::Form_open_chann;
        if (p.main->host().isLoaded(dialog)) {
            ASSERT_TRUE(confirmIn(p, dialog, folder, nameOf(save ? saved : file)));
        }
        break;
    }
    }
    QTest::qWait(20);
    deleteClosedWindows();

    std::vector<QString> spoken;
    for (std::size_t i = said; i < p.prompts.shown().size(); ++i)
        spoken.push_back(p.prompts.shown()[i].text);
    const QString message = QString::fromLatin1(pending.message);

    const bool stops = c.refused && ((c.act != Act::ExitFromAnotherWindow && !whileAsked) ||
                                     pending.standsAfterLeaving);
    if (stops) {
        // A file chosen in the editor's own dialog and not loaded is not dropped without a word.
        if (c.act == Act::OwnOpenWhileAsked) {
            ASSERT_FALSE(spoken.empty()) << "no message";
            EXPECT_EQ(spoken.back(),
                      "The edit being made was not taken; nothing was loaded: " + file);
            spoken.pop_back();
        }
        ASSERT_FALSE(spoken.empty()) << "no message";
        for (const QString& s : spoken)
            EXPECT_EQ(s, message);
        EXPECT_EQ(p.main->host().form(e.form()), w) << "the window closed or opened afresh";
        EXPECT_EQ(p.main->host().loadedNames(), openBefore);
        EXPECT_TRUE(p.main->isVisible()) << "the program ended";
        EXPECT_TRUE(radio.memory() == radioBefore) << "the radio got something";
        EXPECT_FALSE(QFile::exists(saved)) << "a file was saved";
        for (const QString& dialog :
             {forms::Form_Comm_Read, forms::Form_Comm_Write, forms::Form_open_chann,
              forms::Form_save_chann, e.openDialog(), e.saveDialog()})
            if (!dialog.isEmpty() && !openBefore.contains(dialog)) {
                EXPECT_FALSE(p.main->host().isLoaded(dialog)) << dialog.toStdString() << " opened";
            }
        if (w) {
            // Nothing read, opened, set to its default or cleared; the box shows what its check
            // left.
            EXPECT_EQ(showing(*w, pending), shownBefore);
            EXPECT_EQ(pendingShows(*w, pending), QLatin1String(pending.left));
        }
        return;
    }

    const bool opens = c.act == Act::OwnOpen || c.act == Act::FileOpen || whileAsked;
    for (const QString& s : spoken)
        EXPECT_TRUE(s.startsWith(QLatin1String(opens ? "Succeed" : "Complete")))
            << "it said " << s.toStdString();
    if (c.refused && !whileAsked) {
        // The value was taken as corrected when the user left the window: the exit goes on.
        EXPECT_FALSE(p.main->isVisible()) << "the program did not end";
        return;
    }
    const bool inImage = e.route() == Route::WholeRadio;
    // What the editor holds at the value's place now: the image, or what its own Save writes.
    const auto held = [&]() -> std::vector<int> {
        if (inImage)
            return heldInImage(p, pending.address, n);
        Form* now = p.main->host().form(e.form());
        const QString probe = path("held") + QLatin1String(e.fileSuffix());
        if (now == nullptr || !fileWork(p, e, now, true, probe)) {
            ADD_FAILURE() << "no save: " << p.lastPrompt().toStdString();
            return {};
        }
        return inFile(e, probe, pending.address, n);
    };
    switch (c.act) {
    case Act::CloseBox:
    case Act::CloseButton:
    case Act::CtrlF4:
        EXPECT_FALSE(p.main->host().isLoaded(e.form())) << "the window stayed open";
        if (inImage) {
            EXPECT_EQ(heldInImage(p, pending.address, n), pending.bytes);
        }
        break;
    case Act::AltF4:
    case Act::ExitFromAnotherWindow:
        EXPECT_FALSE(p.main->isVisible()) << "the program did not end";
        if (inImage) {
            EXPECT_EQ(heldInImage(p, pending.address, n), pending.bytes);
        }
        break;
    case Act::MenuEntry:
    case Act::ToolbarButton:
        EXPECT_TRUE(w.isNull()) << "the window was not opened afresh";
        EXPECT_TRUE(p.main->host().isLoaded(e.form()));
        EXPECT_EQ(heldInImage(p, pending.address, n), pending.bytes);
        break;
    case Act::OwnWrite:
    case Act::WholeRadioWrite:
        ASSERT_FALSE(spoken.empty()) << "no write";
        EXPECT_TRUE(spoken.back().startsWith(QLatin1String("Complete writing")));
        EXPECT_EQ(inRadio(radio, pending.address, n), pending.bytes);
        break;
    case Act::OwnSave:
    case Act::FileSave:
        ASSERT_TRUE(QFile::exists(saved)) << "no file";
        EXPECT_EQ(inFile(e, saved, pending.address, n), pending.bytes);
        break;
    case Act::OwnRead:
    case Act::WholeRadioRead:
        ASSERT_FALSE(spoken.empty()) << "no read";
        EXPECT_TRUE(spoken.back().startsWith(QLatin1String("Complete reading")));
        EXPECT_EQ(held(), pending.other);
        break;
    case Act::OwnOpen:
    case Act::OwnOpenWhileAsked:
    case Act::FileOpen:
    case Act::FileOpenWhileAsked:
        // A value its check put right as the user left for the dialog stops no open either.
        ASSERT_FALSE(spoken.empty()) << "no open";
        EXPECT_EQ(held(), pending.other);
        break;
    case Act::OwnDefault:
    case Act::OwnClear:
        EXPECT_NE(showing(*w, pending), shownBefore) << "the window shows what it showed";
        EXPECT_EQ(held(), c.act == Act::OwnDefault ? pending.defaulted : pending.cleared);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditorEveryAction, CommitGate, ::testing::ValuesIn(gateCases()),
                         gateName);

} // namespace
} // namespace zepha::test::edits

namespace zepha::test::edits {
namespace {

// Exit is all or nothing: every open window passes the gate before any closes. A tone typed into
// one editor and a password another refuses: the exit stops at the refusal with every window
// open, and the tone is still there to be written.
TEST(CommitGateExit, ARefusalInAnyWindowKeepsEveryWindowOpen) {
    emulator::EmulatedRadio radio(emulator::sampleMemory());
    radio.altIdent = emulator::AltIdent::Ident50; // the two-tone editor's radio
    emulator::VirtualClock clock;
    Program p(radio, clock);
    ASSERT_TRUE(p.ok);
    const EditorCase& twoTone = caseNamed("two_tone");
    const EditorCase& alt = caseNamed("alt_mod");
    Form* tones = p.open(twoTone);
    Form* options = p.open(alt);
    ASSERT_TRUE(tones != nullptr && options != nullptr);

    ASSERT_TRUE(p.backTo(tones));
    auto* grid = tones->findChild<Grid*>("MSF_Encode");
    clickCell(grid, 1, 2);
    ASSERT_NE(grid->overlay(), nullptr);
    typeOver(QStringLiteral("1500"));

    ASSERT_TRUE(p.backTo(options));
    auto* pwd = options->findChild<TextBox*>("Text_menu_pwd");
    ASSERT_TRUE(clickInto(pwd));
    typeOver(QStringLiteral("12345"));
    key(Qt::Key_Tab);
    EXPECT_EQ(p.lastPrompt(), "Password length is 6 digit.");
    ASSERT_TRUE(p.backTo(tones));
    EXPECT_EQ(grid->TextMatrix(1, 2).trimmed(), "1500.0");

    const QStringList open = p.main->host().loadedNames();
    ASSERT_EQ(open.size(), 3) << open.join(QLatin1Char(' ')).toStdString();
    const std::size_t said = p.prompts.shown().size();
    p.main->findChild<QAction*>("File_exit")->trigger();
    deleteClosedWindows();
    ASSERT_EQ(p.prompts.shown().size(), said + 1);
    EXPECT_EQ(p.lastPrompt(), "Password length is 6 digit.");
    EXPECT_EQ(p.main->host().loadedNames(), open) << "a window closed";
    EXPECT_TRUE(p.main->isVisible());

    // The tone is still the editor's: its Write sends it.
    ASSERT_TRUE(p.backTo(tones));
    ASSERT_TRUE(writeRadio(p, twoTone, tones)) << p.lastPrompt().toStdString();
    // Encode code 1's second tone at radio 0x2D08: Hz, low byte first (1500 = 0x05DC).
    EXPECT_EQ(inRadio(radio, 0x2D08, 2), (std::vector<int>{0xDC, 0x05}));

    // Mended, the exit closes everything.
    ASSERT_TRUE(p.backTo(options));
    ASSERT_TRUE(clickInto(pwd));
    typeOver(QStringLiteral("123456"));
    p.main->findChild<QAction*>("File_exit")->trigger();
    deleteClosedWindows();
    EXPECT_TRUE(p.main->host().loadedNames().isEmpty());
    EXPECT_FALSE(p.main->isVisible());
}

} // namespace
} // namespace zepha::test::edits

namespace zepha::test::edits {
namespace {

// The table names every editor the property test knows, which the registry test ties to every
// editor of the program: a new editor cannot be left out of the gate.
TEST(CommitGateCases, EveryEditorHasARow) {
    QStringList rows;
    for (const Pending& p : Editors)
        rows << QLatin1String(p.editor);
    QStringList cases;
    for (const auto& e : editorCases())
        cases << QLatin1String(e->name());
    rows.sort();
    cases.sort();
    EXPECT_EQ(rows, cases);
}

// Each row names every button of its window but Close, and no other: a button a window shows
// cannot be left out of the gate.
TEST(CommitGateCases, EveryButtonOfAnEditorHasItsRow) {
    for (const Pending& row : Editors) {
        SCOPED_TRACE(row.editor);
        emulator::EmulatedRadio radio(emulator::sampleMemory());
        emulator::VirtualClock clock;
        Program p(radio, clock);
        ASSERT_TRUE(p.ok);
        Form* w = p.open(caseNamed(row.editor));
        ASSERT_NE(w, nullptr);
        QStringList shown;
        for (const CommandButton* b : w->findChildren<CommandButton*>())
            if (usable(b))
                shown << b->objectName();
        QStringList listed = {QLatin1String(buttonOf(Act::CloseButton))};
        for (Act a : row.buttons)
            listed << QLatin1String(buttonOf(a));
        shown.sort();
        listed.sort();
        EXPECT_EQ(listed, shown);
    }
}

} // namespace
} // namespace zepha::test::edits
