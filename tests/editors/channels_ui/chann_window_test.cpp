#include "chann_window_fixture.h"
#include "support/untouched.h"

#include "emulator/sample_memory.h"
#include "link/file_dialog.h"
#include "link/file_request.h"

#include "link/data_file.h"
#include "link/frames.h"
#include "shell/handshake.h"
#include "support/bound_controls.h"
#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/temp_folder.h"
#include "support/text_fit.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace zepha::test {
namespace {

const Record Empty_Record = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                             0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The record with some bytes replaced: {{byte, value}, ...}.
Record with(Record r, std::initializer_list<std::pair<int, int>> changes) {
    for (const auto& [b, v] : changes)
        r[static_cast<std::size_t>(b)] = v;
    return r;
}

// Channel 0 the VHF channel named CALL, channel 1 the UHF one, the rest empty.
class ChannEditing : public ChannWindowTest {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        prepare();
    }
    // A fresh window on the image above; for each case of a table.
    void prepare() {
        state->Mem_Image = startImage;
        putRecord(0, Vhf_Channel);
        putName(0, "CALL");
        putRecord(1, Uhf_Channel);
        reopen();
        prompts.clear();
    }
};

TEST_F(ChannWindowTest, LoadShowsEveryChannelInTheLanguageOfTheMoment) {
    putRecord(0, Vhf_Channel);
    putName(0, "CALL");
    putRecord(2, Uhf_Channel);
    // An empty record with leftovers: shown empty, name too; its bytes stay until a write.
    putRecord(5, with(Uhf_Channel, {{0, 0xFF}}));
    putName(5, "GHOST");

    const struct {
        bool chinese;
        const char* caption;
        const char* clear;
        std::vector<QString> titles;
    } cases[] = {
        {false,
         "Channel Information",
         "Clear",
         {"Channel", " Band ", "RX Frequency", "TX Frequency", "CTCSS/DCS Dec", "CTCSS/DCS Enc",
          "TX Power", " W/N ", "PTT-ID", "BusyLock", "Scan_Add", "SigCode", "CH-Name"}},
        {true,
         "信道参数编辑",
         "清 除",
         {"信道号", "工作频段", "接收频率(MHZ)", "发射频率(MHZ)", "QT/DQT 解码", "QT/DQT 编码",
          "发射功率", "信道带宽", "PTT-ID", "繁忙锁定", "扫描添加", "信令码", "信 道 名 称"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        if (c.chinese)
            main->Language_chn_Click();
        reopen();
        // A later switch leaves an open window's texts as they are.
        main->Language_eng_Click();

        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(w->Command_Clear->Caption(), c.clear);
        ASSERT_EQ(grid->Cols(), 13);
        std::vector<QString> titles;
        for (int col = 0; col < 13; ++col)
            titles.push_back(grid->TextMatrix(0, col));
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(grid->Rows(), 129);
        for (int r = 1; r <= 128; ++r)
            ASSERT_EQ(grid->TextMatrix(r, 0), QString::number(r - 1));
        EXPECT_EQ(cells(1), (std::vector<QString>{"VHF", "145.00000", "145.60000", "88.5", "D023N",
                                                  "LOW", "N", "BOT", "ON", "OFF", "3", "CALL"}));
        EXPECT_EQ(cells(3), (std::vector<QString>{"UHF", "435.00000", "", "OFF", "", "HIGH", "W",
                                                  "OFF", "OFF", "ON", "1", ""}));
        EXPECT_EQ(cells(6), std::vector<QString>(12));
        EXPECT_EQ(record(5), with(Uhf_Channel, {{0, 0xFF}}));
        EXPECT_EQ(nameRow(5), nameBytes("GHOST"));
        EXPECT_FALSE(text->isVisible());
        EXPECT_FALSE(combo->isVisible());
        EXPECT_FALSE(w->Command_read->isVisible());
        EXPECT_FALSE(w->Command_Write->isVisible());
    }
    EXPECT_EQ(state->Chann_Loaded, -1);
    w->Command_close->click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_chann));
    EXPECT_EQ(state->Chann_Loaded, 0);
}

TEST_F(ChannEditing, ReceiveFrequencyLimitsFollowTheRowsBand) {
    const struct {
        int row; // 1: VHF channel, 2: UHF channel, 3: empty row without band
        const char* typed;
        const char* cell;
        bool outOfRange;
    } cases[] = {
        {1, "130", "130.00000", false},      {1, "180", "180.00000", false},
        {1, "129.99", "130.00000", true},    {1, "180.01", "130.00000", true},
        {3, "130", "130.00000", false},      {3, "180", "180.00000", false},
        {3, "129.99", "130.00000", true},    {3, "180.01", "130.00000", true},
        {2, "400", "400.00000", false},      {2, "520", "520.00000", false},
        {2, "399.99", "400.00000", true},    {2, "520.01", "400.00000", true},
        {2, "145", "400.00000", true},       {1, "abc", "130.00000", true},
        {1, "145.0125", "145.01250", false},
    };
    const std::vector<QString> rangeMessage = {"Over the range of receive frequency ."};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + " typed " + c.typed);
        prepare();
        typeInto(c.row, 2, c.typed);
        click(5, 0); // leaves the cell: commits

        EXPECT_EQ(grid->TextMatrix(c.row, 2), c.cell);
        EXPECT_EQ(promptTexts(), c.outOfRange ? rangeMessage : std::vector<QString>{});
        EXPECT_EQ(grid->TextMatrix(c.row, 1), c.row == 2 ? "UHF" : "VHF");
        EXPECT_FALSE(text->isVisible());
    }
}

TEST_F(ChannEditing, OutOfRangeReceiveFrequencyKeepsAnExistingChannelsSettings) {
    const std::pair<const char*, std::function<void(ChannEditing&)>> commits[] = {
        {"leaving the cell", [](ChannEditing& t) { t.click(4, 0); }},
        {"Enter", [](ChannEditing& t) { t.enter(t.text); }},
    };
    for (const auto& [how, commit] : commits) {
        SCOPED_TRACE(how);
        prepare();
        typeInto(1, 2, "200");
        commit(*this);

        EXPECT_EQ(promptTexts(), std::vector<QString>{"Over the range of receive frequency ."});
        EXPECT_EQ(record(0), with(Vhf_Channel, {{0, 0x00}, {1, 0x00}, {2, 0x00}, {3, 0x13}}));
        EXPECT_EQ(nameRow(0), nameBytes("CALL"));
        EXPECT_EQ(cells(1), (std::vector<QString>{"VHF", "130.00000", "145.60000", "88.5", "D023N",
                                                  "LOW", "N", "BOT", "ON", "OFF", "3", "CALL"}));
    }
}

