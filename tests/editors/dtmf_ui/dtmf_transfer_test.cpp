// The DTMF editor's own transfer, which no control offers (its buttons stay hidden): driven
// directly, against the emulated radio under a virtual clock. And the way the DTMF rows normally
// travel: with the whole-radio read and write.
#include "dtmf_window_fixture.h"

#include "link/form_comm_read.h"
#include "support/bound_controls.h"

#include <QPointer>
#include <QProgressBar>

namespace zepha::test {
namespace {

using Wire = std::vector<std::uint8_t>;

// Fixture for the editor's own read and write: each test starts with the DTMF window open and no
// prompts recorded, and every change of that window's progress bar is appended to `percents` in
// order.
class DtmfTransfer : public DtmfWindowTest {
protected:
    void SetUp() override {
        DtmfWindowTest::SetUp();
        w = open();
        ASSERT_NE(w, nullptr);
        prompts.clear();
        // Hooked to the window opened in SetUp only. Because valueChanged fires only when the
        // value changes, a step that leaves the bar unchanged adds no entry.
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
    }
    // The first eight bytes of the handshake in the shared state. Every expected session on the
    // wire starts with them.
    Wire entry() const {
        return Wire(state->Comm_Handshake.begin(), state->Comm_Handshake.begin() + 8);
    }
    // A byte of the emulated radio by address. Image row r, column c is address r*16+c, so 0x0B00
    // is row 176, column 0, and 0x0CC0 is row 204.
    std::uint8_t& radioByte(int address) {
        return radio.memory()[static_cast<std::size_t>(address)];
    }
    // The write frames of image rows first..last as they stand in `image`.
    static Wire writeFrames(const MemImage& image, int first, int last) {
        // Each row becomes a 20-byte frame: 0x58, the address high and low, 0x10, then the row's
        // 16 values. Row 176 starts 0x58 0x0B 0x00 0x10.
        Wire wire;
        for (int r = first; r <= last; ++r) {
            const int a = r * 16;
            wire.insert(wire.end(), {0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
            for (int c = 0; c < 16; ++c)
                wire.push_back(static_cast<std::uint8_t>(image(r, c)));
        }
        return wire;
    }
    // Concatenation. `a` is taken by value so the caller's vector is left untouched.
    static Wire operator_plus(Wire a, const Wire& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    frm_dtmf* w = nullptr;
    std::vector<int> percents;
};

// Seven 64-byte blocks from 0x0B00 cover 448 bytes, rows 176 to 203. The bytes set at 0x0CC0 (row
// 204) must therefore stay out of the image.
TEST_F(DtmfTransfer, ReadFetchesSevenBlocksIntoRows176To203) {
    // The radio's block: other codes than the image's, a carried row, and a row after the block
    // that the read does not fetch.
    const int codes[][2] = {{0x0B10, 9}, {0x0B11, 8}, {0x0B12, 7}, {0x0CAA, 5}, {0x0CAB, 5},
                            {0x0CAC, 5}, {0x0CAD, 5}, {0x0CAE, 5}, {0x0CB2, 20}};
    for (auto [a, b] : codes)
        radioByte(a) = static_cast<std::uint8_t>(b);
    for (int c = 0; c < 16; ++c) {
        radioByte(0x0C30 + c) = static_cast<std::uint8_t>(c * 3);
        radioByte(0x0CC0 + c) = 0x44;
    }
    // Snapshot used below to prove that rows outside 176..203 are not touched.
    const MemImage before = state->Mem_Image;

    w->Command_read_Click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->busy());
    // The clock runs the whole session, so everything below sees the finished read.
    ASSERT_TRUE(clock.runUntilIdle());

    // The first request goes without the 0x06 in front; each reply is acknowledged.
    Wire wire = entry();
    wire.insert(wire.end(), {0x53, 0x0B, 0x00, 0x40});
    // Requests follow for 0x0B40, 0x0B80, 0x0BC0, 0x0C00, 0x0C40 and 0x0C80: six more, seven in
    // all. The trailing 0x06 acknowledges the last reply.
    for (int a = 0x0B40; a <= 0x0C80; a += 0x40)
        wire.insert(wire.end(), {0x06, 0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40});
    wire.push_back(0x06);
    EXPECT_EQ(lines.back()->sentBytes(), wire);
    // The port is closed once the read ends.
    EXPECT_FALSE(lines.back()->isOpen());

    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < 16; ++c) {
            const int want = r >= 176 && r <= 203
                                 ? radio.memory()[static_cast<std::size_t>(r * 16 + c)]
                                 : before(r, c);
            ASSERT_EQ(state->Mem_Image(r, c), want) << r << "," << c;
        }
    // Bytes 9, 8, 7 at 0x0B10 show as group 1's text. The five 5s at 0x0CAA..0x0CAE show as
    // "55555", and 20 at 0x0CB2 selects "250".
    EXPECT_EQ(w->Text_tx_Encode[1]->Text(), "987");
    EXPECT_EQ(w->Text_Ani->Text(), "55555");
    EXPECT_EQ(w->Combo_Enc_ys1->Text(), "250");

    EXPECT_EQ(panel(2), "Connect well with radio.");
    // These match 100·k/8 truncated for k = 3..8: 37.5 gives 37, 62.5 gives 62 and 87.5 gives 87.
    EXPECT_EQ(percents, (std::vector<int>{37, 50, 62, 75, 87, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read Signal parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->busy());
}

// A radio that puts its 0x06 behind each data reply instead of in front of it: the 69 bytes the
// editor waits for then start with the reply's 'X'.
class AckBehindRadio : public link::SerialLine {
public:
    // The emulated line keeps a reference to `memory`, so that vector must outlive every read on
    // it.
    AckBehindRadio(emulator::VirtualClock& clock, const std::vector<std::uint8_t>& memory)
        : clock_(clock), memory_(memory) {}

    bool open(int) override { return open_ = true; }
    // Closing drops unread input. A reply posted before the close is discarded by the open_ check
    // in answer.
    void close() override {
        open_ = false;
        in_.clear();
    }
    bool isOpen() const override { return open_; }
    void write(std::span<const std::uint8_t> bytes) override {
        // Counts every byte written. While the eighth is processed, the reply with the 0x06 and
        // identification is queued, once per line.
        for (std::uint8_t b : bytes) {
            if (++heard_ == 8) // the entry code and 0x02: the 0x06 and the identification
                answer({0x06, 0xAA, 0x01, 0x36, 0x01, 0x74, 0x00, 0x00, 0xDD});
            // A request starts only at a 0x53 while none is pending. The editor's lone 0x06
            // acknowledgements are ignored.
            if (b == 0x53 && request_.empty())
                request_.push_back(b);
            else if (!request_.empty())
                request_.push_back(b);
            // After command and address, a fourth byte (the length) completes the request. The
            // reply is always 64 bytes from that address, whatever the length asks.
            if (request_.size() == 4) {
                const int a = request_[1] << 8 | request_[2];
                std::vector<std::uint8_t> reply{0x58, request_[1], request_[2], 0x40};
                for (int i = 0; i < 64; ++i)
                    reply.push_back(memory_[static_cast<std::size_t>(a + i)]);
                // The acknowledgement goes after the data rather than before, so the 69 bytes the
                // editor waits for begin with 0x58.
                reply.push_back(0x06);
                answer(reply);
                request_.clear();
            }
        }
    }
    // Hands over all buffered input and leaves the buffer empty.
    std::vector<std::uint8_t> readAll() override {
        std::vector<std::uint8_t> out;
        out.swap(in_);
        return out;
    }
    void discardInput() override { in_.clear(); }
    void setReceiveHandler(std::function<void()> h) override { handler_ = std::move(h); }

private:
    void answer(std::vector<std::uint8_t> bytes) {
        // Each reply arrives 5 ms of virtual time later. It is delivered only if the line is still
        // open, and the receive handler is then told.
        clock_.post(5, [this, bytes = std::move(bytes)] {
            if (!open_)
                return;
            in_.insert(in_.end(), bytes.begin(), bytes.end());
            if (handler_)
                handler_();
        });
    }

    emulator::VirtualClock& clock_;
    const std::vector<std::uint8_t>& memory_;
    bool open_ = false;
    int heard_ = 0;
    std::vector<std::uint8_t> request_;
    std::vector<std::uint8_t> in_;
    std::function<void()> handler_;
};

TEST_F(DtmfTransfer, RepliesWithTheirLetterFirstAreReadFromTheirOwnHeader) {
    // A copy of the radio's memory with group 1 set to 9, 8, 7, served by the line below instead
    // of the fixture's radio.
    std::vector<std::uint8_t> memory(radio.memory().begin(), radio.memory().end());
    for (auto [a, b] : {std::pair{0x0B10, 9}, {0x0B11, 8}, {0x0B12, 7}})
        memory[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(b);
    main->setLinkServices(
        {[&] { return std::make_unique<AckBehindRadio>(clock, memory); }, &clock});
    // The link services are set first so that the window opened here talks to AckBehindRadio.
    w = open(); // a fresh window on that radio
    prompts.clear();

    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    // 0x0B00 up to 0x0CC0 exclusive is rows 176 to 203. Every byte must come through despite the
    // acknowledgement's position.
    for (int a = 0x0B00; a < 0x0CC0; ++a)
        ASSERT_EQ(state->Mem_Image(a / 16, a % 16), memory[static_cast<std::size_t>(a)])
            << std::hex << a;
    EXPECT_EQ(w->Text_tx_Encode[1]->Text(), "987");
}

TEST_F(DtmfTransfer, WriteSendsRows176To204AsTheyWereWhenStarted) {
    // Distinct values per cell, (r*7+c) & 0xFF, so a frame sent from the wrong row or column would
    // show.
    for (int r = 176; r <= 204; ++r)
        for (int c = 0; c < 16; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>((r * 7 + c) & 0xFF);
    const MemImage sent = state->Mem_Image;
    QString labelAtTheEnd;
    // Captures the label at the moment the completion box appears, before anything after it
    // changes it.
    prompts.whileShown = [&](const Prompt&) { labelAtTheEnd = w->Label_tr_count->Caption(); };

    w->Command_Write_Click();
    clock.advance(300);
    // At 300 ms the write is under way. The radio must still receive the value row 204 had at the
    // start, not 0x99.
    state->Mem_Image(204, 0) = 0x99; // an edit during the write is not mixed in
    ASSERT_TRUE(clock.runUntilIdle());

    // Every frame without its leading 0x06: 29 frames of 20 bytes, row 204 included.
    EXPECT_EQ(lines.back()->sentBytes(), operator_plus(entry(), writeFrames(sent, 176, 204)));
    for (int a = 0x0B00; a <= 0x0CCF; ++a)
        ASSERT_EQ(radioByte(a), sent(a / 16, a % 16)) << std::hex << a;

    // 28 recorded changes for 29 frames. The first is 3, the fourteenth 50 and the last 100.
    ASSERT_EQ(percents.size(), 28u);
    EXPECT_EQ(percents.front(), 3);
    EXPECT_EQ(percents[13], 50);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(labelAtTheEnd, "Writing  27  Data Block");
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing Signal parameters ");
    EXPECT_EQ(w->ProgressBar1->Value(), 100);
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing Signal parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
}

TEST_F(DtmfTransfer, ATimeOutMidWriteStartsAgainFromTheEntryCodeAndRow0) {
    // Faults are counted from 0, so `at = 3` refuses the fourth frame, row 179.
    radio.faults.wrongAck = true; // the fourth frame is refused
    radio.faults.at = 3;
    const MemImage sent = state->Mem_Image;
    w->Command_Write_Click();
    // Advances one millisecond at a time until the failed session closes the port, then lets the
    // retry succeed.
    while (lines.back()->closedAt().empty())
        clock.advance(1);
    radio.faults.wrongAck = false;
    ASSERT_TRUE(clock.runUntilIdle());

    // The failed session carries rows 176..179. The retry repeats the entry bytes and sends the
    // whole range again.
    const Wire first = operator_plus(entry(), writeFrames(sent, 176, 179));
    const Wire second = operator_plus(entry(), writeFrames(sent, 176, 204));
    EXPECT_EQ(lines.back()->sentBytes(), operator_plus(first, second));
    EXPECT_EQ(lines.back()->closedAt().size(), 2u);
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing Signal parameters to the transceiver."});
}

TEST_F(DtmfTransfer, SilentRadioIsTriedOnceMoreThenReported) {
    radio.faults.silent = true;
    std::int64_t reportedAt = -1;
    QString panelWhileReported;
    // Records when and over what status text the failure box is shown.
    prompts.whileShown = [&](const Prompt&) {
        reportedAt = clock.now();
        panelWhileReported = panel(2);
    };
    const MemImage before = state->Mem_Image;
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());

    // Eight bytes 20 ms apart from 15 ms on; a second after the last the port closes; 1500 ms
    // later the same again, from the entry code.
    const auto& sent = lines.back()->sent();
    // Sixteen bytes are the eight-byte entry sent twice. No request follows it in either attempt.
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(sent[0].at, 15);
    EXPECT_EQ(sent[7].at, 155);
    // 15 + 7·20 = 155 for the last byte; the close comes 1000 ms later at 1155. The retry starts
    // 1500 ms after that, first byte at 2670, last at 2810, close at 3810.
    EXPECT_EQ(sent[8].at, 1155 + 1500 + 15);
    EXPECT_EQ(lines.back()->sentBytes(), operator_plus(entry(), entry()));
    EXPECT_EQ(lines.back()->closedAt(), (std::vector<std::int64_t>{1155, 3810}));

    // The report comes another 1500 ms after the second close: 5310.
    EXPECT_EQ(reportedAt, 3810 + 1500);
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Fail connect with transceiver.",
                                                     "Operate prompt", PromptIcon::Warning}}));
    EXPECT_NE(panelWhileReported, "Communication fault.") << "the box comes first";
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_FALSE(w->busy());
    // A failed read leaves the image as it was.
    EXPECT_EQ(state->Mem_Image, before);
}

TEST_F(DtmfTransfer, MissingPortStartsNothing) {
    // With no port, the click stops at the error box. No progress bar, caption or busy state is
    // left behind.
    portPresent = false;
    w = open(); // a fresh window, on a port that is not there
    prompts.clear();
    w->Command_read_Click();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Communication Port Open Error ！",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(state->Port_Err, -1);
}

// Nothing that would disturb a transfer is done while it runs, the pause before its retry
// included.
TEST_F(DtmfTransfer, ButtonsAndClosingAreRefusedWhileATransferRuns) {
    radio.faults.silent = true;
    w->Command_read_Click();
    // 1200 lies after the first close at 1155 and before the retry at 2670, so the transfer counts
    // as running during the pause.
    clock.advance(1200); // in the pause before the retry
    ASSERT_TRUE(w->busy());
    const MemImage image = state->Mem_Image;
    // A marker: any action that reloaded or restored the image would overwrite this 9.
    state->Mem_Image(176, 0) = 9;
    // QPointer turns null once the window is deleted, which is how deletion is detected here and
    // at the end.
    const QPointer<frm_dtmf> window = w;

    const Prompt busy{"Read-write operating with transceiver .", "Operate prompt",
                      PromptIcon::Warning};
    const Prompt closing{"Read-write operating，don't close the window.,", "Operate prompt",
                         PromptIcon::Warning};
    const struct {
        const char* what;
        std::function<void()> act;
        Prompt shown;
    } cases[] = {
        {"Default", [&] { w->Command_def->click(); }, busy},
        {"Close", [&] { w->Command_close->click(); }, busy},
        {"Read", [&] { w->Command_read_Click(); }, busy},
        {"Write", [&] { w->Command_Write_Click(); }, busy},
        {"menu", [&] { action("Dtmf_edit")->trigger(); }, closing},
        {"close box", [&] { w->parentWidget()->close(); }, closing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        c.act();
        // Deletion is flushed so a window closed despite the refusal would be gone by the check
        // below.
        deleteClosedWindows();
        ASSERT_TRUE(window);
        EXPECT_EQ(main->host().form(forms::frm_dtmf), w);
        EXPECT_EQ(prompts.shown(), std::vector<Prompt>{c.shown});
        EXPECT_EQ(state->Mem_Image(176, 0), 9) << "nothing restored";
        // Dtmf_Loaded stays -1 while the window stays open. The final close below sets it to 0.
        EXPECT_EQ(state->Dtmf_Loaded, -1);
    }

    ASSERT_TRUE(clock.runUntilIdle());
    // The real image is restored before the last close, which must now succeed.
    state->Mem_Image = image;
    prompts.clear();
    w->Command_close->click();
    deleteClosedWindows();
    EXPECT_FALSE(window);
    EXPECT_EQ(state->Dtmf_Loaded, 0);
}

// Each control the user changed shows the block again after the editor's own read and after a
// whole-radio read (a file load opens the window afresh).
TEST_F(DtmfTransfer, AReadFillsEveryBoundControl) {
    const std::vector<QWidget*> bound = w->boundControls();
    ASSERT_FALSE(bound.empty());
    // Changes every bound control away from what a read would show: texts to "1", check boxes
    // inverted, lists moved between index 1 and 2. It then requires each control to report itself
    // edited.
    auto changeAll = [&] {
        for (TextBox* box : w->Text_tx_Encode)
            box->setText("1");
        for (int b = 0; b < dtmf::Code_Box_Count; ++b)
            w->codeBox(static_cast<dtmf::CodeBox>(b))->setText("1");
        for (QWidget* c : bound)
            if (auto* box = qobject_cast<CheckBox*>(c))
                box->setValue(1 - box->Value());
        for (ComboBox* list : {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_Enc_qh})
            list->setListIndex(list->ListIndex() == 1 ? 2 : 1);
        for (QWidget* c : bound)
            ASSERT_TRUE(dynamic_cast<const FillState*>(c)->edited())
                << c->objectName().toStdString();
    };
    // Row 176 is all 0xFF except a 7 in front, so group 0 must show "7".
    for (int a = 0x0B00; a < 0x0B10; ++a)
        radioByte(a) = 0xFF;
    radioByte(0x0B00) = 7;

    changeAll();
    w->Command_read_Click();
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});
    EXPECT_TRUE(allHoldData(bound));
    EXPECT_EQ(w->Text_tx_Encode[0]->Text(), "7");

