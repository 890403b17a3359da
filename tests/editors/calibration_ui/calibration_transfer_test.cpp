// The calibration window's own transfer against the emulated radio, and its calibration file.
#include "calibration_window_fixture.h"

#include "editors/calibration/adj_link.h"
#include "link/file_dialog.h"
#include "link/file_request.h"
#include "support/bound_controls.h"
#include "support/file_requests.h"
#include "support/file_text.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace zepha::test {
namespace {

using Wire = std::vector<std::uint8_t>;

// Opens the calibration window with its progress values recorded and its prompts cleared, so each
// test starts with an empty percents list; the CalibrationFile tests below build on this setup.
class CalibrationTransfer : public CalibrationWindowTest {
protected:
    void SetUp() override {
        CalibrationWindowTest::SetUp();
        w = openWatched();
        ASSERT_NE(w, nullptr);
    }
    // The first eight bytes of the state's handshake make up the entry code that every connection
    // attempt sends first, so each expected wire below begins with it.
    Wire entry() const {
        return Wire(state->Comm_Handshake.begin(), state->Comm_Handshake.begin() + 8);
    }
    // A calibration block in the radio that the window can show as it is: power points and
    // thresholds anywhere in 0..255, list bytes within their lists, and a version text.
    void fillRadioBlock() {
        auto& m = radio.memory();
        // Counts down from 255 so that neighbouring bytes differ: 0x1F00 holds 255 and 0x1F1E (row
        // 1, column 14) holds 255 - 30 = 225, which ReadBringsTheWholeBlock expects in Text1[0]
        // and Text2[14].
        for (int i = 0; i < 256; ++i)
            m[static_cast<std::size_t>(0x1F00 + i)] = static_cast<std::uint8_t>(255 - i);
        // Bytes from column 10 on in rows 10 and 11 (0x1FAA and 0x1FBA) are overwritten with the
        // same six values for both audio sets.
        const std::uint8_t audio[] = {5, 6, 7, 0x12, 1, 0x0B};
        for (int set = 0; set < 2; ++set)
            for (int k = 0; k < 6; ++k)
                m[static_cast<std::size_t>(0x1FAA + 16 * set + k)] = audio[k];
        // Rows 12 and 13, columns 0..9, take i % 8 and 7 - i % 8, so each opening value stays
        // within 0..7.
        for (int i = 0; i < 10; ++i) {
            m[static_cast<std::size_t>(0x1FC0 + i)] = static_cast<std::uint8_t>(i % 8);
            m[static_cast<std::size_t>(0x1FD0 + i)] = static_cast<std::uint8_t>(7 - i % 8);
        }
        const char version[] = "EMU-01";
        for (int i = 0; i < 6; ++i)
            m[static_cast<std::size_t>(0x1FF0 + i)] = static_cast<std::uint8_t>(version[i]);
    }
    // Cell (r, c) of the state's block is compared with radio address 0x1F00 + 16r + c, which
    // covers all 256 bytes, row 15 included.
    bool blockMatchesRadio() const {
        for (int i = 0; i < 256; ++i)
            if (state->Adj_Data(i / 16, i % 16) !=
                radio.memory()[static_cast<std::size_t>(0x1F00 + i)])
                return false;
        return true;
    }

    frm_Adj_Txp* w = nullptr;
};

TEST_F(CalibrationTransfer, ReadBringsTheWholeBlock) {
    fillRadioBlock();
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    // Right after the click, before any virtual time passes, the label already shows the
    // connecting text and the bar is visible.
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->Visible());
    ASSERT_TRUE(clock.runUntilIdle());

    // The entry code as one frame, then the four requests, each reply answered at once.
    Wire wire = entry();
    // One 0x06 follows the entry code. Each request is then 0x53, the address high and low bytes
    // and length 0x40, followed by 0x06, so the four addresses 0x1F00, 0x1F40, 0x1F80 and 0x1FC0
    // together fetch 256 bytes.
    wire.push_back(0x06);
    for (int a = 0x1F00; a <= 0x1FC0; a += 0x40) {
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    }
    EXPECT_EQ(lines.back()->sentBytes(), wire);
    const auto& sent = lines.back()->sent();
    // Bytes go out one every 10 ms from 15 ms on, so the eighth entry byte (index 7) is sent at 15
    // + 7·10 = 85.
    EXPECT_EQ(sent[0].at, 15);
    EXPECT_EQ(sent[1].at, 25);
    EXPECT_EQ(sent[7].at, 85);
    // Once the read has finished, the port is closed again.
    EXPECT_FALSE(lines.back()->isOpen());

