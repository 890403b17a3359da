// Untouched means unchanged: what the radio or a file gave goes back exactly as it came, through
// the real windows on a real window system (run on Xvfb: see zepha_add_xvfb_test), with real
// keys, clicks and message boxes. Only what the user changes is written, and only there.
#include "support/focus_window_fixture.h"

#include "app/mdi_main.h"
#include "editors/channels/frm_chann.h"
#include "editors/options/frm_option.h"
#include "emulator/sample_memory.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "support/list_clicks.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

using Bytes = std::vector<int>;

constexpr int Option_Address = 0x0E20;
constexpr int Vfo_A_Address = 0x0F00;
constexpr int Vfo_B_Address = 0x0F20;

// What a radio may hold in its option block and VFO records besides what the window writes.
struct RadioBytes {
    const char* name;
    Bytes options; // 64 bytes at 0x0E20
    Bytes vfoA;    // 32 bytes at 0x0F00
    Bytes vfoB;    // 32 bytes at 0x0F20
    // Frequency digits a read may put right (the radio's own frequency outside its band or not
    // as digits): side A, side B; empty where nothing is to be put right.
    Bytes repairedA;
    Bytes repairedB;
    const char* freqA; // what the frequency boxes show
    const char* freqB;
};

// The sample radio's option block with every list beyond its list, check bytes that are neither
// 0 nor 1, carried flag bits, an odd work mode, an erased channel total and a password with bytes
// that are no digits.
Bytes oddOptions() {
    Bytes b = {0xFF, 0,    7,    2,  12,  0, 45, 9, 0x20, 0, 0,    0,    0,    0,    6, 0xFF,
               3,    0,    4,    0,  200, 4, 31, 3, 0xFF, 2, 0xFF, 0,    0,    0,    0, 3,
               0,    9,    0x33, 0,  0,   0, 0,  0, 0,    0, 0x6D, 0xA5, 5,    0x80, 0, 1,
               2,    0xFF, 3,    10, 4,   4, 0,  4, 0x70, 0, 0,    0,    0x44, 0,    0, 0xEE};
    return b;
}

// Side A: 1, 3, 6, 0xFF, 2, 5, 0, 0 (no frequency), offset 12.345 MHz (off the 50 kHz raster),
// receive tone 0xFFFF, transmit tone 0x00 0xFF, shift and step beyond their lists, carried bits.
Bytes oddVfoA() {
    return {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 1,    3,   6,
            0xFF, 2,    5,    0,    0,    0,    1,    2,    3,    4,   5,
            0xFF, 0xFF, 0x00, 0xFF, 0,    0x5A, 0x3F, 0xFF, 0x5A, 0x3F};
}

// Side B: 439.99999 MHz (inside UHF, off the 250 Hz grid), offset 0xFF..., receive tone 100.0 Hz
// (shown as text), transmit tone DCS 213 (past the list).
Bytes oddVfoB() {
    return {0,    0,    0,    0,    0, 0,    0,    0,    4,    3,    9,
            9,    9,    9,    9,    9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xE8, 0x03, 0xD5, 0x00, 1, 0xC3, 0x2E, 0x12, 0x4F, 0xC0};
}

const RadioBytes Radio_Cases[] = {
    {"odd",
     oddOptions(),
     oddVfoA(),
     oddVfoB(),
     {1, 3, 0, 0, 2, 5, 0, 0},
     {},
     "130.02500",
     "439.99999"},
    {"erased",
     Bytes(64, 0xFF),
     Bytes(32, 0xFF),
     Bytes(32, 0xFF),
     {4, 0, 0, 0, 2, 5, 0, 0},
     {4, 0, 0, 0, 2, 5, 0, 0},
     "400.02500",
     "400.02500"},
};

void put(emulator::Memory& m, int address, const Bytes& bytes) {
    for (int b : bytes)
        m[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
}

// Rows of values as the data files hold them: each value between blanks, CR LF after a row.
std::string rowsText(const emulator::Memory& m, int rows) {
    std::string t;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 16; ++c)
            t += " " + std::to_string(m[static_cast<std::size_t>(r * 16 + c)]) + " ";
        t += "\r\n";
    }
    return t;
}

std::vector<int> fileValues(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::istringstream in(f.readAll().toStdString());
    std::vector<int> v;
    for (int x; in >> x;)
        v.push_back(x);
    return v;
}

