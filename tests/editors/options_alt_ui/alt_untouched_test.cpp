// Either alternative option editor on a real window system (run on Xvfb): what a read or a file
// gave goes back byte for byte when the user only looks, and a control the user changes writes
// its own field and nothing else.
#include "alt_window_fixture.h"

#include "link/file_dialog.h"
#include "support/list_clicks.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace zepha::test {
namespace {

using Memory = emulator::Memory;

struct Editor {
    const char* name;
    const char* form;
};

void PrintTo(const Editor& e, std::ostream* os) {
    *os << e.form;
}

constexpr int Options = 0x0E20;
constexpr int Vfo_A = 0x0F00;
constexpr int Vfo_B = 0x0F20;

void put(Memory& m, int address, std::initializer_list<int> bytes) {
    for (int b : bytes)
        m[static_cast<std::size_t>(address++)] = static_cast<std::uint8_t>(b);
}

// Option and VFO bytes a radio may hold that these windows cannot show as they are, or that no
// control of theirs owns. The records' frequencies lie in the emulated radio's range
// (136-174 MHz).
void plantRadio(Memory& m) {
    put(m, Options, {2, 0x33, 1, 0x44, 10, 0x55, 200, 9, 11, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 6, 3});
    // Voice beyond its list, byte 31 the options editor's alarm mode 1.
    put(m, Options + 16, {7, 0xB1, 9, 0xB3, 3, 4, 31, 3, 3, 2, 2, 0xBB, 0xBC, 0xBD, 0xBE, 1});
    // Ring time, compander, ANI, side keys and colours beyond their lists; byte 42 band B,
    // synchronous display beside dual watch and bit 0x04; channel mode 5, channel count 0 and
    // an erased password.
    put(m, Options + 32, {0xC0, 50, 1, 3, 9, 0xFF, 4, 5, 0x80, 0x41, 0xA4, 9, 5, 2, 0, 0xFF});
    // The limits 01 3C FF FF 01 40 01 70: a receive range the window cannot read.
    put(m, Options + 48,
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x3C, 0xFF, 0xFF, 0x01, 0x40, 0x01, 0x70, 0x61, 0x62,
         0x63});
    // VFO A: 146.52 MHz, an offset of 625 kHz, DCS number 211, 60.0 Hz (no item), nibbles and
    // bits beyond their lists.
    put(m, Vfo_A, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 1, 4, 6, 5, 2, 0, 0, 0});
    put(m, Vfo_A + 16,
        {0, 0, 0, 6, 2, 5, 0xD3, 0x00, 0x58, 0x02, 0x26, 0x27, 0xFF, 0x3F, 0x5C, 0xFF});
    // VFO B: 150 MHz, an offset past the list, tones read as OFF in two other ways.
    put(m, Vfo_B, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 5, 0, 0, 0, 0, 0, 0});
    put(m, Vfo_B + 16, {1, 0, 0, 0, 0, 0, 0xFF, 0x00, 0x12, 0xFF, 0, 0xFF, 0x18, 0x00, 0x38, 0x7F});
}