    prompts.clear();
    changeAll();
    // A different value, so "8" can only come from the whole-radio read.
    radioByte(0x0B00) = 8;
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    reader->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});
    EXPECT_TRUE(allHoldData(bound));
    EXPECT_EQ(w->Text_tx_Encode[0]->Text(), "8");
}

// ---- With the whole-radio transfer ----

TEST_F(DtmfTransfer, WholeRadioReadShowsTheRadiosCodesAndWholeRadioWriteSendsTheEdits) {
    // Group 2 (row 178) gets 3, 11, 14 ending in 0xFF, expected to show as "3*B".
    for (auto [a, b] : {std::pair{0x0B20, 3}, {0x0B21, 11}, {0x0B22, 14}, {0x0B23, 0xFF}})
        radioByte(a) = static_cast<std::uint8_t>(b);
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    reader->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});
    reader->Command_Cancel->click();
    // Reopening the editor must bring back the same window, now filled from the whole-radio read.
    main->host().Load(forms::frm_dtmf)->Show(); // back to the editor
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(w->Text_tx_Encode[2]->Text(), "3*B");

    // Edits: an encode group and the own ID's sending on PTT press.
    w->Text_tx_Encode[4]->setText("#0d");
    // LostFocus commits the typed text to the image, as leaving the box would.
    w->Text_tx_Encode[4]->LostFocus();
    tick(w->Check_Ptt_P);
    main->Prog_write_Click();
    auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(writer, nullptr);
    writer->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_EQ(promptTexts().back(), "Complete writing parameters to the transceiver.");

    // Row 180 holds group 4 as written: three code bytes, then 0xFF for the rest.
    EXPECT_EQ((Wire(radio.memory().begin() + 0x0B40, radio.memory().begin() + 0x0B50)),
              (Wire{12, 0, 16, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF, FF}));
    // Ticking the PTT press box puts 3 at 0x0CAF.
    EXPECT_EQ(radioByte(0x0CAF), 3);
    EXPECT_EQ(radioByte(0x0B20), 3) << "what was read goes back";
}

} // namespace
} // namespace zepha::test