class OptionUntouched : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QAction* action(const char* name) const { return main->findChild<QAction*>(name); }
    frm_option* options() const { return main->host().form<frm_option>(forms::frm_option); }
    frm_chann* channels() const { return main->host().form<frm_chann>(forms::frm_chann); }

    // Goes to a child window by its title bar, as the user does.
    bool goTo(Form* window) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (sub == nullptr)
            return false;
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, 8));
        return QTest::qWaitFor([&] { return main->host().activeChild() == window; });
    }

    // Goes to the options window, to another window and back, tabs through every control of
    // the options window forth and back, and leaves it for another window again.
    void visitAndTabThrough(frm_option* w) {
        ASSERT_TRUE(goTo(w));
        ASSERT_TRUE(goTo(channels()));
        ASSERT_TRUE(goTo(w));
        ASSERT_TRUE(focusInto(w->Text_chann_total));
        for (int i = 0; i < 90; ++i)
            keyHere(Qt::Key_Tab);
        for (int i = 0; i < 20; ++i)
            shortcutHere(QKeySequence(Qt::SHIFT | Qt::Key_Tab));
        main->proc_setup_Click(); // the port dialog, another child window
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeChild() != w; }));
        ASSERT_TRUE(goTo(w));
        QTest::qWait(50);
    }

    // Picks the file in a file dialog and presses OK.
    bool choose(const QString& dialogName, const QString& file) {
        auto* dialog = main->host().form<FileDialog>(dialogName);
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog";
            return false;
        }
        if (!waitActive(*dialog)) {
            ADD_FAILURE() << "dialog not active";
            return false;
        }
        dialog->Dir1->setPath(dir.path());
        dialog->Text1->setText(file);
        QTest::mouseClick(dialog->Command_enter, Qt::LeftButton);
        // With no window manager about, the main window takes the activation back itself.
        if (!QTest::qWaitFor([&] { return main->host().form(dialogName) == nullptr; }))
            return false;
        main->activateWindow();
        if (!waitActive(*main)) {
            ADD_FAILURE() << "main not active " << boxes.shown.size();
            return false;
        }
        return true;
    }

    void readWholeRadio() {
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
        auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        ASSERT_NE(reader, nullptr);
        QTest::mouseClick(reader->Command_read, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(waitActive(*main));
    }

    void writeWholeRadio() {
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_W));
        auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
        ASSERT_NE(writer, nullptr);
        QTest::mouseClick(writer->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !writer->busy(); }));
        ASSERT_TRUE(waitActive(*main));
    }

    std::vector<int> imageRows(int first, int last) const {
        std::vector<int> v;
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(state.Mem_Image(r, c));
        return v;
    }

    QTemporaryDir dir;
};

// Read the whole radio with the options window open, or open it after the read; go to it, to
// another window and back, tab through it, and write the whole radio without an edit: the radio
// holds what it held, but for the row at 0x1800 and a VFO frequency it sent outside its band or
// not as digits, which may be put right.
TEST_F(OptionUntouched, ReadShowAndWriteLeaveTheRadioAsItWas) {
    for (const RadioBytes& c : Radio_Cases) {
        for (bool openFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (openFirst ? ", window open" : ", opened after"));
            radio.memory() = emulator::sampleMemory();
            put(radio.memory(), Option_Address, c.options);
            put(radio.memory(), Vfo_A_Address, c.vfoA);
            put(radio.memory(), Vfo_B_Address, c.vfoB);
            const emulator::Memory before = radio.memory();
            boxes.shown.clear();

            if (openFirst)
                action("Optional_edit")->trigger();
            ASSERT_TRUE(waitActive(*main));
            readWholeRadio();
            if (!openFirst)
                action("Optional_edit")->trigger();
            deleteClosedWindows();
            frm_option* w = options();
            ASSERT_NE(w, nullptr);
            visitAndTabThrough(w);
            if (HasFatalFailure())
                return;

            // Shown as the window can show it.
            EXPECT_EQ(w->Combo_sql->Text(), "9");
            EXPECT_EQ(w->Combo_tot->Text(), "600");
            EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "OFF");
            EXPECT_EQ(w->Text_Freq_a->Text(), c.freqA);
            EXPECT_EQ(w->Text_Freq_b->Text(), c.freqB);
            writeWholeRadio();
            if (HasFatalFailure())
                return;

            EXPECT_EQ(boxes.shown, (std::vector<QString>{
                                       "Complete reading the data from transceiver.",
                                       "Complete writing parameters to the transceiver.",
                                   }));
            emulator::Memory expected = before;
            const auto& after = radio.memory();
            for (const auto& [address, repaired] :
                 {std::pair{Vfo_A_Address + 8, c.repairedA}, {Vfo_B_Address + 8, c.repairedB}}) {
                const auto first = after.begin() + address;
                if (!repaired.empty() && std::equal(repaired.begin(), repaired.end(), first))
                    put(expected, address, repaired);
            }
            for (int a = 0x1800; a < 0x1810; ++a) // the row at 0x1800 goes from the image
                expected[static_cast<std::size_t>(a)] = after[static_cast<std::size_t>(a)];
            for (int a = 0; a < emulator::Memory_Bytes; ++a)
                ASSERT_EQ(after[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(a)])
                    << "address 0x" << std::hex << a;
            main->host().Unload(forms::frm_option);
            main->host().Unload(forms::Form_Comm_Write);
            main->host().Unload(forms::Form_Comm_Read);
            main->host().Unload(forms::Form_setup);
            deleteClosedWindows();
        }
    }
}