class AltUntouched : public AltWindowTest, public ::testing::WithParamInterface<Editor> {
protected:
    void SetUp() override {
        AltWindowTest::SetUp();
        const bool tune = QString::fromLatin1(GetParam().form) == forms::frm_Adj_Tune;
        other =
            open(tune ? "alt-mod" : "alt-tune", tune ? forms::frm_Adj_Mod : forms::frm_Adj_Tune);
        w = open(GetParam().name, QString::fromLatin1(GetParam().form));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    static QWidget* control(QWidget* focus) {
        // An editable list takes the focus in its text part.
        if (qobject_cast<QLineEdit*>(focus) != nullptr &&
            qobject_cast<ComboBox*>(focus->parentWidget()) != nullptr)
            return focus->parentWidget();
        return focus;
    }

    // The user clicks into the first list and tabs through the whole window, then looks at the
    // channel editor and the other alternative editor and comes back.
    void visitEverything() {
        QTest::mouseClick(w->Combo_tot, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return control(QApplication::focusWidget()) == w->Combo_tot; }));
        std::set<QWidget*> visited;
        for (int i = 0; i < 300; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_TRUE(w->isAncestorOf(focus)) << focus->objectName().toStdString();
            visited.insert(control(focus));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (qobject_cast<ComboBox*>(c) != nullptr || qobject_cast<TextBox*>(c) != nullptr ||
                qobject_cast<CheckBox*>(c) != nullptr) {
                EXPECT_TRUE(visited.count(c) == 1) << c->objectName().toStdString();
            }
        }
        // Of a group of option buttons the keyboard visits the one that is on.
        for (QWidget* frame :
             {static_cast<QWidget*>(w->Frame_Mode), static_cast<QWidget*>(w->Frame_band)}) {
            const auto buttons = frame->findChildren<OptionButton*>();
            EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(), [&](OptionButton* b) {
                return visited.count(b) == 1;
            })) << frame->objectName().toStdString();
        }
        visitChannelEditor();
        other->Show();
        ASSERT_EQ(main->host().activeForm(), other);
        w->Show();
        ASSERT_EQ(main->host().activeForm(), w);
    }

    void clickRead() {
        QTest::mouseClick(w->Command_read, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts().back(), "Complete reading the data from transceiver.");
    }
    void clickWrite() {
        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts().back(), "Complete writing optional parameters to the transceiver.");
    }

    // The radio's memory against what it should hold, address by address.
    void expectRadio(const Memory& expected) const {
        for (std::size_t a = 0; a < expected.size(); ++a)
            EXPECT_EQ(int(radio.memory()[a]), int(expected[a])) << "address 0x" << std::hex << a;
    }

    // Chooses the name in the file dialog the button opened, and waits for the editor's poll.
    void confirm(const QString& dialog, const char* name) {
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromLatin1(name));
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return state->File_Open_Req == 0 && state->File_Save_Req == 0; }));
    }

    AltOptionForm* other = nullptr;
};

TEST_P(AltUntouched, ReadLookAroundAndWriteChangesNoByte) {
    const struct {
        const char* name;
        std::function<void(Memory&)> plant;
        // The repairs a write makes: a record frequency the radio sent that cannot be shown
        // goes back as the side's default, the one the window showed.
        std::function<void(Memory&)> repaired;
    } radios[] = {
        {"bytes a radio may hold", plantRadio, [](Memory&) {}},
        {"a channel count of 0xFF",
         [](Memory& m) {
             plantRadio(m);
             put(m, Options + 46, {0xFF});
         },
         [](Memory&) {}},
        {"an erased block",
         [](Memory& m) { std::fill(m.begin() + Options, m.begin() + 0x0F60, 0xFF); },
         [](Memory& m) {
             put(m, Vfo_A + 8, {1, 3, 6, 0, 2, 5, 0, 0}); // 136.02500
             put(m, Vfo_B + 8, {1, 7, 4, 6, 2, 5, 0, 0}); // 174.62500
         }},
    };
    for (const auto& r : radios) {
        SCOPED_TRACE(r.name);
        r.plant(radio.memory());
        Memory expected = radio.memory();
        r.repaired(expected);
        clickRead();
        visitEverything();
        clickWrite();
        expectRadio(expected);
    }
    EXPECT_EQ(panel(2), "Connect well with radio.");
}