    EXPECT_TRUE(blockMatchesRadio()) << "all 16 rows, the version row included";
    EXPECT_EQ(w->Text1[0]->Text(), "255");
    EXPECT_EQ(w->Text2[14]->Text(), "225");
    EXPECT_EQ(panel(2), "Connect well with radio.");
    // percents holds each value the bar changed to during the read.
    EXPECT_EQ(percents, (std::vector<int>{60, 80, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read optional parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->busy());
}

TEST_F(CalibrationTransfer, WriteSendsThePreludeAndRowsZeroToFourteen) {
    // Each cell gets (r*16 + c) XOR 0xA5, so every cell differs from its neighbours; for example,
    // (1,0) = 0x10 ^ 0xA5 = 0xB5.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            state->Adj_Data(r, c) = static_cast<Int16>((r * 16 + c) ^ 0xA5);
    // This copy is taken before the click, and the expected wire is built from it.
    const AdjTable sentBlock = state->Adj_Data;
    const std::vector<int> versionBefore = radioBytes(0x1FF0, 16);
    // Switches the interface to Chinese, so the label, panel and prompt texts are checked in
    // Chinese.
    main->Language_chn_Click();

    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    EXPECT_EQ(w->Label_tr_count->Caption(), "正在与对讲机联络 ！");
    // At 600 ms the write is under way. The change to (14,0) must not reach the wire, because row
    // 14 of the expected wire comes from the copy taken before the click.
    clock.advance(600);
    state->Adj_Data(14, 0) = 0x41; // an edit during the write is not mixed in
    ASSERT_TRUE(clock.runUntilIdle());

    Wire wire = entry();
    // The prelude frame comes first: 0x06, then 0x58, the address 0x0CF0 as 0x0C 0xF0, and length
    // 0x10, followed by the access code and four zero bytes.
    wire.insert(wire.end(), {0x06, 0x58, 0x0C, 0xF0, 0x10});
    wire.insert(wire.end(), adj::Adj_Access_Code.begin(), adj::Adj_Access_Code.end());
    wire.insert(wire.end(), {0, 0, 0, 0});
    for (int r = 0; r < 15; ++r) {
        // Row r is written to 0x1F00 + 16r, so its address bytes are 0x1F and r*16; row 14 goes to
        // 0x1FE0. Only rows 0..14 are sent, so row 15 at 0x1FF0 is never written.
        wire.insert(wire.end(), {0x06, 0x58, 0x1F, std::uint8_t(r * 16), 0x10});
        for (int c = 0; c < 16; ++c)
            wire.push_back(static_cast<std::uint8_t>(sentBlock(r, c)));
    }
    EXPECT_EQ(lines.back()->sentBytes(), wire);

    for (int r = 0; r < 15; ++r) {
        std::vector<int> expected;
        for (int c = 0; c < 16; ++c)
            expected.push_back(sentBlock(r, c));
        ASSERT_EQ(radioBytes(0x1F00 + 16 * r, 16), expected) << "row " << r;
    }
    EXPECT_EQ(radioBytes(0x1FF0, 16), versionBefore) << "the version row never goes out";

    // Fifteen rows give percents of n·100/15, truncated: n = 4 gives 26 and n = 15 gives 100.
    EXPECT_EQ(percents,
              (std::vector<int>{6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
    EXPECT_EQ(panel(2), "与对讲机数据通讯正常");
    EXPECT_EQ(w->Label_tr_count->Caption(), "调整参数写入完毕 ！");
    EXPECT_EQ(w->ProgressBar1->Value(), 100);
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"调整参数写入完毕 ！", "操作提示", PromptIcon::Warning}}));
}

TEST_F(CalibrationTransfer, SampleRadioShowsItsLimitsAndVersion) {
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(3).center());
    EXPECT_EQ(w->Text_Freq_H[0]->Text(), "174");
    EXPECT_EQ(w->Text_PON_MSG_D->Text(), "TNW630");
    EXPECT_EQ(w->Label_version->Caption(), "EMU-01");
}

