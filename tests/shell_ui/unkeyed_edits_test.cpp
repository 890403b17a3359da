// What reaches a box without the keyboard, as a user's desktop delivers it: a drop from another
// program (a separate X client) onto a box that does not have the keyboard, and pastes from the
// X selections that another program holds (a middle click, Shift+Insert, the right-click menu's
// Paste). Nothing is sent or saved that the window does not show, and a check that refuses says
// so before anything goes. Real X input and message boxes, on Xvfb with a window manager.
#include "support/focus_window_fixture.h"

#include "app/named_openers.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "editors/two_tone/frm_2tone.h"
#include "emulator/sample_memory.h"
#include "support/file_text.h"
#include "support/text_menus.h"
#include "support/untouched.h"
#include "support/x_peer.h"

#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace zepha::test {
namespace {

// Where the values start in the radio (and in the data file, whose values are the image's): the
// mode-change password, option bytes 47 to 52; the DTMF own ID code, row 202 bytes 10 to 14;
// DTMF encode group 2, row 177.
constexpr int Pwd_Address = 0x0E20 + 47;
constexpr int Own_Id_Address = 202 * 16 + 10;
constexpr int Group2_Address = 177 * 16;

class UnkeyedEdits : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.memory() = emulator::sampleMemory();
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        deleteClosedWindows();
        ASSERT_TRUE(waitActive(*main));
        boxes.shown.clear();
    }

    frm_option* options() const { return main->host().form<frm_option>(forms::frm_option); }
    frm_dtmf* dtmf() const { return main->host().form<frm_dtmf>(forms::frm_dtmf); }
    Form* active() const { return main->host().activeForm(); }

    Form* openEditor(const char* entry, const QString& name) {
        main->findChild<QAction*>(entry)->trigger();
        Form* w = main->host().form(name);
        if (w == nullptr || !QTest::qWaitFor([&] { return active() == w; }))
            return nullptr;
        return w;
    }

    // Another program's text dropped at the right end of the box, past its text.
    static bool dropAtEnd(QWidget* box, const QString& text) {
        return xDrop(box->mapToGlobal(QPoint(box->width() - 4, box->height() / 2)), text);
    }

    static void shiftInsert() {
        QWidget* focus = keyboardTarget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
    }

    // The values of a data file saved by File > Save into the test's folder.
    std::vector<int> saved() {
        chooseFile("File_save", forms::Form_save_chann, dir.path(), "saved.dat");
        return dataFileValues(readAll(dir.filePath("saved.dat").toStdString()));
    }

    QTemporaryDir dir;
};