// A hand-made file with the odd option block and VFO records: loaded, shown, gone through and
// saved again at once, it gives back every value it held. The option file through the options
// window's own dialogs, the channel data file through File > Open and File > Save.
TEST_F(OptionUntouched, LoadedFileSavesAgainAsItCame) {
    emulator::Memory m = emulator::sampleMemory();
    put(m, Option_Address, oddOptions());
    put(m, Vfo_A_Address, oddVfoA());
    Bytes vfoB = oddVfoB();
    // 145.525 MHz on a record that says UHF: a file keeps it as it is.
    std::copy_n(Bytes{1, 4, 5, 5, 2, 5, 0, 0}.begin(), 8, vfoB.begin() + 8);
    put(m, Vfo_B_Address, vfoB);
    const struct {
        const char* name;
        int rows;
        std::function<void(frm_option*)> open, save;
    } files[] = {
        {"option file", 496, [](frm_option* w) { w->Show_Open_Dialog(); },
         [](frm_option* w) { w->Show_Save_Dialog(); }},
        {"channel data file", 481,
         [](frm_option*) { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_O)); },
         [](frm_option*) { shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_S)); }},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const bool own = f.rows == 496;
        const QString in = dir.filePath(QStringLiteral("in.dat"));
        {
            QFile out(in);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(rowsText(m, f.rows)));
        }
        action("Optional_edit")->trigger();
        frm_option* w = options();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        boxes.shown.clear();

        f.open(w);
        ASSERT_TRUE(choose(own ? forms::Form_open_menu : forms::Form_open_chann, "in.dat"));
        if (own)
            w->Timer4_Timer(); // the window's poll of the file requests
        deleteClosedWindows();
        w = options(); // the channel file's dialog opens the open editors afresh
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Text_Freq_b->Text(), "145.52500");
        EXPECT_EQ(w->Combo_Band_B->Text(), "UHF");
        visitAndTabThrough(w);
        if (HasFatalFailure())
            return;

        f.save(w);
        ASSERT_TRUE(choose(own ? forms::Form_save_menu : forms::Form_save_chann, "out.dat"));
        if (own)
            w->Timer4_Timer();
        EXPECT_EQ(boxes.shown, (std::vector<QString>{"Succeed fold the parameter from file.",
                                                     "Complete storing  parameter."}));
        const std::vector<int> saved = fileValues(dir.filePath(QStringLiteral("out.dat")));
        const std::vector<int> loaded = fileValues(in);
        ASSERT_EQ(loaded.size(), static_cast<std::size_t>(f.rows * 16));
        ASSERT_EQ(saved.size(), loaded.size());
        for (std::size_t i = 0; i < saved.size(); ++i)
            ASSERT_EQ(saved[i], loaded[i]) << "row " << i / 16 << ", column " << i % 16;
        QFile::remove(dir.filePath(QStringLiteral("out.dat")));
        main->host().Unload(forms::frm_option);
        main->host().Unload(forms::Form_setup);
        deleteClosedWindows();
    }
}