TEST_P(AltUntouched, OpenLookAroundAndSaveKeepsEveryValue) {
    // A hand-made file: the radio's bytes above in its option rows and records, the rows no
    // control shows not 0, and a record frequency with a byte that is no digit.
    Memory m = radio.memory();
    plantRadio(m);
    std::vector<int> values(192);
    for (int i = 0; i < 64; ++i) {
        values[static_cast<std::size_t>(i)] = m[static_cast<std::size_t>(Options + i)];
        values[static_cast<std::size_t>(96 + i)] = m[static_cast<std::size_t>(Vfo_A + i)];
    }
    for (int i = 0; i < 32; ++i) {
        values[static_cast<std::size_t>(64 + i)] = 0x40 + i;  // rows 4 and 5
        values[static_cast<std::size_t>(160 + i)] = 0xE0 + i; // rows 10 and 11
    }
    values[128 + 11] = 0xFF; // VFO B: 1,5,0,0xFF,...
    {
        std::ofstream out((dir.path() + "/hand.dat").toStdString(), std::ios::binary);
        for (std::size_t i = 0; i < values.size(); ++i)
            out << ' ' << values[i] << ' ' << (i % 16 == 15 ? "\r\n" : "");
    }

    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    confirm(forms::Form_open_menu, "hand.dat");
    ASSERT_EQ(promptTexts().back(), "Succeed fold the optional parameters from file.");
    visitEverything();
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    confirm(forms::Form_save_menu, "saved.dat");
    ASSERT_EQ(promptTexts().back(), "Complete storing optional parameters.");

    std::ifstream in((dir.path() + "/saved.dat").toStdString(), std::ios::binary);
    std::vector<int> saved;
    for (int v; in >> v;)
        saved.push_back(v);
    EXPECT_EQ(saved, values);
}

// One control changed as the user changes it: the write carries that field, worked out by hand,
// and every other byte as the radio sent it.
TEST_P(AltUntouched, OneChangedControlWritesItsFieldOnly) {
    const struct {
        const char* name;
        std::function<void(AltOptionForm*)> change;
        int address;
        std::vector<int> bytes;
    } cases[] = {
        // The time-out byte 200 lies beyond the list and shows as its last item, 600 s (item
        // 39): picking it is the user's choice.
        {"the time-out's shown item picked",
         [](AltOptionForm* f) { ASSERT_TRUE(pickTheShownItem(f->Combo_tot)); },
         Options + 6,
         {39}},
        {"the time-out list opened and left with Escape",
         [](AltOptionForm* f) { ASSERT_TRUE(openAndEscape(f->Combo_tot)); },
         Options + 6,
         {200}},
        // Byte 42 was 0xA4; the alarm sound is its bit 0x08.
        {"the alarm sound ticked",
         [](AltOptionForm* f) {
             QCheckBox* box = f->Check_Alarm_Sound;
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
         },
         Options + 42,
         {0xAC}},
        // The receive limits could not be read: the transmit limit is held to its own order.
        {"a lower transmit limit typed",
         [](AltOptionForm* f) {
             QTest::mouseClick(f->Text_pvfo_t0, Qt::LeftButton);
             f->Text_pvfo_t0->selectAll();
             QTest::keyClicks(f->Text_pvfo_t0, "150");
             QTest::keyClick(f->Text_pvfo_t0, Qt::Key_Tab);
         },
         Options + 57,
         {0x01, 0x50}},
        // VFO A byte 28 was 0xFF, shown as "-" and code 15; "+" is the item above "-".
        {"a shift direction picked with the arrow key",
         [](AltOptionForm* f) {
             QTest::mouseClick(f->Combo_sft_d_a, Qt::LeftButton);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
         },
         Vfo_A + 28,
         {0x1F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plantRadio(radio.memory());
        Memory expected = radio.memory();
        for (std::size_t k = 0; k < c.bytes.size(); ++k)
            expected[static_cast<std::size_t>(c.address) + k] =
                static_cast<std::uint8_t>(c.bytes[k]);
        clickRead();
        prompts.clear();
        c.change(w);
        EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();
        clickWrite();
        expectRadio(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditors, AltUntouched,
                         ::testing::Values(Editor{"alt-mod", "frm_Adj_Mod"},
                                           Editor{"alt-tune", "frm_Adj_Tune"}),
                         [](const ::testing::TestParamInfo<Editor>& info) {
                             return std::string(info.param.form);
                         });

} // namespace
} // namespace zepha::test