TEST_F(ChannEditing, NewChannelGetsTheDefaults) {
    const Record fresh = {0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x44};
    const std::vector<QString> shown = {"VHF", "145.00000", "",    "OFF", "",  "HIGH",
                                        "W",   "OFF",       "OFF", "ON",  "1", ""};
    const struct {
        const char* typed;
        bool byEnter;
    } cases[] = {{"145", false}, {"145", true}, {"0145", true}, {"145.00", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.byEnter ? " Enter" : " leave"));
        prepare();
        typeInto(4, 2, c.typed); // channel 3, no band yet
        if (c.byEnter)
            enter(text);
        else
            click(8, 0);

        EXPECT_EQ(record(3), fresh);
        EXPECT_EQ(nameRow(3), Empty_Record);
        EXPECT_EQ(cells(4), shown);
        EXPECT_EQ(promptTexts(), std::vector<QString>{});
        if (c.byEnter) {
            // Enter goes on to the transmit frequency.
            EXPECT_EQ(grid->overlayRow(), 4);
            EXPECT_EQ(grid->overlayCol(), 3);
            EXPECT_TRUE(text->isVisible());
        }
    }
}

TEST_F(ChannEditing, TransmitFrequency) {
    using Tx = std::array<int, 4>;
    using Tone = std::array<int, 2>;
    constexpr Tx No_Tx = {0xFF, 0xFF, 0xFF, 0xFF};
    constexpr Tone Off = {0xFF, 0xFF};
    constexpr Tone D023N = {0x01, 0x00};
    const char* const range = "Over the range of transmit frequency .";
    const char* const noRx = "Please input the receive frequency in advance.";
    const struct {
        const char* name;
        int row; // 1: VHF channel with tone D023N, 2: UHF channel, 3: no channel
        const char* typed;
        bool byEnter;
        Tx tx;     // bytes 4..7 stored
        Tone tone; // bytes 10, 11 stored
        const char* message;
    } cases[] = {
        {"in range", 1, "146.5", false, {0x00, 0x00, 0x65, 0x14}, D023N, nullptr},
        {"leading zero, Enter", 1, "0145", true, {0x00, 0x00, 0x50, 0x14}, D023N, nullptr},
        {"UHF channel, Enter", 2, "445", true, {0x00, 0x00, 0x50, 0x44}, Off, nullptr},
        {"emptied", 1, "", false, No_Tx, Off, nullptr},
        {"out of range, left: the tone goes OFF", 1, "190", false, {0, 0, 0, 0x13}, Off, range},
        {"out of range, Enter: the tone stays", 1, "190", true, {0, 0, 0, 0x13}, D023N, range},
        {"no receive frequency", 3, "145", false, No_Tx, Off, noRx},
        {"no receive frequency, Enter", 3, "145", true, No_Tx, Off, noRx},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        const Record before = record(c.row - 1);
        typeInto(c.row, 3, c.typed);
        if (c.byEnter)
            enter(text);
        else
            click(8, 0);
        EXPECT_EQ(record(c.row - 1), with(before, {{4, c.tx[0]},
                                                   {5, c.tx[1]},
                                                   {6, c.tx[2]},
                                                   {7, c.tx[3]},
                                                   {10, c.tone[0]},
                                                   {11, c.tone[1]}}));
        EXPECT_EQ(promptTexts(),
                  c.message ? std::vector<QString>{c.message} : std::vector<QString>{});
    }
}

// The range messages in the language the user chose (Language menu), the window opened in it.
TEST_F(ChannEditing, RangeMessagesInEitherLanguage) {
    const struct {
        const char* entry;
        const char* rx;
        const char* tx;
        const char* title;
    } cases[] = {
        {"Language_eng", "Over the range of receive frequency .",
         "Over the range of transmit frequency .", "Operate prompt"},
        {"Language_chn", "接收频率超出范围 ！", "发射频率超出范围 ！", "操作提示"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        action(c.entry)->trigger();
        prepare();
        typeInto(1, chann::Col_Rx_Freq, "200");
        click(5, 0);
        typeInto(1, chann::Col_Tx_Freq, "190");
        click(5, 0);
        EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{c.rx, c.title, PromptIcon::Warning},
                                                        {c.tx, c.title, PromptIcon::Warning}}));
    }
}