// The label under the bar counts the blocks and rows as they go.
TEST_F(CalibrationTransfer, ProgressLabelsCountTheBlocksAndRows) {
    fillRadioBlock();
    // Starts a transfer, then samples the label every 5 ms of virtual time and records only
    // changes. The loop runs until the window is idle and one more sample matches the last
    // recorded label, so the closing label is also caught.
    auto labelsOf = [this](const std::function<void()>& start) {
        std::vector<QString> seen;
        start();
        do {
            const QString now = w->Label_tr_count->Caption();
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            clock.advance(5);
        } while (w->busy() || seen.back() != w->Label_tr_count->Caption());
        return seen;
    };
    EXPECT_EQ(labelsOf([this] { w->Command_read_Click(); }),
              (std::vector<QString>{"Connecting with transceiver. ", "Reading 3 Data Block",
                                    "Reading 4 Data Block", "Reading 5 Data Block",
                                    "Read optional parameters in gear. "}));
    std::vector<QString> writing{"Connecting with transceiver. "};
    // The writing label has two blanks on each side of the row number.
    for (int n = 1; n <= 15; ++n)
        writing.push_back(QStringLiteral("Writing  %1  Data Block").arg(n));
    writing.push_back("Complete writing optional parameters ");
    EXPECT_EQ(labelsOf([this] { w->Command_Write_Click(); }), writing);
}

TEST_F(CalibrationTransfer, SilentRadioIsTriedFourTimesThenReportedInThePanel) {
    // With this fault the emulated radio never answers, so every attempt ends with the port being
    // closed.
    radio.faults.silent = true;
    const AdjTable before = state->Adj_Data;
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());

    // Each attempt: the entry code from 15 ms on, a byte every 10 ms, the port closed a second
    // after the last, the next attempt 2000 ms after that.
    const auto& sent = lines.back()->sent();
    // 32 bytes = four attempts × the eight entry bytes; nothing after the entry code is ever sent.
    ASSERT_EQ(sent.size(), 32u);
    Wire four;
    for (int i = 0; i < 4; ++i) {
        const Wire e = entry();
        four.insert(four.end(), e.begin(), e.end());
        // Attempt i starts sending at 15 + 3085i. For i = 1: 85 ms of sending, a close at 1085, a
        // 2000 ms pause to 3085, and the first byte at 3085 + 15 = 3100.
        EXPECT_EQ(sent[static_cast<std::size_t>(8 * i)].at, 15 + 3085 * i);
    }
    EXPECT_EQ(lines.back()->sentBytes(), four);
    // Each close comes 1000 ms after that attempt's last byte; for the second attempt, 3100 + 70 +
    // 1000 = 4170.
    EXPECT_EQ(lines.back()->closedAt(), (std::vector<std::int64_t>{1085, 4170, 7255, 10340}));
    // The clock settles 2000 ms after the last close: 10340 + 2000 = 12340.
    EXPECT_EQ(clock.now(), 12340);

    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_TRUE(prompts.shown().empty()) << "no message box";
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_EQ(w->ProgressBar1->Value(), 0);
    EXPECT_FALSE(w->busy());
    // The failed read leaves the whole block untouched.
    EXPECT_EQ(state->Adj_Data, before);
}

// The radio's 0x06 may stand before the identification, but nothing more.
TEST_F(CalibrationTransfer, IdentificationAfterStrayBytesIsNotTaken) {
    radio.faults.strayByte = true;
    // The panel is cleared first, so the fault text found later comes from this write.
    main->setPanelText(2, "");
    w->Command_Write_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    // Each of the four attempts stops after its entry code, because the identification after the
    // stray bytes is never accepted.
    EXPECT_EQ(lines.back()->sent().size(), 32u) << "four entry codes and nothing else";
    EXPECT_EQ(panel(2), "Communication fault.");
    // The radio's prelude area at 0x0CF0 keeps its 0xFF bytes.
    EXPECT_EQ(radioBytes(0x0CF0, 16), std::vector<int>(16, 0xFF)) << "no prelude went out";
}