// A drop onto a box whose check runs as it is left, while the keyboard is in another box: before
// Program > Write and File > Save, the box's check runs as if the user had left it. A refused
// text stops the action with its message, the window in front with the keyboard in the box, and
// nothing goes; mended there, it goes as shown. An accepted text goes as shown, to the radio and
// to the file.
TEST_F(UnkeyedEdits, ADroppedTextIsCheckedBeforeAnythingIsSentOrSaved) {
    const emulator::Memory before = radio.memory();
    const struct {
        const char* name;
        const char* entry;
        QString form;
        std::function<TextBox*()> keyboardIn;
        std::function<TextBox*()> box;
        const char* dropped;
        const char* shown; // what the box shows after the drop
        QString message;
        const char* mended; // typed over the refused text to mend it
    } refused[] = {
        {"password", "Optional_edit", forms::frm_option,
         [this] { return options()->Text_chann_total; },
         [this] { return options()->Text_menu_pwd; }, "99", "73049299",
         "Password length is 6 digit.", "123456"},
        {"own ID", "Dtmf_edit", forms::frm_dtmf, [this] { return dtmf()->Text_tx_Encode[0]; },
         [this] { return dtmf()->Text_Ani; }, "X9", "10101X9", "Group Digits Max 5 Bits.", "123"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        Form* w = openEditor(c.entry, c.form);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(focusInto(c.keyboardIn()));
        TextBox* box = c.box();
        ASSERT_TRUE(dropAtEnd(box, c.dropped));
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_TRUE(c.keyboardIn()->hasFocus()) << "the drop takes no keyboard";

        // Program > Write, then File > Save: each says why, and nothing goes.
        boxes.shown.clear();
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_W));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        boxes.shown.clear();
        EXPECT_FALSE(main->host().isLoaded(forms::Form_Comm_Write)) << "a write window opened";
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown, std::vector<QString>{c.message});
        EXPECT_FALSE(main->host().isLoaded(forms::Form_save_chann)) << "a save dialog opened";
        EXPECT_EQ(radio.memory(), before);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return active() == w; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));

        // Mended where the keyboard now is.
        box->selectAll();
        typeHere(c.mended);
        keyHere(Qt::Key_Tab);
    }

    // Encode group 2, empty: "#" dropped is a group the check takes, stored as it is shown.
    TextBox* group2 = dtmf()->Text_tx_Encode[1];
    ASSERT_TRUE(focusInto(dtmf()->Text_tx_Encode[0]));
    ASSERT_TRUE(dropAtEnd(group2, "#"));
    EXPECT_EQ(group2->Text(), "#");

    boxes.shown.clear();
    const std::vector<int> file = saved();
    EXPECT_EQ(boxes.shown, std::vector<QString>{"Complete storing  parameter."});
    ASSERT_TRUE(wholeRadio(*main, clock, true));
    deleteClosedWindows();
    emulator::Memory want = untouchedAfterWrite(before);
    const std::pair<int, std::vector<int>> changed[] = {
        {Pwd_Address, {1, 2, 3, 4, 5, 6}},
        {Own_Id_Address, {1, 2, 3, 0xFF, 0xFF}},
        {Group2_Address, {12, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [address, bytes] : changed)
        for (std::size_t i = 0; i < bytes.size(); ++i)
            want[static_cast<std::size_t>(address) + i] = static_cast<std::uint8_t>(bytes[i]);
    EXPECT_TRUE(sameRadio(radio.memory(), want));
    ASSERT_GE(file.size(), std::size_t{0x0F00});
    for (const auto& [address, bytes] : changed)
        EXPECT_EQ(std::vector<int>(file.begin() + address,
                                   file.begin() + address + static_cast<int>(bytes.size())),
                  bytes)
            << "saved at " << address;
}

// The options editor's lists are only chosen from: what another program selected or dragged
// goes into none of them, by a middle click, Shift+Insert, the menu's Paste or a drop, as a typed
// key goes into none; an edit that still reaches the text (Delete) shows the list's item again
// once the list is left. The squelch list takes typing, and shows its level again on leaving.
// Nothing of it is sent: the radio holds what it held.
TEST_F(UnkeyedEdits, AListThatTakesNoTypingTakesNoPasteNorDrop) {
    const emulator::Memory before = radio.memory();
    ASSERT_NE(openEditor("Optional_edit", forms::frm_option), nullptr);
    frm_option* w = options();
    const XSelectionOwner primary(QClipboard::Selection, "60999");
    const XSelectionOwner clipboard(QClipboard::Clipboard, "OFFON");
    ASSERT_TRUE(primary.ready() && clipboard.ready());

    for (ComboBox* list : {w->Combo_tot, w->Combo_vox, w->Combo_step_a, w->Combo_Band_B,
                           w->Combo_AL_Mode, w->Combo_sql}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const bool takesTyping = list == w->Combo_sql;
        QLineEdit* line = list->lineEdit();
        ASSERT_NE(line, nullptr);
        const QString item = list->Text();
        const int index = list->ListIndex();
        const struct {
            const char* how;
            std::function<void()> paste;
            const char* pasted;
        } pastes[] = {
            {"middle click", [&] { QTest::mouseClick(line, Qt::MiddleButton); }, "60999"},
            {"Shift+Insert", [&] { shiftInsert(); }, "OFFON"},
            {"the menu's Paste", [&] { pickFromMenu(*line, "Paste"); }, "OFFON"},
        };
        for (const auto& p : pastes) {
            SCOPED_TRACE(p.how);
            ASSERT_TRUE(focusInto(list));
            line->setCursorPosition(line->text().size());
            p.paste();
            QTest::qWait(50);
            EXPECT_EQ(list->Text(), takesTyping ? item + p.pasted : item);
            keyHere(Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !list->hasFocus(); }));
            EXPECT_EQ(list->Text(), item);
            EXPECT_EQ(list->ListIndex(), index);
        }
        // A drop from another program, onto a list that does not have the keyboard. The
        // squelch list takes it, as typing, which the gate before Program > Write leaves as
        // leaving the list would: its level shows again.
        ASSERT_TRUE(focusInto(w->Text_chann_total));
        EXPECT_EQ(dropAtEnd(line, "60999"), takesTyping);
        EXPECT_EQ(list->Text(), takesTyping ? item + "60999" : item);
        shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_W));
        auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
        ASSERT_NE(writer, nullptr);
        EXPECT_EQ(list->Text(), item);
        QTest::mouseClick(writer->Command_Cancel, Qt::LeftButton);
        deleteClosedWindows();
        ASSERT_TRUE(QTest::qWaitFor([&] { return active() == w; }));

        // Delete, which types nothing, empties the text; leaving the list shows its item again.
        // (An edit of the band list's text chooses VHF instead.)
        if (list == w->Combo_Band_B)
            continue;
        ASSERT_TRUE(focusInto(list));
        line->selectAll();
        keyHere(Qt::Key_Delete);
        EXPECT_EQ(list->Text(), "");
        keyHere(Qt::Key_Tab);
        EXPECT_EQ(list->Text(), item);
        EXPECT_EQ(list->ListIndex(), index);
    }
    EXPECT_EQ(boxes.shown, std::vector<QString>{});

    // A 100 kB text in the selection goes into no list either.
    {
        const XSelectionOwner longText(QClipboard::Clipboard, QString(100'000, QLatin1Char('6')));
        ASSERT_TRUE(longText.ready());
        const QString item = w->Combo_tot->Text();
        ASSERT_TRUE(focusInto(w->Combo_tot));
        shiftInsert();
        QTest::qWait(50);
        EXPECT_EQ(w->Combo_tot->Text(), item);
    }

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    EXPECT_TRUE(sameRadio(radio.memory(), untouchedAfterWrite(before)));
}

// The two-tone editor's encode time lists put back the text the window remembers for them all
// (the focused list's) when their text changes: a drop onto another list than the focused one
// would show the focused list's time there, over bytes that hold another. They take no drop,
// and each shows its own time.
TEST_F(UnkeyedEdits, ADropOntoAnotherTimeListLeavesEachItsOwnTime) {
    openNamed(*main, {QStringLiteral("two-tone")});
    auto* w = main->host().form<frm_2tone>(forms::frm_2tone);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == w; }));
    // Two lists that show different times: the second one's next item picked with the keys.
    ASSERT_TRUE(focusInto(w->Combo_Enc_ys2));
    keyHere(w->Combo_Enc_ys2->ListIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    const QString second = w->Combo_Enc_ys2->Text();
    const int item = w->Combo_Enc_ys2->ListIndex();
    ASSERT_TRUE(focusInto(w->Combo_Enc_ys1));
    ASSERT_NE(w->Combo_Enc_ys1->Text(), second);

    EXPECT_FALSE(dropAtEnd(w->Combo_Enc_ys2->lineEdit(), "1"));
    QTest::qWait(50);
    EXPECT_EQ(w->Combo_Enc_ys2->Text(), second);
    EXPECT_EQ(w->Combo_Enc_ys2->ListIndex(), item);
    EXPECT_TRUE(w->Combo_Enc_ys1->hasFocus());
}

} // namespace
} // namespace zepha::test
