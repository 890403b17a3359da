// Either alternative option editor on a real window system (run on Xvfb): what a read or a file
// gave goes back byte for byte when the user only looks, a control the user changes writes its
// own field and nothing else, and what a box or list shows once the user left it is what goes
// out.
#include "alt_window_fixture.h"

#include "link/file_dialog.h"
#include "support/list_clicks.h"

#include <QApplication>
#include <QFile>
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

    // A click on the box as the user clicks it.
    static void click(CheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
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

// Picks an item of the list as the user does: opens it by its arrow, highlights the item, Return.
void pickItem(ComboBox* list, int item) {
    ASSERT_TRUE(openByItsArrow(list));
    list->view()->setCurrentIndex(list->model()->index(item, list->modelColumn()));
    QTest::keyClick(list->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
}

// Types into the list's text part and leaves it with Tab.
void typeIntoList(ComboBox* list, const char* keys) {
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(list->lineEdit()->hasFocus()) << list->objectName().toStdString();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), keys);
    QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
}

// A box or list left with what the user typed shows what its field stored, and that goes out:
// the store's reading of the text, never the text itself.
TEST_P(AltUntouched, WhatABoxOrListShowsOnceLeftIsWhatGoesOut) {
    const struct {
        const char* name;
        std::function<void(AltUntouched&)> edit;
        std::function<QWidget*(AltOptionForm*)> control;
        const char* shown;
        int address;
        std::vector<int> bytes;
    } cases[] = {
        // The number the text begins with, with its exponent: 100.
        {"a channel count with an exponent",
         [](AltUntouched& t) { t.typeInto(t.w->Text_chann_total, "1e2"); },
         [](AltOptionForm* f) { return f->Text_chann_total; },
         "100",
         Options + 46,
         {100}},
        // Made whole, half to even.
        {"a channel count of two and a half",
         [](AltUntouched& t) { t.typeInto(t.w->Text_chann_total, "2.5"); },
         [](AltOptionForm* f) { return f->Text_chann_total; },
         "2",
         Options + 46,
         {2}},
        // The receive range could not be read: the lower transmit limit is held to the upper
        // one (170) only, and 12 MHz is 0, 1, 2.
        {"a lower transmit limit with a letter",
         [](AltUntouched& t) { t.typeInto(t.w->Text_pvfo_t0, "12x"); },
         [](AltOptionForm* f) { return f->Text_pvfo_t0; },
         "012",
         Options + 57,
         {0x00, 0x12}},
        // Blanks round six digits are no part of the password.
        {"a password with blanks round it",
         [](AltUntouched& t) { t.typeInto(t.w->Text_menu_pwd, " 987654 "); },
         [](AltOptionForm* f) { return f->Text_menu_pwd; },
         "987654",
         Options + 47,
         {9, 8, 7, 6, 5, 4}},
        // Frequency digits on the 250 Hz raster.
        {"a frequency between two steps",
         [](AltUntouched& t) { t.typeInto(t.w->Text_Freq_b, "150.0124"); },
         [](AltOptionForm* f) { return f->Text_Freq_b; },
         "150.01225",
         Vfo_B + 8,
         {1, 5, 0, 0, 1, 2, 2, 5}},
        // The lists without a guard keep typed text while the user types; left, they show the
        // first item, which is what their byte takes.
        {"the ring time typed",
         [](AltUntouched& t) { typeIntoList(t.w->Combo_ring, "12"); },
         [](AltOptionForm* f) { return f->Combo_ring; },
         "OFF",
         Options + 33,
         {0}},
        {"side A's channel display typed",
         [](AltUntouched& t) { typeIntoList(t.w->Combo_MDF_A, "Name"); },
         [](AltOptionForm* f) { return f->Combo_MDF_A; },
         "Channel",
         Options + 23,
         {0}},
        {"the side tone typed",
         [](AltUntouched& t) { typeIntoList(t.w->Combo_dtmfst, "x"); },
         [](AltOptionForm* f) { return f->Combo_dtmfst; },
         "OFF All",
         Options + 18,
         {0}},
        {"the scan resume typed",
         [](AltUntouched& t) { typeIntoList(t.w->Combo_sc_rev, "S"); },
         [](AltOptionForm* f) { return f->Combo_sc_rev; },
         "TO",
         Options + 20,
         {0}},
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
        c.edit(*this);
        EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();
        QWidget* control = c.control(w);
        const QString shown = qobject_cast<TextBox*>(control) != nullptr
                                  ? qobject_cast<TextBox*>(control)->Text()
                                  : qobject_cast<ComboBox*>(control)->Text();
        EXPECT_EQ(shown.trimmed(), c.shown);
        clickWrite();
        expectRadio(expected);
    }
}