TEST_F(ChannEditing, EnterMovesOnAndOpensTheNextEditor) {
    const struct {
        const char* name;
        int row, col;
        int toRow, toCol;
        bool list; // the editor that opens there
    } cases[] = {
        {"receive frequency", 1, 2, 1, 3, false},
        {"transmit frequency", 1, 3, 1, 4, true},
        {"power", 1, 6, 1, 7, true},
        {"signalling code", 1, 11, 1, 12, false},
        {"band: stays", 1, 1, 1, 1, true},
        {"empty row: the next row's band", 4, 3, 5, 1, true},
        {"last row: its own band", 128, 3, 128, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        const MemImage before = state->Mem_Image;
        click(c.row, c.col);
        enter(c.col == 2 || c.col == 3 ? static_cast<QWidget*>(text)
                                       : static_cast<QWidget*>(combo));

        EXPECT_EQ(grid->Row(), c.toRow);
        EXPECT_EQ(grid->Col(), c.toCol);
        EXPECT_EQ(grid->overlayRow(), c.toRow);
        EXPECT_EQ(grid->overlayCol(), c.toCol);
        EXPECT_EQ(combo->isVisible(), c.list);
        EXPECT_EQ(text->isVisible(), !c.list);
        EXPECT_EQ(state->Mem_Image, before) << "the texts were the cells' own";
        EXPECT_EQ(promptTexts(), std::vector<QString>{});
    }
}

TEST_F(ChannEditing, BandChangeEmptiesTheChannelAndTheNewBandSetsTheLimits) {
    click(1, 1);
    choose("UHF");
    EXPECT_EQ(record(0), with(Empty_Record, {{12, 0x1F}}));
    EXPECT_EQ(nameRow(0), Empty_Record);
    EXPECT_EQ(record(1), Uhf_Channel) << "the next channel is untouched";
    EXPECT_EQ(cells(1), (std::vector<QString>{"UHF", "", "", "", "", "", "", "", "", "", "", ""}));

    // The new channel takes its band and limits from the band cell.
    typeInto(1, 2, "435");
    click(6, 0);
    EXPECT_EQ(record(0), (Record{0x00, 0x00, 0x50, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0x10, 0x00, 0x00, 0x44}));
    EXPECT_EQ(grid->TextMatrix(1, 1), "UHF");
    EXPECT_EQ(promptTexts(), std::vector<QString>{});
}

// Every channel holding the widest text of each column (the widest item of each list by the
// grid's font, the longest frequency, six of the widest name character): no cell cuts it, in
// either language.
TEST_F(ChannWindowTest, WidestValuesFitTheirColumns) {
    const QFontMetrics fm = grid->fontMetrics();
    auto widest = [&](const std::vector<std::string>& texts) {
        return *std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
            return fm.horizontalAdvance(QString::fromStdString(a)) <
                   fm.horizontalAdvance(QString::fromStdString(b));
        });
    };
    std::vector<std::string> nameChars;
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        nameChars.emplace_back(6, c);
    const std::string name = widest(nameChars);
    for (int r = 1; r <= memmap::Chann_Count; ++r) {
        for (int col : {chann::Col_Rx_Freq, chann::Col_Tx_Freq}) {
            std::string freq = "519.995";
            Chann_Encode_Freq(*state, r, col, freq);
        }
        for (int col = chann::Col_Band; col < chann::Col_Count; ++col) {
            const std::vector<std::string> items = Chann_Col_List(*state, col);
            if (!items.empty()) {
                const auto k = std::find(items.begin(), items.end(), widest(items)) - items.begin();
                Chann_Encode_Choice(*state, r, col, static_cast<int>(k));
            }
        }
        Chann_Encode_Name(*state, r, name);
    }
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        if (chinese)
            main->Language_chn_Click();
        reopen();
        ASSERT_EQ(grid->TextMatrix(1, chann::Col_Name).toStdString(), name);
        EXPECT_EQ(grid->TextMatrix(memmap::Chann_Count, chann::Col_Rx_Freq), "519.99500");
        const std::vector<CutText> cuts = cutTexts(*w);
        EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);

        // The editors over a cell too.
        for (int col :
             {chann::Col_Rx_Freq, chann::Col_Rx_Tone, chann::Col_Ptt_Id, chann::Col_Name}) {
            click(1, col);
            ASSERT_TRUE(text->isVisible() || combo->isVisible()) << col;
            QTest::qWait(50); // a list sizes itself to its items a moment after it is filled
            const std::vector<CutText> open = cutTexts(*w);
            EXPECT_TRUE(open.empty()) << col << ": " << ::testing::PrintToString(open);
        }
    }
}

TEST_F(ChannWindowTest, UnknownBandLeftWithoutAChoiceKeepsTheChannel) {
    putRecord(0, with(Vhf_Channel, {{12, 0x22}}));
    reopen();
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_EQ(grid->TextMatrix(1, 2), "145.00000");
    const std::vector<QString> shown = cells(1);

    click(1, 1);
    QTest::keyClicks(combo, "V"); // refused: the band is only chosen
    click(3, 0);

    EXPECT_EQ(record(0), with(Vhf_Channel, {{12, 0x22}}));
    EXPECT_EQ(cells(1), shown);

    // A choice is the user's: the channel is emptied, all but the band nibble (UHF, 1).
    click(1, 1);
    choose("UHF");
    click(3, 0);
    EXPECT_EQ(record(0), with(Empty_Record, {{12, 0x1F}}));
}

