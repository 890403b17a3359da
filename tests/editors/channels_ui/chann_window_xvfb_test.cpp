// The channel editor with a real window system (run on Xvfb): keyboard focus follows the
// editors, and activation comes from the windows themselves. There is no window manager, so
// the tests activate windows where one would.
#include "chann_window_fixture.h"
#include "support/untouched.h"

#include "emulator/sample_memory.h"

#include <QApplication>

#include <functional>

namespace zepha::test {
namespace {

class ChannWindowSystem : public ChannWindowTest {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        putRecord(0, Vhf_Channel);
        putName(0, "CALL");
        reopen();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Types where the keyboard focus is, as the user does.
    static void typeHere(const QString& keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, keys);
    }
    static void enterHere() {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

TEST_F(ChannWindowSystem, KeyboardFollowsTheEditorsAlongARow) {
    click(3, 2); // channel 2, empty
    EXPECT_EQ(QApplication::focusWidget(), text);
    typeHere("435.5");
    enterHere();
    typeHere("0440");
    enterHere();
    // On through the tone lists: typed text only where a tone is typed.
    EXPECT_EQ(QApplication::focusWidget(), combo);
    typeHere("d023n");
    enterHere();
    typeHere("67");
    enterHere();
    typeHere("X");
    EXPECT_EQ(combo->Text(), "HIGH") << "the power list takes no typing";
    EXPECT_EQ(QApplication::focusWidget(), combo);
    for (int col = 6; col < 12; ++col)
        enterHere();
    EXPECT_EQ(QApplication::focusWidget(), text);
    typeHere("rpt");
    click(6, 0);

    // A row without band takes VHF limits: 435.5 and 0440 are out of range.
    EXPECT_EQ(record(2), (Record{0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x13, 0x01, 0x00, 0x9E,
                                 0x02, 0x00, 0x00, 0x00, 0x44}));
    EXPECT_EQ(nameRow(2), nameBytes("RPT"));
    EXPECT_EQ(promptTexts(), (std::vector<QString>{"Over the range of receive frequency .",
                                                   "Over the range of transmit frequency ."}));
}

TEST_F(ChannWindowSystem, UhfRowAlongTheKeyboard) {
    click(3, 1);
    choose("UHF");
    enterHere(); // nothing in the band list
    click(3, 2);
    typeHere("435.5");
    enterHere();
    typeHere("0440");
    enterHere();
    click(3, 12);
    typeHere("rpt");
    click(6, 0);

    EXPECT_EQ(record(2), (Record{0x00, 0x00, 0x55, 0x43, 0x00, 0x00, 0x00, 0x44, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0x10, 0x00, 0x00, 0x44}));
    EXPECT_EQ(nameRow(2), nameBytes("RPT"));
    EXPECT_EQ(promptTexts(), std::vector<QString>{});
}

TEST_F(ChannWindowSystem, ADialogWindowTakingActivationCommitsTheOpenEditor) {
    click(1, 12);
    typeHere("NEW");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    ASSERT_EQ(main->host().activeForm(), dialog);
    EXPECT_EQ(nameRow(0), nameBytes("NEW"));

    ASSERT_TRUE(main->host().Unload(forms::Form_type));
    ASSERT_TRUE(showActive(*main));
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(grid->TextMatrix(1, 12), "NEW");
    EXPECT_FALSE(text->isVisible());
}

TEST_F(ChannWindowSystem, ClickIntoTheInactiveEditorActivatesItThenOpensTheCell) {
    main->Prog_read_Click();
    ASSERT_NE(main->host().activeForm(), w);
    putRecord(1, Uhf_Channel); // as a read would have done meanwhile
    const MemImage before = state->Mem_Image;

    click(2, 2);

    EXPECT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(grid->TextMatrix(2, 2), "435.00000") << "decoded on activation";
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(text->Text(), "435.00000");
    EXPECT_EQ(state->Mem_Image, before);
}

// Read, look at every channel, go to another window and back, write: the radio holds what it
// held, but for an empty channel's name and the current channels of a radio without any.
TEST_F(ChannWindowSystem, UntouchedChannelsGoBackAsTheyCame) {
    const struct {
        const char* name;
        void (*plant)(emulator::Memory&);
        std::vector<std::pair<int, int>> repaired; // address, byte
    } cases[] = {
        {"odd channels", plantOddChannels, {}},
        // No channel left: both sides on channel 0, and the radio in frequency mode.
        {"erased", eraseChannels, {{0x0E76, 0}, {0x0E77, 0}, {0x0E4C, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        radio.memory() = emulator::sampleMemory();
        c.plant(radio.memory());
        const emulator::Memory before = radio.memory();
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        click(1, 0);
        ASSERT_EQ(main->host().activeForm(), w);
        visitGrid(Odd_Rows);

        // Another window, with an editor open over a name the grid cannot show as it is; back.
        click(9, 12);
        ASSERT_TRUE(text->isVisible());
        main->findChild<QAction*>("Dtmf_edit")->trigger();
        ASSERT_NE(main->host().activeForm(), w);
        click(9, 12);
        ASSERT_EQ(main->host().activeForm(), w);
        visitGrid(Odd_Rows);

        ASSERT_TRUE(wholeRadio(*main, clock, true));
        emulator::Memory want = untouchedAfterWrite(before);
        for (auto [address, byte] : c.repaired)
            want[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(byte);
        EXPECT_TRUE(sameRadio(radio.memory(), want));
        EXPECT_EQ(promptTexts(),
                  (std::vector<QString>{"Complete reading the data from transceiver.",
                                        "Complete writing parameters to the transceiver."}));
        prompts.clear();
    }
}

// Read, shown and written back: the channel editor shows an empty channel empty but stores
// nothing, so the image keeps its leftovers as the radio gave them; the write sends it empty, its
// name too.
TEST_F(ChannWindowSystem, AnEmptyChannelKeepsItsLeftoversUntilItGoesOutEmpty) {
    plantOddChannels(radio.memory());
    const emulator::Memory before = radio.memory();

    ASSERT_TRUE(wholeRadio(*main, clock, false));
    click(1, 0);
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(cells(11), std::vector<QString>(12)) << "channel 10 shows empty";
    EXPECT_EQ(nameRow(10), nameBytes("GHOST")) << "and keeps its bytes";

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    EXPECT_TRUE(sameRadio(radio.memory(), untouchedAfterWrite(before)));
    EXPECT_EQ(record(10), nameBytes("")) << "emptied as it went out";
    EXPECT_EQ(nameRow(10), nameBytes(""));
}

// A channel typed into an empty record that still holds a deleted channel's bytes and name is a
// new channel: no transmit frequency, no tone and no name of the deleted one, on the screen and
// in the radio after the write.
TEST_F(ChannWindowSystem, ANewChannelWhereOneWasDeletedStartsEmpty) {
    constexpr int Record_12 = 0x00C0;
    constexpr int Name_12 = 0x10C0;
    const std::pair<const char*, std::function<void()>> commits[] = {
        {"leaving the cell", [this] { click(2, 0); }},
        {"Enter", [] { enterHere(); }},
    };
    for (const auto& [how, commit] : commits) {
        SCOPED_TRACE(how);
        radio.memory() = emulator::sampleMemory();
        const std::vector<int> leftovers = {0xFF, 0x12, 0x34, 0x56, 0x00, 0x00, 0x50, 0x14,
                                            0x9E, 0x02, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x44};
        putRadio(Record_12, leftovers);
        putRadio(Name_12, {'G', 'H', 'O', 'S', 'T', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF});
        const emulator::Memory before = radio.memory();
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        click(1, 0);
        ASSERT_EQ(main->host().activeForm(), w);
        // Read as the radio holds it: the leftovers stay in the image.
        EXPECT_EQ(record(12), (Record{0xFF, 0x12, 0x34, 0x56, 0x00, 0x00, 0x50, 0x14, 0x9E, 0x02,
                                      0xFF, 0xFF, 0x01, 0x00, 0x00, 0x44}));
        EXPECT_EQ(nameRow(12), nameBytes("GHOST"));
        EXPECT_EQ(cells(13), std::vector<QString>(12));

        click(13, 2);
        typeHere("150");
        commit();

        EXPECT_EQ(cells(13), (std::vector<QString>{"VHF", "150.00000", "", "OFF", "", "HIGH", "W",
                                                   "OFF", "OFF", "ON", "1", ""}));
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Complete reading the data from transceiver."});
        prompts.clear();

        ASSERT_TRUE(wholeRadio(*main, clock, true));
        // 150 MHz is 1 5 0 0 0 0 0 0 in 10 Hz units, least significant byte first; then no
        // transmit frequency, both tones off, VHF with code 1, the reserved byte 0, HIGH, and
        // wide with scan add.
        emulator::Memory want = untouchedAfterWrite(before);
        const std::uint8_t fresh[16] = {0x00, 0x00, 0x00, 0x15, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x44};
        std::copy(std::begin(fresh), std::end(fresh), want.begin() + Record_12);
        // No name: the row goes out as the short frame, which writes 0xFF into its first byte
        // only, and a name whose first byte is 0xFF is none.
        want[Name_12] = 0xFF;
        EXPECT_TRUE(sameRadio(radio.memory(), want));
        EXPECT_EQ(std::vector<int>(radio.memory().begin() + Record_12,
                                   radio.memory().begin() + Record_12 + 16),
                  std::vector<int>(std::begin(fresh), std::end(fresh)));
        EXPECT_EQ(radio.memory()[Name_12], 0xFF);
        prompts.clear();
    }
}

// A show depends on the data alone: a band nibble that names no band shows an empty band cell,
// also where the cell showed a band of the data before.
TEST_F(ChannWindowSystem, AnUnknownBandShowsEmptyAfterAKnownOne) {
    radio.memory() = emulator::sampleMemory();
    putRadio(0x0000, std::vector<int>(Uhf_Channel.begin(), Uhf_Channel.end()));
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    click(1, 0);
    ASSERT_EQ(cells(1)[0], "UHF");

    Record unknown = Uhf_Channel;
    unknown[12] = 0x2E; // band nibble 2, code 15
    putRadio(0x0000, std::vector<int>(unknown.begin(), unknown.end()));
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    click(1, 0);
    EXPECT_EQ(cells(1), (std::vector<QString>{"", "435.00000", "", "OFF", "", "HIGH", "W", "OFF",
                                              "OFF", "ON", "15", "CALL"}));
    EXPECT_EQ(record(0), unknown);
}

// What the user types into one cell changes that cell's field, as it is encoded, and nothing
// else.
TEST_F(ChannWindowSystem, ATypedCellChangesItsFieldOnly) {
    plantOddChannels(radio.memory());
    emulator::Memory want = radio.memory();
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    click(1, 0);
    ASSERT_EQ(main->host().activeForm(), w);
    const struct {
        int row, col;
        const char* typed;
        int address; // of the field's first byte
        std::vector<int> bytes;
    } cases[] = {
        // 146.52 MHz: digits 1 4 6 5 2 0 0 0 in 10 Hz, two a byte, least significant first.
        {9, 2, "146.52", 0x0080, {0x00, 0x20, 0x65, 0x14}},
        // DCS D023N is code 1, high byte 0.
        {9, 4, "d023n", 0x0088, {0x01, 0x00}},
        // A, B, 1 as ASCII, 0xFF to the sixth byte; the bytes after it stay.
        {9, 12, "ab1", 0x1080, {0x41, 0x42, 0x31, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const MemImage shown = state->Mem_Image;
        click(c.row, c.col);
        typeHere(c.typed);
        click(1, 0);
        for (std::size_t i = 0; i < c.bytes.size(); ++i)
            want[c.address + i] = static_cast<std::uint8_t>(c.bytes[i]);
        for (int r = 0; r < MemImage::rows; ++r)
            for (int col = 0; col < 16; ++col) {
                const int a = 16 * r + col;
                const bool field =
                    a >= c.address && a < c.address + static_cast<int>(c.bytes.size());
                ASSERT_EQ(state->Mem_Image(r, col), field ? want[a] : shown(r, col))
                    << r << "," << col;
            }
    }
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});

    ASSERT_TRUE(wholeRadio(*main, clock, true));
    EXPECT_TRUE(sameRadio(radio.memory(), untouchedAfterWrite(want)));
}

} // namespace
} // namespace zepha::test