// A value whose check refuses it and keeps it as typed is not stored: nothing goes out while it
// stands (a press of Write, or a save the user asked for before, says why as the focus leaves
// it), and once the user mends it, what he typed does.
TEST_P(AltUntouched, ARefusedValueKeptAsTypedSendsNothingUntilItIsMended) {
    const struct {
        const char* name;
        TextBox* AltOptionForm::*box;
        const char* typed;
        const char* message;
        const char* mended;
        int address;
        std::vector<int> bytes;
    } cases[] = {
        // A blank is no digit.
        {"a password with a blank inside",
         &AltOptionForm::Text_menu_pwd,
         "12 456",
         "  Available Password from 000000 to 999999 ",
         "124456",
         Options + 47,
         {1, 2, 4, 4, 5, 6}},
        {"a password of five digits",
         &AltOptionForm::Text_menu_pwd,
         "12345",
         "Password length is 6 digit.",
         "123450",
         Options + 47,
         {1, 2, 3, 4, 5, 0}},
        // Below the lower receive limit, 136.
        {"a lower transmit limit below the receive range",
         &AltOptionForm::Text_pvfo_t0,
         "12x",
         "Transmit frequency of lower limit can't less than receive frequency of lower limit's.",
         "150",
         Options + 57,
         {0x01, 0x50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plantRadio(radio.memory());
        // Receive limits 136 and 174, transmit limits 140 and 170.
        put(radio.memory(), Options + 53, {0x01, 0x36, 0x01, 0x74});
        const Memory planted = radio.memory();
        clickRead();
        // A save the user asked for before: its dialog waits while he goes back to the editor.
        QTest::mouseClick(w->Command_save, Qt::LeftButton);
        auto* dialog = main->host().form<FileDialog>(forms::Form_save_menu);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitActive(*dialog));
        ASSERT_TRUE(showActive(*main));
        w->Show();
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
        TextBox* box = w->*c.box;
        typeInto(box, c.typed);
        EXPECT_EQ(promptTexts(), std::vector<QString>{c.message});
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_EQ(QApplication::focusWidget(), box);

        prompts.clear();
        QTest::mouseClick(w->Command_Write, Qt::LeftButton);
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(promptTexts(), std::vector<QString>{c.message});
        // The dialog answered: going to it says why again, and so does the save when it is
        // served, which saves nothing and says so.
        prompts.clear();
        ASSERT_TRUE(showActive(*dialog));
        confirm(forms::Form_save_menu, "refused.dat");
        EXPECT_EQ(promptTexts(),
                  (std::vector<QString>{c.message, c.message,
                                        "The edit being made was not taken; nothing was saved: " +
                                            dir.path() + "/refused.dat"}));
        EXPECT_FALSE(QFile::exists(dir.path() + "/refused.dat"));
        expectRadio(planted);
        ASSERT_TRUE(showActive(*main));
        EXPECT_EQ(main->host().activeForm(), w);
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_EQ(QApplication::focusWidget(), box);

        prompts.clear();
        typeInto(box, c.mended);
        EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();
        clickWrite();
        Memory expected = planted;
        for (std::size_t k = 0; k < c.bytes.size(); ++k)
            expected[static_cast<std::size_t>(c.address) + k] =
                static_cast<std::uint8_t>(c.bytes[k]);
        expectRadio(expected);
    }
}

// A rule that changes other controls stores each of them with the one the user changed: the
// bytes worked out by hand, every other byte as the radio sent it.
TEST_P(AltUntouched, ARuleStoresEveryControlItChanges) {
    const struct {
        const char* name;
        std::function<void(Memory&)> plant;
        std::function<void(AltUntouched&)> edit;
        const char* message;
        std::vector<std::pair<int, std::vector<int>>> bytes;
    } cases[] = {
        // Byte 42 0x84 (band B and bit 0x04), dual watch on: synchronous display is bit 0x20.
        {"synchronous display turns dual watch off",
         [](Memory& m) {
             put(m, Options, {1});
             put(m, Options + 42, {0x84});
         },
         [](AltUntouched& t) { t.click(t.w->Check_chann_syn); },
         nullptr,
         {{Options, {0}}, {Options + 42, {0xA4}}}},
        // The scramblers are the low nibbles of record byte 30: side A 0x53 (step 5,
        // scrambler 3), side B 0x38 (step 3, scrambler 8).
        {"the compander turns both scramblers off",
         [](Memory& m) {
             put(m, Options + 34, {0});
             put(m, Vfo_A + 30, {0x53});
         },
         [](AltUntouched& t) { t.click(t.w->Check_comp); },
         nullptr,
         {{Options + 34, {1}}, {Vfo_A + 30, {0x50}}, {Vfo_B + 30, {0x30}}}},
        {"a scrambler turns the compander off",
         [](Memory& m) { put(m, Options + 34, {1}); },
         [](AltUntouched& t) { pickItem(t.w->Combo_scr_b, 2); },
         nullptr,
         {{Options + 34, {0}}, {Vfo_B + 30, {0x32}}}},
        // Receive 136 to 174, transmit 140 to 150: a lower receive limit of 160 pulls both
        // transmit limits up to it.
        {"the transmit limits pulled inside the receive limits",
         [](Memory& m) {
             put(m, Options + 53, {0x01, 0x36, 0x01, 0x74, 0x01, 0x40, 0x01, 0x50});
         },
         [](AltUntouched& t) { t.typeInto(t.w->Text_pvfo_d0, "160"); },
         nullptr,
         {{Options + 53, {0x01, 0x60, 0x01, 0x74, 0x01, 0x60, 0x01, 0x60}}}},
        // A refused receive limit puts the range back (136 and 174) and brings the transmit
        // limits (140 and 170) inside it: they are left alone.
        {"a refused receive limit puts the range back",
         [](Memory&) {},
         [](AltUntouched& t) { t.typeInto(t.w->Text_pvfo_d1, "180"); },
         "Receive frequency of upper limit can't more than the highest of work frequency. ",
         {{Options + 53, {0x01, 0x36, 0x01, 0x74}}}},
        // Emptied while typed: 128 is put back, and goes out.
        {"a channel count put back",
         [](Memory& m) { put(m, Options + 46, {64}); },
         [](AltUntouched& t) { t.typeInto(t.w->Text_chann_total, ""); },
         "Channel select from 1 to 128 .",
         {{Options + 46, {128}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plantRadio(radio.memory());
        c.plant(radio.memory());
        Memory expected = radio.memory();
        for (const auto& [address, bytes] : c.bytes)
            for (std::size_t k = 0; k < bytes.size(); ++k)
                expected[static_cast<std::size_t>(address) + k] =
                    static_cast<std::uint8_t>(bytes[k]);
        clickRead();
        prompts.clear();
        c.edit(*this);
        if (c.message == nullptr)
            EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();
        else
            EXPECT_EQ(promptTexts(), std::vector<QString>{c.message});
        prompts.clear();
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