TEST_F(ChannEditing, ToneCells) {
    const struct {
        const char* name;
        int col;
        const char* typed; // nullptr: opened and left without typing
        int lo, hi;        // the tone bytes stored
        const char* cell;
    } cases[] = {
        // The receive cell shows a DCS name with the blanks it keeps, as a read shows it.
        {"DCS typed in small letters", 4, "d023n", 0x01, 0x00, "  D023N   "},
        {"whole frequency", 4, "67", 0x9E, 0x02, "67.0"},
        {"frequency with zeros", 5, "067.00", 0x9E, 0x02, "67.0"},
        {"inverted DCS", 5, "D754I", 0xD2, 0x00, "D754I"},
        // A text that names no tone commits nothing.
        {"no such tone", 4, "67.05", 0x75, 0x03, "88.5"},
        {"no such code", 5, "D999N", 0x01, 0x00, "D023N"},
        {"opened and left", 5, nullptr, 0x01, 0x00, "D023N"},
        {"refused keys", 4, "xyz-\b", 0x75, 0x03, "88.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        click(1, c.col);
        ASSERT_TRUE(combo->isVisible());
        if (c.typed != nullptr)
            QTest::keyClicks(combo, c.typed);
        click(6, 0);
        const int b = c.col == 4 ? 8 : 10;
        EXPECT_EQ(record(0)[b], c.lo);
        EXPECT_EQ(record(0)[b + 1], c.hi);
        EXPECT_EQ(grid->TextMatrix(1, c.col), c.cell);
    }
}

// A tone committed in a cell shows as a read of the same bytes shows it, however the cell's
// editor is committed. D132N is the 23rd normal DCS code: bytes 0x17 0x00, and item 73 of the
// tone name table, whose name the receive cell shows as the table keeps it (two blanks before,
// three after) and the transmit cell without them.
TEST_F(ChannWindowTest, ACommittedToneShowsAsAReadShowsIt) {
    putRadio(2 * 16 + 8, {0x17, 0x00, 0x17, 0x00}); // channel 2, grid row 3: D132N both ways
    const struct {
        int col;
        bool typed; // typed, or picked in the list
        const char* committedBy;
        const char* cell;
    } cases[] = {
        {4, false, "leaving the cell", "  D132N   "}, {4, true, "Enter", "  D132N   "},
        {4, true, "Program > Write", "  D132N   "},   {5, false, "Enter", "D132N"},
        {5, true, "leaving the cell", "D132N"},       {5, false, "Program > Write", "D132N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + (c.typed ? ", typed, " : ", picked, ") +
                     c.committedBy);
        action("Prog_read")->trigger();
        auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        ASSERT_NE(reader, nullptr);
        reader->Command_read->click();
        ASSERT_TRUE(clock.runUntilIdle());
        reader->Command_Cancel->click();
        deleteClosedWindows();
        ASSERT_EQ(main->host().activeForm(), w);
        ASSERT_EQ(grid->TextMatrix(3, c.col), c.cell) << "the read";

        // Channel 0, grid row 1, has no tones.
        click(1, c.col);
        ASSERT_TRUE(combo->isVisible());
        if (c.typed)
            QTest::keyClicks(combo, "d132n");
        else
            choose("D132N");
        const std::string by = c.committedBy;
        if (by == "Enter") {
            enter(combo);
        } else if (by == "leaving the cell") {
            click(6, 0);
        } else {
            action("Prog_write")->trigger();
            ASSERT_TRUE(main->host().isLoaded(forms::Form_Comm_Write));
            main->host().Unload(forms::Form_Comm_Write);
            deleteClosedWindows();
        }
        const int b = c.col == 4 ? 8 : 10;
        EXPECT_EQ((std::pair{record(0)[b], record(0)[b + 1]}), (std::pair{0x17, 0x00}));
        EXPECT_EQ(grid->TextMatrix(1, c.col), c.cell);
        EXPECT_EQ(grid->TextMatrix(1, c.col), grid->TextMatrix(3, c.col));
        click(6, 0);
    }
    EXPECT_EQ(promptTexts(),
              std::vector<QString>(6, "Complete reading the data from transceiver."));
}

TEST_F(ChannWindowTest, OpeningAToneCellKeepsItsBytes) {
    // 0 0 reads OFF, though OFF is written 0xFF 0xFF.
    putRecord(0, with(Vhf_Channel, {{8, 0x00}, {9, 0x00}}));
    // A value no item of the list has shows as its number.
    putRecord(1, with(Vhf_Channel, {{10, 0x34}, {11, 0x90}}));
    reopen();
    EXPECT_EQ(grid->TextMatrix(1, 4), "OFF");
    EXPECT_EQ(grid->TextMatrix(2, 5), "3691.6");
    const MemImage before = state->Mem_Image;

    click(1, 4);
    EXPECT_EQ(combo->Text(), "OFF");
    click(2, 5);
    EXPECT_EQ(combo->Text(), "3691.6");
    EXPECT_EQ(combo->ListIndex(), -1) << "no item stands for it";
    enter(combo);
    click(4, 0);
    EXPECT_EQ(state->Mem_Image, before);
    EXPECT_EQ(grid->TextMatrix(2, 5), "3691.6");

    // Chosen by the user, OFF is stored as OFF is written.
    click(2, 5);
    choose("OFF");
    click(4, 0);
    EXPECT_EQ(record(1), with(Vhf_Channel, {{10, 0xFF}, {11, 0xFF}}));
    EXPECT_EQ(grid->TextMatrix(2, 5), "OFF");
}

TEST_F(ChannEditing, ListCellsTakeOnlyTheirItems) {
    click(1, 6);
    choose("HIGH");
    EXPECT_EQ(record(0)[14], 0x00) << "written at the choice";
    QTest::keyClicks(combo, "Z");
    EXPECT_EQ(combo->Text(), "HIGH") << "typing is refused";
    click(1, 9);
    EXPECT_EQ(grid->TextMatrix(1, 6), "HIGH") << "the cell follows when it is left";
    choose("OFF");
    click(1, 11);
    choose("15");
    click(5, 0);
    EXPECT_EQ(record(0), with(Vhf_Channel, {{14, 0x00}, {15, 0x01}, {12, 0x0E}}));
    EXPECT_EQ(cells(1)[8], "OFF");
    EXPECT_EQ(cells(1)[10], "15");

    // Without a band, no list opens; without a receive frequency, no transmit tone.
    const MemImage before = state->Mem_Image;
    for (int col = 4; col <= 11; ++col) {
        click(5, col);
        EXPECT_FALSE(combo->isVisible()) << "column " << col;
    }
    click(5, 1);
    choose("VHF");
    click(5, 5);
    EXPECT_FALSE(combo->isVisible());
    EXPECT_FALSE(grid->overlayOpen());
    click(5, 0);
    for (int r = 0; r < 600; ++r) {
        for (int c = 0; c < 16 && r != 4; ++c)
            ASSERT_EQ(state->Mem_Image(r, c), before(r, c)) << r << "," << c;
    }
}

// The grid is the window's one bound control: a show fills every cell of every channel row
// (the number column too), and an edit of a cell stores into that channel's bytes only, at the
// offsets of the channel record (image row n) and the name row (image row 256 + n).
TEST_F(ChannEditing, EveryCellIsBoundFilledOnShowAndStoresItsField) {
    const std::vector<QWidget*> bound = w->boundControls();
    EXPECT_TRUE(everyControlBound(*w, bound, {"Text_Edit", "Combo_edit"}));
    ASSERT_EQ(grid->Rows(), state->Chann_Total + 1);
    EXPECT_TRUE(allHoldData(bound));
    // A cell the user changed holds data again once a read or a file is shown.
    typeInto(1, 2, "146");
    click(5, 0);
    w->showData();
    EXPECT_TRUE(allHoldData(bound));

    // Channel 0 (grid row 1): 145.00000 / 145.60000, 88.5 / D023N, VHF code 3, LOW, narrow,
    // BOT, busy lock, no scan; name CALL.
    const Record name = nameBytes("CALL");
    const struct {
        const char* what;
        int col;
        const char* typed;  // into the text box
        const char* chosen; // in the list
        Record record;
        Record name;
    } cases[] = {
        // 146.52 MHz in 10 Hz: digits 1 4 6 5 2 0 0 0, two a byte, least significant first.
        {"receive frequency", 2, "146.52", nullptr,
         with(Vhf_Channel, {{0, 0x00}, {1, 0x20}, {2, 0x65}, {3, 0x14}}), name},
        {"transmit frequency", 3, "144.8", nullptr,
         with(Vhf_Channel, {{4, 0x00}, {5, 0x00}, {6, 0x48}, {7, 0x14}}), name},
        // 67.0 Hz is 670 tenths, 0x029E, low byte first.
        {"receive tone", 4, nullptr, "67.0", with(Vhf_Channel, {{8, 0x9E}, {9, 0x02}}), name},
        {"transmit tone", 5, nullptr, "OFF", with(Vhf_Channel, {{10, 0xFF}, {11, 0xFF}}), name},
        {"power", 6, nullptr, "HIGH", with(Vhf_Channel, {{14, 0x00}}), name},
        {"bandwidth", 7, nullptr, "W", with(Vhf_Channel, {{15, 0x49}}), name},
        {"PTT-ID", 8, nullptr, "EOT", with(Vhf_Channel, {{15, 0x0A}}), name},
        {"busy lock", 9, nullptr, "OFF", with(Vhf_Channel, {{15, 0x01}}), name},
        {"scan add", 10, nullptr, "ON", with(Vhf_Channel, {{15, 0x0D}}), name},
        // Code 7 is nibble 6 below the band's nibble 0.
        {"signalling code", 11, nullptr, "7", with(Vhf_Channel, {{12, 0x06}}), name},
        {"name", 12, "ab1", nullptr, Vhf_Channel, nameBytes("AB1")},
        // Another band empties the channel and its name; the band nibble 1 goes over the
        // emptied signalling nibble.
        {"band", 1, nullptr, "UHF", with(Empty_Record, {{12, 0x1F}}), Empty_Record},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        const MemImage before = state->Mem_Image;
        if (c.typed != nullptr) {
            typeInto(1, c.col, c.typed);
        } else {
            click(1, c.col);
            choose(c.chosen);
        }
        click(5, 0);
        EXPECT_EQ(record(0), c.record);
        EXPECT_EQ(nameRow(0), c.name);
        for (int r = 1; r < MemImage::rows; ++r)
            for (int b = 0; b < MemImage::cols && r != 256; ++b)
                ASSERT_EQ(state->Mem_Image(r, b), before(r, b)) << r << "," << b;
    }
}

// A name keeps what its bytes hold: digits and capitals at their own places, 0xFF at every
// other. The cell shows at once what a fresh window shows of those bytes.
TEST_F(ChannEditing, NameRules) {
    constexpr int F = 0xFF;
    const struct {
        int row;
        const char* typed;
        bool tooLong;
        const char* cell;
        Record stored;
    } cases[] = {
        {1, "a-b c", false, "ABC", {0x41, F, 0x42, F, 0x43, F, F, F, F, F, F, F, F, F, F, F}},
        {1,
         "ab-c1234",
         true,
         "ABC12",
         {0x41, 0x42, F, 0x43, 0x31, 0x32, F, F, F, F, F, F, F, F, F, F}},
        {1, " AB C ", false, "ABC", {0x41, 0x42, F, 0x43, F, F, F, F, F, F, F, F, F, F, F, F}},
        {1, "", false, "", Empty_Record},
        {4, "ABC", false, "", Empty_Record}, // a row without band gets no name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prepare();
        typeInto(c.row, 12, c.typed);
        click(6, 0);
        EXPECT_EQ(grid->TextMatrix(c.row, 12), c.cell);
        EXPECT_EQ(nameRow(c.row - 1), c.stored);
        EXPECT_EQ(promptTexts(),
                  c.tooLong ? std::vector<QString>{"The letter of channel name max 6 bit . "}
                            : std::vector<QString>{});
        if (c.tooLong) {
            EXPECT_EQ(prompts.shown().front().title, "Operate Prompt");
        }
        const std::vector<QString> shown = cells(c.row);
        reopen();
        EXPECT_EQ(cells(c.row), shown) << "a fresh window shows the same";
    }
}

// After each commit the row shows what went into the record, as a fresh window shows it; what
// was typed is not shown in a form of its own.
TEST_F(ChannEditing, ACommittedRowShowsWhatItsRecordHolds) {
    const struct {
        const char* what;
        int col;
        const char* typed;  // into the text box or the list, and the cell left
        const char* chosen; // or an item chosen in the list
        bool byEnter;
        const char* cell;
    } cases[] = {
        // A DCS code in the receive tone cell shows with the blanks around it that its name
        // keeps, as the cells of a read do.
        {"receive tone typed", 4, "d754i", nullptr, false, " D754I   "},
        {"receive tone chosen", 4, nullptr, "D023N", false, "  D023N   "},
        {"transmit tone chosen", 5, nullptr, "D754I", false, "D754I"},
        {"receive tone typed as a frequency", 4, "067.00", nullptr, false, "67.0"},
        {"receive frequency snapped to the raster", 2, "145.0126", nullptr, false, "145.01250"},
        {"transmit frequency with Enter", 3, "0145", nullptr, true, "145.00000"},
        {"power chosen", 6, nullptr, "HIGH", false, "HIGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        if (c.chosen != nullptr) {
            click(1, c.col);
            choose(c.chosen);
        } else if (c.col == 4) {
            click(1, c.col);
            QTest::keyClicks(combo, c.typed);
        } else {
            typeInto(1, c.col, c.typed);
        }
        if (c.byEnter)
            enter(text);
        click(6, 0);
        EXPECT_EQ(grid->TextMatrix(1, c.col), c.cell);
        const std::vector<QString> shown = cells(1);
        reopen();
        EXPECT_EQ(cells(1), shown) << "a fresh window shows the same";
    }
}

// A row whose record holds no channel takes its band and its receive frequency only: a choice
// or a name given there first shows nowhere, goes nowhere, and the new channel starts from its
// defaults in the band chosen.
TEST_F(ChannEditing, ARowWithoutChannelKeepsOnlyItsBand) {
    click(5, 1);
    choose("UHF");
    click(5, 6);
    ASSERT_TRUE(combo->isVisible());
    choose("LOW");
    typeInto(5, 12, "abc");
    click(6, 0);
    // The band choice writes the band nibble into the empty record, nothing else.
    EXPECT_EQ(record(4), with(Empty_Record, {{12, 0x1F}}));
    EXPECT_EQ(nameRow(4), Empty_Record);
    EXPECT_EQ(cells(5), (std::vector<QString>{"UHF", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(promptTexts(), std::vector<QString>{});

    // 435 MHz: digits 4 3 5 0 0 0 0 0 in 10 Hz, two a byte, least significant first; UHF
    // nibble 1, HIGH, wide and scan add.
    typeInto(5, 2, "435");
    click(6, 0);
    EXPECT_EQ(record(4), (Record{0x00, 0x00, 0x50, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0x10, 0x00, 0x00, 0x44}));
    EXPECT_EQ(nameRow(4), Empty_Record);
    EXPECT_EQ(cells(5), (std::vector<QString>{"UHF", "435.00000", "", "OFF", "", "HIGH", "W", "OFF",
                                              "OFF", "ON", "1", ""}));
}

TEST_F(ChannEditing, LeavingCellsWithNoEditorOpenChangesNothing) {
    putRecord(4, with(Vhf_Channel, {{12, 0x25}})); // no band shown
    reopen();
    const MemImage before = state->Mem_Image;
    std::vector<std::vector<QString>> shown;
    for (int r = 1; r <= 6; ++r)
        shown.push_back(cells(r));

    // Keyboard moves over every column of the first rows, and back.
    grid->setRow(1);
    grid->setFocus();
    for (int r = 1; r <= 5; ++r) {
        for (int c = 0; c < 12; ++c)
            QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        for (int c = 0; c < 12; ++c)
            QTest::keyClick(grid, Qt::Key_Left);
    }
    // Moves made by code, and the window's own renumbering when it is activated again.
    for (int c = 1; c <= 12; ++c) {
        grid->setCol(c);
        grid->setRow(5);
        grid->setRow(1);
    }
    main->Prog_read_Click();
    main->host().Unload(forms::Form_Comm_Read);
    ASSERT_EQ(main->host().activeForm(), w);

    EXPECT_EQ(state->Mem_Image, before);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(cells(r), shown[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_EQ(promptTexts(), std::vector<QString>{});
}

TEST_F(ChannEditing, OpenEditorIsCommittedWhenTheWindowIsLeftNeverWhenItComesBack) {
    // Opening Write from the menu carries what is visible in the editor.
    typeInto(1, 2, "146");
    main->Prog_write_Click();
    ASSERT_NE(main->host().activeForm(), w);
    EXPECT_EQ(record(0), with(Vhf_Channel, {{0, 0x00}, {1, 0x00}, {2, 0x60}, {3, 0x14}}));
    EXPECT_FALSE(text->isVisible());
    main->host().Unload(forms::Form_Comm_Write);
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(grid->TextMatrix(1, 2), "146.00000");

    // An editor still open when the window comes back holds text from before whatever changed
    // the image meanwhile: it is dropped, and leaving its cell later writes nothing.
    typeInto(1, 12, "OLD");
    putRecord(0, Uhf_Channel);
    putName(0, "NEW");
    w->Form_Activate();
    click(3, 0);
    EXPECT_EQ(record(0), Uhf_Channel);
    EXPECT_EQ(nameRow(0), nameBytes("NEW"));
    EXPECT_EQ(grid->TextMatrix(1, 12), "NEW");
    EXPECT_FALSE(text->isVisible());
}

TEST_F(ChannWindowTest, ClearCommitsAnOpenEditorThenEmptiesTheChannelsOfTheTotal) {
    for (int n : {0, 19, 20})
        putRecord(n, Vhf_Channel);
    putName(19, "LAST");
    putName(20, "BEYOND");
    state->Chann_Total = 20;
    main->Prog_read_Click(); // the editor is activated again afterwards: 20 channels now
    main->host().Unload(forms::Form_Comm_Read);
    ASSERT_EQ(grid->Rows(), 21);
    EXPECT_EQ(grid->TextMatrix(20, 0), "19");

    typeInto(2, 2, "150");
    w->Command_Clear->click();
    for (int r = 1; r <= 20; ++r)
        ASSERT_EQ(cells(r), std::vector<QString>(12)) << r;
    for (int n = 0; n < 20; ++n) {
        ASSERT_EQ(record(n), Empty_Record) << n;
        ASSERT_EQ(nameRow(n), Empty_Record) << n;
    }
    EXPECT_EQ(record(20), Vhf_Channel);
    EXPECT_EQ(nameRow(20)[0], 'B');
    // The editor open over a cell was committed before the channels were cleared: nothing of it
    // comes back later.
    EXPECT_FALSE(text->isVisible());
    click(5, 0);
    EXPECT_EQ(record(1), Empty_Record);
    EXPECT_EQ(promptTexts(), std::vector<QString>{});
}

// However the rows are shown again, the current cell ends on the last channel's number, and the
// keys go on from there.
TEST_F(ChannWindowTest, AShowEndsOnTheLastChannelsNumber) {
    click(3, 4);
    for (const int total : {20, 128}) {
        SCOPED_TRACE(total);
        state->Chann_Total = static_cast<Int16>(total);
        main->Prog_read_Click(); // the editor is activated again afterwards
        main->host().Unload(forms::Form_Comm_Read);
        ASSERT_EQ(main->host().activeForm(), w);
        QTest::keyClick(grid, Qt::Key_Right);
        EXPECT_EQ(grid->Row(), total);
        EXPECT_EQ(grid->Col(), 1);
        QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Up);
        EXPECT_EQ(grid->Row(), total - 1);
        EXPECT_EQ(grid->Col(), 0);
    }
}

// --- The window's own transfer ---

// The radio's 0x06 and its identification frame, as the editor reads them in one go.
std::vector<std::uint8_t> identReply() {
    return {0x06, 0xAA, 0x01, 0x36, 0x01, 0x74, 0x00, 0x00, 0xDD};
}

TEST_F(ChannWindowTest, OwnTransferSendsNothingAndEndsInTheFailureReport) {
    putRecord(0, Vhf_Channel);
    reopen();
    const MemImage before = state->Mem_Image;
    w->Command_read_Click();
    ASSERT_TRUE(w->busy());
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");

    // Everything that would disturb it is refused while it runs, the retry pause included.
    clock.advance(1200);
    ASSERT_TRUE(w->busy());
    w->Command_Clear->click();
    w->Command_close->click();
    EXPECT_FALSE(main->host().Unload(forms::frm_chann));
    w->Command_Write_Click();
    w->Show_Open_Dialog();
    EXPECT_EQ(promptTexts(), (std::vector<QString>{
                                 "Read-write operating，don't clear operate .,",
                                 "Read-write operating，don't close the window. ,",
                                 "Read-write operating，don't close the window.,",
                                 "Read-write operating with transceiver .",
                                 "Read-write operating with transceiver .",
                             }));
    EXPECT_EQ(state->Mem_Image, before);

    prompts.clear();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Fail connect with transceiver.",
                                                     "Operate prompt", PromptIcon::Warning}}));
    EXPECT_EQ(panel(2), "Communication fault.");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines.back()->sent().empty()) << "the editor has no sender";
    EXPECT_EQ(lines.back()->closedAt().size(), 2u) << "one retry";
    EXPECT_EQ(state->Mem_Image, before);

    w->Command_close->click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_chann));
}