// One control changed as the user changes it: only that field's bytes change, as worked out by
// hand, on an image that holds the odd bytes everywhere else.
TEST_F(OptionUntouched, UserChangeWritesItsOwnFieldOnly) {
    auto optionCell = [](int i) { return std::pair{226 + i / 16, i % 16}; };
    auto vfoCell = [](int firstRow, int j) { return std::pair{firstRow + j / 16, j % 16}; };
    using Cells = std::vector<std::pair<std::pair<int, int>, int>>;
    // Clicks into a list's text part and waits for the keyboard there.
    auto intoList = [](ComboBox* c) {
        QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
        return QTest::qWaitFor([c] { return c->hasFocus() || c->lineEdit()->hasFocus(); });
    };
    const struct {
        const char* name;
        std::function<void(frm_option*)> change;
        Cells cells; // (row, column), value after the change
    } cases[] = {
        // Squelch shows 9 for the byte 12; one up is 8.
        {"squelch level",
         [&](frm_option* w) {
             ASSERT_TRUE(intoList(w->Combo_sql));
             keyHere(Qt::Key_Up);
         },
         {{optionCell(4), 8}}},
        // Squelch shows 9, its last item, for the byte 12: picking 9 is the user's choice.
        {"squelch's shown item picked",
         [](frm_option* w) { ASSERT_TRUE(pickTheShownItem(w->Combo_sql)); },
         {{optionCell(4), 9}}},
        // The list opened and closed again: no choice, the radio's byte stays.
        {"squelch list opened and left with Escape",
         [](frm_option* w) { ASSERT_TRUE(openAndEscape(w->Combo_sql)); },
         {}},
        // Byte 42 holds 0x6D: the FM radio bit 0x10 comes in, every other bit stays.
        {"FM radio tick",
         [](frm_option* w) { QTest::mouseClick(w->Check_radio, Qt::LeftButton); },
         {{optionCell(42), 0x7D}}},
        // Byte 42 holds 0x6D: the work band bit 0x80 comes in.
        {"band B",
         [](frm_option* w) { QTest::mouseClick(w->Option_band_b, Qt::LeftButton); },
         {{optionCell(42), 0xED}}},
        // Byte 44 holds 5: frequency mode is 0.
        {"frequency mode",
         [](frm_option* w) { QTest::mouseClick(w->Option_freq, Qt::LeftButton); },
         {{optionCell(44), 0}}},
        // The offset shows 12.350 MHz for 12.345; one down is 12.400 MHz: 0, 1, 2, 4, 0, 0.
        {"offset",
         [&](frm_option* w) {
             ASSERT_TRUE(intoList(w->Combo_Offset_A));
             keyHere(Qt::Key_Down);
         },
         {{vfoCell(240, 16), 0},
          {vfoCell(240, 17), 1},
          {vfoCell(240, 18), 2},
          {vfoCell(240, 19), 4},
          {vfoCell(240, 20), 0},
          {vfoCell(240, 21), 0}}},
        // 88.5 Hz typed into side A's receive tone (0xFFFF): 885 = 0x0375, low byte first.
        {"receive tone",
         [&](frm_option* w) {
             ASSERT_TRUE(intoList(w->Combo_r_ctdcs_a));
             w->Combo_r_ctdcs_a->lineEdit()->selectAll();
             typeHere("88.5");
             keyHere(Qt::Key_Tab);
         },
         {{vfoCell(240, 22), 0x75}, {vfoCell(240, 23), 0x03}}},
        // 438.5 typed into side B's frequency (439.99999 before): 4 3 8 5 0 0 0 0.
        {"frequency",
         [&](frm_option* w) {
             ASSERT_TRUE(focusInto(w->Text_Freq_b));
             w->Text_Freq_b->selectAll();
             keyHere(Qt::Key_Backspace);
             typeHere("438.5");
             keyHere(Qt::Key_Tab);
         },
         {{vfoCell(242, 8), 4},
          {vfoCell(242, 9), 3},
          {vfoCell(242, 10), 8},
          {vfoCell(242, 11), 5},
          {vfoCell(242, 12), 0},
          {vfoCell(242, 13), 0},
          {vfoCell(242, 14), 0},
          {vfoCell(242, 15), 0}}},
        // Step shows 25.00 kHz for the upper nibble 5 of 0x5A; one up is 12.50 kHz (3), and the
        // lower nibble 0xA stays: 0x3A.
        {"step",
         [&](frm_option* w) {
             ASSERT_TRUE(intoList(w->Combo_step_a));
             keyHere(Qt::Key_Up);
         },
         {{vfoCell(240, 30), 0x3A}}},
        // A new password, one digit a byte.
        {"password",
         [&](frm_option* w) {
             ASSERT_TRUE(focusInto(w->Text_menu_pwd));
             w->Text_menu_pwd->selectAll();
             typeHere("905173");
             keyHere(Qt::Key_Tab);
         },
         {{optionCell(47), 9},
          {optionCell(48), 0},
          {optionCell(49), 5},
          {optionCell(50), 1},
          {optionCell(51), 7},
          {optionCell(52), 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes block = oddOptions();
        const Bytes a = oddVfoA();
        const Bytes b = oddVfoB();
        for (int i = 0; i < 64; ++i)
            state.Mem_Image(226 + i / 16, i % 16) = static_cast<Int16>(block[std::size_t(i)]);
        for (int j = 0; j < 32; ++j) {
            state.Mem_Image(240 + j / 16, j % 16) = static_cast<Int16>(a[std::size_t(j)]);
            state.Mem_Image(242 + j / 16, j % 16) = static_cast<Int16>(b[std::size_t(j)]);
        }
        MemImage expected = state.Mem_Image;
        for (const auto& [cell, v] : c.cells)
            expected(cell.first, cell.second) = static_cast<Int16>(v);
        action("Optional_edit")->trigger();
        frm_option* w = options();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));

        c.change(w);
        if (HasFatalFailure())
            return;
        QTest::qWait(20);
        for (int r = 0; r < 601; ++r)
            for (int col = 0; col < 16; ++col)
                ASSERT_EQ(state.Mem_Image(r, col), expected(r, col)) << "row " << r << ", " << col;
        EXPECT_TRUE(boxes.shown.empty());
        main->host().Unload(forms::frm_option);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