TEST_F(CalibrationTransfer, ButtonsWaitForTheTransferAlsoInTheRetryPause) {
    const AdjTable before = state->Adj_Data;
    radio.faults.silent = true;
    w->Command_read_Click();
    // 300 ms falls within the first attempt's sending. 1500 ms falls in the pause between the
    // close at 1085 and the next attempt at 3085.
    const std::vector<std::int64_t> pauses = {300, 1500}; // sending, then the retry pause
    for (std::int64_t at : pauses) {
        clock.advance(at - clock.now());
        SCOPED_TRACE(at);
        ASSERT_TRUE(w->busy());
        prompts.clear();
        for (CommandButton* b :
             {w->Command_read, w->Command_Write, w->Command_def, w->Command_open, w->Command_save})
            QTest::mouseClick(b, Qt::LeftButton);
        // Each of the five buttons answers with the busy message, and Open loads no dialog.
        EXPECT_EQ(promptTexts(), std::vector<QString>(5, Busy_Message));
        EXPECT_FALSE(main->host().isLoaded(forms::Form_open_adj));
        prompts.clear();
        QTest::mouseClick(w->Command_close, Qt::LeftButton);
        // The close button and close() each give the close message, so two are expected, and the
        // window stays loaded.
        EXPECT_FALSE(w->close()) << "nor by its close box";
        EXPECT_EQ(promptTexts(), std::vector<QString>(2, Close_Message));
        EXPECT_TRUE(main->host().isLoaded(forms::frm_Adj_Txp));
    }
    EXPECT_EQ(state->Adj_Data, before);
    ASSERT_TRUE(clock.runUntilIdle());
    // Still 32 bytes: none of the clicks made during the transfer started another one.
    EXPECT_EQ(lines.back()->sent().size(), 32u) << "no second transfer was started";
}

TEST_F(CalibrationTransfer, MissingPortStartsNothing) {
    portPresent = false;
    w->Command_close_Click();
    w = openWatched(); // a fresh window, on a port that is not there
    ASSERT_NE(w, nullptr);
    // The panel is set to a known text, so the check below shows that the failed open leaves it
    // untouched.
    main->setPanelText(2, "before");
    w->Command_read_Click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Communication Port Open Error ！",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(percents.empty());
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_EQ(panel(2), "before");
    // A failed port open leaves Port_Err at -1, with no bar, no progress values and no label text.
    EXPECT_EQ(state->Port_Err, -1);
    EXPECT_FALSE(w->busy());
}

// ---- Calibration file ----

class CalibrationFile : public CalibrationTransfer {
protected:
    // Each test works in its own temporary directory, and path names block.adj in it.
    void SetUp() override {
        CalibrationTransfer::SetUp();
        ASSERT_TRUE(temp.isValid());
        dir = temp.path().toStdString();
        path = (dir / "block.adj").string();
    }
    std::string blockText() const {
        // Builds the text a save is expected to write: each value framed by single blanks, each
        // row ended by CRLF. A row starting 0, 1 begins " 0  1 ".
        std::string t;
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c)
                t += " " + std::to_string(state->Adj_Data(r, c)) + " ";
            t += "\r\n";
        }
        return t;
    }
    // Chooses the name in the window's own dialog, as the user does.
    void choose(const QString& dialog, CommandButton* button, const char* name) {
        // Clicks the window's button, sets the directory and name in the dialog it opens, and
        // confirms. The dialog must unload afterwards.
        QTest::mouseClick(button, Qt::LeftButton);
        auto* d = main->host().form<FileDialog>(dialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(temp.path());
        d->Text1->setText(QString::fromLatin1(name));
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_FALSE(main->host().isLoaded(dialog));
    }

    QTemporaryDir temp;
    std::filesystem::path dir;
    std::string path;
};