TEST_F(ChannWindowTest, OwnReadTakesChannelAndNameBlocksInTurn) {
    state->Chann_Total = 128;
    reopen();
    // The blocks follow the channel total as the read starts, not as the window opened.
    state->Chann_Total = 10;
    state->Band_A_Low = 136;
    state->Band_A_High = 175;
    // Channel 2 and its name, as the radio would send them; every other byte 0xFF.
    std::array<std::uint8_t, 0x2000> radioBytes{};
    radioBytes.fill(0xFF);
    for (int c = 0; c < 16; ++c)
        radioBytes[std::size_t(2 * 16 + c)] =
            static_cast<std::uint8_t>(Uhf_Channel[std::size_t(c)]);
    for (int c = 0; c < 3; ++c)
        radioBytes[std::size_t(0x1000 + 2 * 16 + c)] = static_cast<std::uint8_t>("RPT"[c]);
    state->Mem_Image(12, 0) = 0x33; // beyond the 10 channels: left alone

    w->Command_read_Click();
    clock.advance(20);
    lines.back()->inject(identReply());
    clock.advance(20);
    for (int i = 0; i < 8; ++i) { // Read_Last 4: four pairs
        const int address = (i % 2 == 0 ? 0x0000 : 0x1000) + (i / 2) * 64;
        std::vector<std::uint8_t> reply = {
            0x06, link::Data_Letter, link::hiByte(std::uint16_t(address)),
            link::loByte(std::uint16_t(address)), link::Block_Length};
        reply.insert(reply.end(), radioBytes.begin() + address, radioBytes.begin() + address + 64);
        lines.back()->inject(reply);
        clock.advance(20);
    }

    EXPECT_FALSE(w->busy());
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete reading data from the transceiver."});
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read Channel Data is Ok ！");
    EXPECT_EQ(panel(2), "Connect well with radio.");
    EXPECT_EQ(record(2), Uhf_Channel);
    EXPECT_EQ(cells(3)[1], "435.00000");
    EXPECT_EQ(cells(3)[11], "RPT");
    EXPECT_EQ(state->Mem_Image(12, 0), 0x33);
    EXPECT_EQ(state->Freq_Low, 136);
    EXPECT_EQ(state->Freq_High, 175);
    EXPECT_TRUE(lines.back()->sent().empty());
}

TEST_F(ChannWindowTest, OwnWriteCompletesWhenEveryRowIsAcknowledged) {
    state->Chann_Total = 3;
    reopen();
    w->Command_Write_Click();
    clock.advance(20);
    lines.back()->inject(identReply());
    clock.advance(1);
    for (int frame = 0; frame < 6; ++frame) {
        clock.advance(20); // the frame has gone out (nowhere)
        lines.back()->inject({Pkt_Ack});
        clock.advance(1);
    }
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete writing the data to transceiver."});
    EXPECT_EQ(w->Label_tr_count->Caption(), "Channel Data Writed ！");
}

TEST_F(ChannWindowTest, OwnTransferWithoutAPortStartsNothing) {
    portPresent = false;
    w->Label_tr_count->setCaption("before");
    w->Command_read_Click();
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{
                  {"Communication port is error, please setting right communication port . ！",
                   "Operate prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(state->Port_Err, -1);
    EXPECT_EQ(w->Label_tr_count->Caption(), "before");
}

// The whole-image file: loaded through File > Open, every channel looked at, another window and
// back, saved through File > Save: the same values, but for the empty channel, whose record and
// name are saved empty.
TEST_F(ChannWindowTest, UntouchedChannelsGoFromFileToFileAsTheyCame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    emulator::Memory image = emulator::sampleMemory();
    plantOddChannels(image);
    writeAll(dir.filePath("radio.dat").toStdString(), dataFileText(image, 481));
    auto chooseFile = [&](const char* entry, const QString& dialog, const char* name) {
        action(entry)->trigger();
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        QTest::keySequence(d->Text1, QKeySequence::SelectAll); // in place of "*.dat"
        QTest::keyClicks(d->Text1, name);
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        deleteClosedWindows();
        ASSERT_FALSE(main->host().isLoaded(dialog));
    };

    chooseFile("File_Open", forms::Form_open_chann, "radio.dat");
    attach();
    EXPECT_EQ(cells(9)[11], "ABC");
    visitGrid(Odd_Rows);
    main->Prog_read_Click();
    main->host().Unload(forms::Form_Comm_Read);
    ASSERT_EQ(main->host().activeForm(), w);
    chooseFile("File_save", forms::Form_save_chann, "saved.dat");

    for (int a : {0x00A0, 0x10A0})
        std::fill_n(image.begin() + a, 16, 0xFF);
    EXPECT_EQ(dataFileValues(readAll(dir.filePath("saved.dat").toStdString())),
              memoryValues(image, 481));
    EXPECT_EQ(promptTexts(), (std::vector<QString>{"Succeed fold the parameter from file.",
                                                   "Complete storing  parameter."}));
}

// --- The window's own file requests ---

// A file dialog that stands in for the real one: OK raises the request for the channel editor
// window, as the real one names the window that opened it, and closes.
class StandInDialog : public Form {
public:
    StandInDialog(FormHost& host, ProgramState& s, const QString& name) : Form(name, host), s_(s) {}
    void ok(const std::string& path, bool load) {
        raiseFileRequest(s_, load ? FileRequest::AdjOpen : FileRequest::AdjSave, path,
                         {forms::frm_chann.toStdString(), host().form(forms::frm_chann)});
        Unload();
    }

private:
    ProgramState& s_;
};

class ChannFiles : public ChannWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : {forms::Form_open_chann, forms::Form_save_chann})
            main->host().registerForm(name, FormKind::Dialog, [this, name](FormHost& h) {
                return std::make_unique<StandInDialog>(h, *state, name);
            });
        prompts.clear();
    }
    StandInDialog* dialog(const QString& name) {
        return dynamic_cast<StandInDialog*>(main->host().form(name));
    }
    // A file of `rows` image rows in which channel 0 is the UHF channel.
    std::string writeImageFile(const char* name, int rows) {
        ProgramState other = *state;
        for (int c = 0; c < 16; ++c)
            other.Mem_Image(0, c) = static_cast<Int16>(Uhf_Channel[std::size_t(c)]);
        for (int r = 1; r < rows; ++r)
            other.Mem_Image(r, 3) = static_cast<Int16>(r % 200);
        const std::string p = path(name);
        EXPECT_FALSE(writeDataFile(p, imageRowsText(other, 0, rows - 1)));
        return p;
    }
};