TEST_F(CalibrationFile, SaveAndOpenThroughTheDialogs) {
    for (int i = 0; i < 256; ++i)
        state->Adj_Data(i / 16, i % 16) = static_cast<Int16>(i);
    w->ProgressBar1->setVisible(true);
    w->Label_tr_count->setCaption("kept");
    choose(forms::Form_save_adj, w->Command_save, "block.adj");
    // -1 means the request has been raised and not yet served; the poll sets it back to 0 once
    // served.
    EXPECT_EQ(state->Adj_Save_Req, -1);
    // The window's own poll takes the request within its half second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->Adj_Save_Req == 0; }, 2000));
    const AdjTable saved = state->Adj_Data;
    EXPECT_EQ(readAll(path), blockText());
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete storing optional parameters.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    // The save leaves the bar and the label as they were, while the load below hides the bar and
    // clears the label.
    EXPECT_TRUE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "kept");

    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            state->Adj_Data(r, c) = 3;
    prompts.clear();
    choose(forms::Form_open_adj, w->Command_open, "block.adj");
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->Adj_Open_Req == 0; }, 2000));
    EXPECT_EQ(state->Adj_Data, saved) << "all 256 values, the version row included";
    // Cell (0,3) was saved as 3 (i = 3), so the load brings "3" back into Text1[3].
    EXPECT_EQ(w->Text1[3]->Text(), "3");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Succeed fold the optional parameters from file."});
}

// Blanks, commas and line ends all separate the numbers, in whatever layout another program
// wrote them.
TEST_F(CalibrationFile, AnyLayoutOfBlanksCommasAndLineEndsLoads) {
    // Value i is i·3 mod 256; for example, i = 100 gives 300 - 256 = 44.
    auto value = [](int i) { return std::to_string(i * 3 % 256); };
    const struct {
        const char* layout;
        std::function<std::string(int)> before; // the separator in front of value i
    } layouts[] = {
        {"commas leading each line",
         [](int i) { return i == 0        ? ""
                            : i % 16 == 0 ? "\r\n,"
                                          : ","; }},
        {"one a line, comma behind", [](int i) { return i == 0 ? "" : ",\n"; }},
        {"blanks around commas",
         [](int i) { return i == 0       ? " "
                            : i % 7 == 0 ? " ,\r\n "
                                         : " , "; }},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        std::string text;
        for (int i = 0; i < 256; ++i)
            text += l.before(i) + value(i);
        // Every layout ends the file with a CRLF.
        writeAll(path, text + "\r\n");
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                state->Adj_Data(r, c) = 1;
        prompts.clear();
        choose(forms::Form_open_adj, w->Command_open, "block.adj");
        // Calls the window's poll directly instead of waiting for its timer.
        w->Timer4_Timer();
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Succeed fold the optional parameters from file."});
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(state->Adj_Data(i / 16, i % 16), i * 3 % 256) << i;
    }
}

TEST_F(CalibrationFile, BothRequestsAtOneTickLoadFirst) {
    std::string text;
    for (int i = 0; i < 256; ++i)
        text += std::to_string(i % 200) + (i % 5 == 4 ? ",\n" : ",");
    writeAll(path, text);
    // Both requests are raised for this window before a single poll tick serves them.
    test::raiseFor(*state, FileRequest::AdjOpen, path, w);
    test::raiseFor(*state, FileRequest::AdjSave, path, w);
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Open_Req, 0);
    EXPECT_EQ(state->Adj_Save_Req, 0);
    // Cell (1,0) is value 16, giving 16; cell (15,15) is value 255, giving 255 % 200 = 55.
    EXPECT_EQ(state->Adj_Data(1, 0), 16);
    EXPECT_EQ(state->Adj_Data(15, 15), 55);
    // The save then rewrote the file in the save layout, from the block just loaded.
    EXPECT_EQ(readAll(path), blockText()) << "the save writes the block just loaded";
    EXPECT_EQ(promptTexts(),
              (std::vector<QString>{"Succeed fold the optional parameters from file.",
                                    "Complete storing optional parameters."}));
}

// A bad file is refused through the Open dialog, changing nothing (BadFilesInWindows); a save
// that cannot be written says so, and not that it is done.
TEST_F(CalibrationFile, ASaveThatCannotBeWrittenSaysSo) {
    // The file name is the directory itself, so the save cannot write it.
    state->File_Name = dir.string();
    prompts.clear();
    w->Save_To_File();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_NE(prompts.shown()[0].text, "Complete storing optional parameters.");
}

// A request is served only by the window whose dialog raised it, and not while its transfer
// runs.
TEST_F(CalibrationFile, RequestsWaitForTheTransferAndServeOnlyThisWindow) {
    test::raiseForAnother(*state, FileRequest::AdjSave, path,
                          "frm_FM"); // the other poller's dialog
    w->Timer4_Timer();
    // A request raised for another window's dialog is left pending by this window's poll, and no
    // file is written.
    EXPECT_EQ(state->Adj_Save_Req, -1);
    EXPECT_FALSE(std::filesystem::exists(path));

    test::raiseFor(*state, FileRequest::AdjSave, path, w);
    // At 500 ms the write is still running, so the poll must not serve this window's save.
    w->Command_Write_Click();
    clock.advance(500);
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Save_Req, -1) << "not while the transfer runs";
    ASSERT_TRUE(clock.runUntilIdle());
    prompts.clear();
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Save_Req, -1) << "the FM editor's request still waits";
    // Once the transfer is over, the file holds the block in the save layout.
    EXPECT_EQ(readAll(path), blockText());
}

// Each page's controls, changed by the user, show the block again after a read and after a
// file load; the controls of every page are bound.
TEST_F(CalibrationFile, AReadAndAFileLoadFillEveryControlOfThePageOnShow) {
    fillRadioBlock();
    const std::vector<QWidget*> bound = w->boundControls();
    // Tabs 0 and 1 list the same two frames because both power pages reuse the Text1 and Text2
    // boxes, and tab 2 holds both squelch and both deviation frames.
    const std::vector<QWidget*> frames[] = {
        {w->Frame_B0[0], w->Frame_B0[1]},
        {w->Frame_B0[0], w->Frame_B0[1]},
        {w->Frame_B0[2], w->Frame_B0[3], w->Frame_dev[0], w->Frame_dev[1]},
        {w->Frame_Other}};
    std::vector<QWidget*> seen;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        QTest::mouseClick(w->TabStrip1, Qt::LeftButton, {}, w->TabStrip1->tabRect(tab).center());
        std::vector<QWidget*> page;
        // A page's controls are the bound controls inside any of that tab's frames.
        for (QWidget* c : bound)
            for (QWidget* f : frames[tab])
                if (f->isAncestorOf(c))
                    page.push_back(c);
        ASSERT_FALSE(page.empty());
        seen.insert(seen.end(), page.begin(), page.end());
        // Changes each control to another value (text "1"/"2", list item 0/1, check 0/1) and
        // requires each one to be marked as edited.
        auto changeAll = [&] {
            for (QWidget* c : page) {
                if (auto* box = qobject_cast<TextBox*>(c))
                    box->setText(box->Text() == "1" ? "2" : "1");
                else if (auto* list = qobject_cast<ComboBox*>(c))
                    list->setListIndex(list->ListIndex() == 1 ? 0 : 1);
                else if (auto* check = qobject_cast<CheckBox*>(c))
                    check->setValue(check->Value() == 1 ? 0 : 1);
                ASSERT_TRUE(dynamic_cast<const FillState*>(c)->edited())
                    << c->objectName().toStdString();
            }
        };

        changeAll();
        prompts.clear();
        w->Command_read_Click();
        ASSERT_TRUE(clock.runUntilIdle());
        ASSERT_EQ(promptTexts(),
                  std::vector<QString>{"Complete reading the data from transceiver."});
        EXPECT_TRUE(blockMatchesRadio());
        // After the read, every control of this page must show block data again.
        EXPECT_TRUE(allHoldData(page));

        // The block just read is saved to path, so the load that follows brings back the same
        // bytes.
        ASSERT_FALSE(adj::saveAdjFile(*state, path));
        const AdjTable saved = state->Adj_Data;
        changeAll();
        prompts.clear();
        state->File_Name = path;
        w->Load_From_File();
        ASSERT_EQ(promptTexts(),
                  std::vector<QString>{"Succeed fold the optional parameters from file."});
        EXPECT_EQ(state->Adj_Data, saved);
        EXPECT_TRUE(allHoldData(page));
    }
    // Every bound control must appear on at least one of the four pages.
    for (QWidget* c : bound)
        EXPECT_NE(std::find(seen.begin(), seen.end(), c), seen.end())
            << c->objectName().toStdString() << " is on no page";
}

} // namespace
} // namespace zepha::test