TEST_F(ChannFiles, LoadServesOnlyTheRequestOfTheDialogThisWindowOpened) {
    const std::string file = writeImageFile("own.dat", 496);
    const MemImage before = state->Mem_Image;

    // Raised by some other window's dialog: left for that window.
    test::raiseForAnother(*state, FileRequest::AdjOpen, file, "frm_Adj_Txp");
    w->Poll_File_Req();
    EXPECT_EQ(state->Adj_Open_Req, True_Flag);
    EXPECT_EQ(state->Mem_Image, before);

    // Its own dialog's choice is served.
    w->Show_Open_Dialog();
    ASSERT_NE(dialog(forms::Form_open_chann), nullptr);
    dialog(forms::Form_open_chann)->ok(file, true);
    deleteClosedWindows();
    w->Poll_File_Req();
    EXPECT_EQ(state->Adj_Open_Req, True_Flag) << "the calibration editor's request still waits";
    EXPECT_EQ(record(0), Uhf_Channel);
    EXPECT_EQ(state->Mem_Image(494, 3), 494 % 200);
    EXPECT_EQ(state->Mem_Image(495, 3), before(495, 3)) << "a load takes 495 rows";
    EXPECT_EQ(cells(1)[1], "435.00000");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the parameter from file."});
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

TEST_F(ChannFiles, RequestWaitsWhileTheTransferRuns) {
    w->Show_Save_Dialog();
    dialog(forms::Form_save_chann)->ok(path("saved.dat"), false);
    deleteClosedWindows();
    w->Command_read_Click();
    w->Poll_File_Req();
    EXPECT_EQ(state->Adj_Save_Req, True_Flag);
    EXPECT_FALSE(QFile::exists(dir.filePath("saved.dat")));

    ASSERT_TRUE(clock.runUntilIdle());
    prompts.clear();
    w->Poll_File_Req();
    EXPECT_EQ(state->Adj_Save_Req, False_Flag);
    EXPECT_TRUE(QFile::exists(dir.filePath("saved.dat")));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing  parameter."});
}

TEST_F(ChannFiles, SaveWritesTheOptionFileLayoutAndLoadsItBack) {
    putRecord(7, Vhf_Channel);
    state->Mem_Image(495, 15) = 7;
    state->File_Name = path("saved.dat");
    w->Save_To_File();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing  parameter."});
    EXPECT_EQ(w->Label_tr_count->Caption(), "");

    std::ifstream in(state->File_Name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string content = all.str();
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 496);
    EXPECT_EQ(content.substr(content.size() - 5), " 7 \r\n") << content.substr(content.size() - 20);

    const MemImage saved = state->Mem_Image;
    putRecord(7, Uhf_Channel);
    w->Load_From_File();
    EXPECT_EQ(state->Mem_Image, saved);
    EXPECT_EQ(cells(8)[1], "145.00000");
}

// The window's own file, the same way.
TEST_F(ChannFiles, UntouchedChannelsGoFromTheOwnFileToItAsTheyCame) {
    emulator::Memory image = emulator::sampleMemory();
    plantOddChannels(image);
    // The last row as the image holds it: a load takes the rows before it.
    for (int c = 0; c < 16; ++c)
        image[static_cast<std::size_t>(495 * 16 + c)] =
            static_cast<std::uint8_t>(state->Mem_Image(495, c));
    writeAll(path("own.dat"), dataFileText(image, 496));
    auto serve = [&](const QString& dialogName, const std::string& file, bool load) {
        if (load)
            w->Show_Open_Dialog();
        else
            w->Show_Save_Dialog();
        ASSERT_NE(dialog(dialogName), nullptr);
        dialog(dialogName)->ok(file, load);
        deleteClosedWindows();
        w->Poll_File_Req();
    };

    serve(forms::Form_open_chann, path("own.dat"), true);
    visitGrid(Odd_Rows);
    main->Prog_read_Click();
    main->host().Unload(forms::Form_Comm_Read);
    ASSERT_EQ(main->host().activeForm(), w);
    serve(forms::Form_save_chann, path("saved.dat"), false);

    for (int a : {0x00A0, 0x10A0})
        std::fill_n(image.begin() + a, 16, 0xFF);
    EXPECT_EQ(dataFileValues(readAll(path("saved.dat"))), memoryValues(image, 496));
    EXPECT_EQ(promptTexts(), (std::vector<QString>{"Succeed fold the parameter from file.",
                                                   "Complete storing  parameter."}));
}

TEST_F(ChannFiles, BadFilesSaySoAndChangeNothing) {
    const MemImage before = state->Mem_Image;
    const std::string channelFile = writeImageFile("channels.dat", 481);
    const struct {
        const char* name;
        std::string file;
        bool save;
        const char* message;
    } cases[] = {
        {"a channel data file is not the option data file", channelFile, false,
         "This file holds 7696 values (481 rows of 16): a channel data file. Only an option "
         "data file (496 rows of 16 values) can be opened here. Nothing was loaded: "},
        {"missing", path("none.dat"), false,
         "The file does not exist. Only an option data file (496 rows of 16 values) can be "
         "opened here. Nothing was loaded: "},
        {"a folder", dir.path().toStdString(), false,
         "This is a folder, not a data file. Only an option data file (496 rows of 16 values) "
         "can be opened here. Nothing was loaded: "},
        {"cannot be written", dir.path().toStdString(), true,
         "The file cannot be written; nothing was saved: @\nThis is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        state->File_Name = c.file;
        if (c.save)
            w->Save_To_File();
        else
            w->Load_From_File();
        ASSERT_EQ(prompts.shown().size(), 1u);
        std::string message = c.message;
        if (const auto at = message.find('@'); at != std::string::npos)
            message.replace(at, 1, c.file);
        else
            message += c.file;
        EXPECT_EQ(prompts.shown().front().text, QString::fromStdString(message));
        EXPECT_EQ(state->Mem_Image, before);
        EXPECT_EQ(w->Label_tr_count->Caption(), "");
    }
}

} // namespace
} // namespace zepha::test
