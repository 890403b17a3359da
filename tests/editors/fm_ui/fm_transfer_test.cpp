// The FM editor's transfer and file, through its buttons, against the emulated radio under a
// virtual clock.
#include "fm_window_fixture.h"

#include "link/file_dialog.h"
#include "link/file_request.h"
#include "shell/handshake.h"
#include "support/file_requests.h"
#include "support/file_text.h"

#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace zepha::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class FmTransfer : public FmWindowTest {
protected:
    void SetUp() override {
        FmWindowTest::SetUp();
        watchProgress();
        // The radio's FM area: three stations, the rest empty, and its band limits.
        std::fill_n(radio.memory().begin() + 0x3000, 256, 0);
        for (int n = 1; n <= 16; ++n)
            std::fill_n(radio.memory().begin() + 0x3000 + 16 * (n - 1) + 8, 8, 0xFF);
        putRecord(1, {0, 8, 7, 6, 0, 0, 0, 0, 0xFF, 'C', 'C', 'T', 'V', '2', 0xFF, 0xFF});
        putRecord(7, {1, 0, 1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 'A', 0xFF, 0xFF, 0xFF, 0xFF});
        putRecord(16, {0, 9, 9, 1, 0, 0, 0, 0, 0xFF, 0xFF, 'R', 'O', 'C', 'K', 0xFF, 0xFF});
        const Bytes limits = {1, 4, 0, 1, 7, 0, 1, 5, 0, 1, 6, 0, 0x11, 0x22, 0x33, 0x44};
        std::copy(limits.begin(), limits.end(), radio.memory().begin() + 0x3F80);
    }

public:
    void watchProgress() {
        percents.clear();
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                         [this](int v) { percents.push_back(v); });
    }
    void putRecord(int n, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), radio.memory().begin() + 0x3000 + 16 * (n - 1));
    }
    Bytes radioRow(int address) const {
        return Bytes(radio.memory().begin() + address, radio.memory().begin() + address + 16);
    }
    // Reads the radio through the window, to its end.
    void read() {
        w->Command_read->click();
        ASSERT_TRUE(clock.runUntilIdle());
        prompts.clear();
        percents.clear();
    }

    std::vector<int> percents;
};

TEST_F(FmTransfer, ReadFillsTheGridAndTheLimitsFromTheRadio) {
    w->Command_read->click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes wire(Alt_Handshake.begin(), Alt_Handshake.end());
    wire.push_back(0x06);
    for (int a : {0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80})
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(lines.back()->sentBytes(), wire);
    EXPECT_FALSE(lines.back()->isOpen());

    EXPECT_EQ(cells(1), (std::vector<QString>{"87.60000", "CCTV2"}));
    EXPECT_EQ(cells(7), (std::vector<QString>{"101.10000", "A"}));
    EXPECT_EQ(cells(16), (std::vector<QString>{"99.10000", "ROCK"}));
    EXPECT_EQ(cells(2), (std::vector<QString>{"", ""})) << "a default station the radio lacks";
    EXPECT_EQ(limits(), (std::vector<QString>{"140.00000", "170.00000", "150.00000", "160.00000"}));

    // The identification gives the radio's range to both bands, for the whole program.
    EXPECT_EQ(panel(2), "Connect well with radio.");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(panel(10), " 136-- 174 MHZ");
    EXPECT_EQ((std::vector<double>{state->Band_A_Low, state->Band_A_High, state->Band_B_Low,
                                   state->Band_B_High, state->Freq_Low, state->Freq_High}),
              (std::vector<double>{136, 175, 136, 175, 136, 175}));

    EXPECT_EQ(percents, (std::vector<int>{50, 66, 83, 100}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Read FM Radio parameters in gear. ");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete reading the data from transceiver.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->busy());
}

TEST_F(FmTransfer, WhatTheWindowCannotShowGoesBackAsItCame) {
    // Limit bytes that are no digits (band A lower erased, one digit of band B's upper 10), an
    // erased channel and one with an erased digit.
    putRadio(0x3F80, {0xFF, 0xFF, 0xFF, 1, 7, 4, 4, 0, 0, 4, 0x0A, 9});
    putRadio(0x3000, std::vector<int>(16, 0xFF));
    putRadio(0x3010, {0, 9, 5, 5, 0, 0, 0, 0xFF, 'R', 'A', 'D', 'I', 'O', 0xFF, 0xFF, 0xFF});
    const auto before = radio.memory();
    w->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());

    // Filling the boxes runs none of their typing checks: the completion is all there is.
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete reading the data from transceiver."});
    EXPECT_EQ(limits(), (std::vector<QString>{"", "174.00000", "400.00000", ""}));
    EXPECT_EQ(cells(1), (std::vector<QString>{"", ""}));
    EXPECT_EQ(cells(2), (std::vector<QString>{"", ""}));

    // The channels can be written all the same, and what was not shown comes back unchanged.
    prompts.clear();
    typeInto(3, 1, "99.9");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    EXPECT_EQ(radioRow(0x3020),
              (Bytes{0, 9, 9, 9, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    for (int a : {0x3000, 0x3010, 0x3F80})
        EXPECT_EQ(radioRow(a), Bytes(before.begin() + a, before.begin() + a + 16)) << a;
}

TEST_F(FmTransfer, ARadiosOwnBandLimitsGoBackAsTheyCame) {
    // One range in the identification, band B's limits well outside it.
    radio.faults.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB};
    putRadio(0x3F80, {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9});
    read();
    ASSERT_EQ(limits(), (std::vector<QString>{"136.00000", "174.00000", "400.00000", "479.00000"}));
    ASSERT_EQ(state->Band_B_High, 175);

    typeInto(2, 1, "99.9");
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    EXPECT_EQ(radioRow(0x3F80),
              (Bytes{1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9, 0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(radioRow(0x3010)[3], 9);
}

TEST_F(FmTransfer, WriteSendsWhatTheWindowShowsTheOpenEditorIncluded) {
    read();
    const auto before = radio.memory();
    const std::size_t readBytes = lines.back()->sentBytes().size();
    typeInto(2, 1, "99.9");
    typeInto(2, 2, "jazz"); // still in its editor when Write is pressed
    w->Command_Write->click();
    EXPECT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
    ASSERT_TRUE(clock.runUntilIdle());

    EXPECT_EQ(cells(2), (std::vector<QString>{"99.90000", "JAZZ"}));
    EXPECT_EQ(radioRow(0x3010),
              (Bytes{0, 9, 9, 9, 0, 0, 0, 0, 0xFF, 0xFF, 'J', 'A', 'Z', 'Z', 0xFF, 0xFF}));
    // The rows read come back unchanged, the limits with the radio's own bytes beside them.
    for (int a = 0x3000; a < 0x3100; a += 16)
        if (a != 0x3010) {
            ASSERT_EQ(radioRow(a), Bytes(before.begin() + a, before.begin() + a + 16)) << a;
        }
    EXPECT_EQ(radioRow(0x3F80), Bytes(before.begin() + 0x3F80, before.begin() + 0x3F90));
    // 17 frames of 21 bytes after the entry code.
    EXPECT_EQ(lines.back()->sentBytes().size() - readBytes, 8u + 17u * 21u);

    EXPECT_EQ(percents, (std::vector<int>{0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87,
                                          93, 100}));
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Complete writing FM Radio parameters to the transceiver.",
                                    "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "Complete writing FM Radio parameters ");
    EXPECT_EQ(w->ProgressBar1->value(), 100);
}

TEST_F(FmTransfer, WriteIsRefusedWhileALimitCannotGoToTheRadio) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    } cases[] = {
        {"after Clear",
         [this] {
             read();
             w->Command_Clear->click();
         },
         "Over the range of A band lower limit frequency ."},
        // Typed but not yet left (nothing moved the focus): the write checks what it would send.
        {"a band B limit the user emptied",
         [this] {
             read();
             w->Text_pvfo2_B->selectAll();
             QTest::keyClick(w->Text_pvfo2_B, Qt::Key_Delete);
         },
         "Over the range of B band upper limit frequency ."},
        {"a band A lower limit typed above the upper one",
         [this] {
             read(); // band A 140 to 170, in a band of 136 to 174
             w->Text_pvfo1_A->selectAll();
             QTest::keyClicks(w->Text_pvfo1_A, "171");
         },
         "The lower limit frequency can not bigger than the upper limit ."},
        // Clear empties boxes that showed nothing already: still the user's emptying.
        {"after Clear, the radio's limits erased",
         [this] {
             putRadio(0x3F80,
                      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
             read();
             ASSERT_EQ(w->Text_pvfo1_A->Text(), "");
             w->Command_Clear->click();
         },
         "Over the range of A band lower limit frequency ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *state = ProgramState();
        main->startUp(QSize(1024, 768));
        reopen();
        c.prepare();
        prompts.clear();
        const std::size_t opened = lines.size();
        w->Command_Write->click();

        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{c.message, "Operate prompt", PromptIcon::Warning}}));
        EXPECT_EQ(lines.size() > opened ? lines.back()->sentBytes().size() : 0u, 0u);
        EXPECT_FALSE(w->busy());
    }
}

// Before any read or file the window holds what it shows: the default stations and the four
// limits its boxes show, which a write sends as they stand. A limit is three digit bytes of its
// whole MHz; the four bytes beside the limits, which nothing read or loaded gave, are 0.
TEST_F(FmTransfer, BeforeAnyReadAWriteSendsTheLimitsTheBoxesShow) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::vector<QString> shown;
        Bytes sent;
    } cases[] = {
        {"the bands start-up gives",
         [] {},
         {"130.00000", "179.00000", "400.00000", "519.00000"},
         {1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 1, 9, 0, 0, 0, 0}},
        // The identification gives both bands one range, 136 to 174 MHz.
        {"a window opened after an identification",
         [this] {
             identify();
             reopen();
         },
         {"136.00000", "174.00000", "136.00000", "174.00000"},
         {1, 3, 6, 1, 7, 4, 1, 3, 6, 1, 7, 4, 0, 0, 0, 0}},
        // An identification came, but the window still holds what it opened with.
        {"a read that failed after the identification",
         [this] {
             radio.faults.stopAfter = 1;
             w->Command_read->click();
             ASSERT_TRUE(clock.runUntilIdle());
             ASSERT_EQ(state->Band_A_High, 175);
             radio.faults.stopAfter = -1;
         },
         {"130.00000", "179.00000", "400.00000", "519.00000"},
         {1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 1, 9, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *state = ProgramState();
        main->startUp(QSize(1024, 768));
        reopen();
        c.prepare();
        ASSERT_EQ(limits(), c.shown);
        prompts.clear();
        w->Command_Write->click();
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
        EXPECT_EQ(radioRow(0x3F80), c.sent);
        // Channel 1 as the window shows it: 88.90000 PASKO, the name placed by its length.
        EXPECT_EQ(radioRow(0x3000),
                  (Bytes{0, 8, 8, 9, 0, 0, 0, 0, 0xFF, 'P', 'A', 'S', 'K', 'O', 0xFF, 0xFF}));
    }
}

// The row label shows the current row's bytes from what a read or an open brought.
TEST_F(FmTransfer, TheRowLabelShowsTheNewDataAfterARead) {
    // A cell of channel 16 opened and left: the label shows its default station, 105.90000
    // CCTV9.
    click(16, 1);
    click(16, 2);
    ASSERT_EQ(w->Label_chann->Caption(), " 1 0 5 9 0 0 0 0 255 67 67 84 86 57 255 255");
    read();
    // Channel 16 as the radio holds it: 99.10000 ROCK.
    EXPECT_EQ(w->Label_chann->Caption(), " 0 9 9 1 0 0 0 0 255 255 82 79 67 75 255 255");
}

TEST_F(FmTransfer, ButtonsThatWouldDisturbATransferAreRefused) {
    const struct {
        const char* button;
        const char* message;
    } cases[] = {
        {"Command_read", "Read-write operating with transceiver ."},
        {"Command_Write", "Read-write operating with transceiver ."},
        {"Command_Clear", "Read-write operating，don't clear operate .,"},
        {"Command_save", "Read-write operating with transceiver ."},
        {"Command_open", "Read-write operating with transceiver ."},
        {"Command_close", "Read-write operating，don't close the window. ,"},
    };
    w->Command_read->click();
    clock.advance(300);
    ASSERT_TRUE(w->busy());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        prompts.clear();
        const std::vector<QString> shown = cells(1);
        w->findChild<CommandButton*>(c.button)->click();
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{{c.message, "Operate prompt", PromptIcon::Warning}}));
        EXPECT_EQ(cells(1), shown);
        EXPECT_TRUE(main->host().isLoaded(forms::frm_FM));
    }
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_adj));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_adj));
    // Write encodes the rows even so.
    EXPECT_EQ(w->stage()(0, 1), 8);

    // Nor does the window close from its frame.
    prompts.clear();
    EXPECT_FALSE(main->host().Unload(forms::frm_FM));
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Read-write operating，don't close the window.,"});

    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(cells(1), (std::vector<QString>{"87.60000", "CCTV2"}));
}

TEST_F(FmTransfer, SilentRadioEndsInPanelTwoAlone) {
    radio.faults.silent = true;
    w->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(lines.back()->closedAt(), (std::vector<std::int64_t>{1085, 3670, 6255, 8840}));
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_TRUE(prompts.shown().empty());
    // Given up: the window no longer says it is connecting.
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(cells(1), (std::vector<QString>{"88.90000", "PASKO"}));
    EXPECT_FALSE(w->busy());

    main->Language_chn_Click();
    reopen();
    w->Command_read->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(panel(2), "联机故障 ！");
}

TEST_F(FmTransfer, AnIdentificationTheEditorCannotUseEndsTheReadClearly) {
    const struct {
        const char* name;
        Bytes frame;
    } cases[] = {
        {"the identification of the first entry code", {0xAA, 1, 3, 6, 1, 7, 4, 0xDD}},
        {"a range that is no digits", {0xAA, 1, 3, 0x0A, 1, 7, 4, 0xBB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *state = ProgramState();
        main->startUp(QSize(1024, 768));
        reopen();
        radio.faults.identFrame = c.frame;
        prompts.clear();
        const std::vector<QString> shownLimits = limits();
        const double bandBefore = state->Band_A_High;
        w->Command_read->click();
        ASSERT_EQ(w->Label_tr_count->Caption(), "Connecting with transceiver. ");
        ASSERT_TRUE(clock.runUntilIdle());

        EXPECT_FALSE(w->busy());
        EXPECT_EQ(panel(2), "Communication fault.");
        EXPECT_TRUE(prompts.shown().empty());
        EXPECT_EQ(w->Label_tr_count->Caption(), "");
        EXPECT_FALSE(w->ProgressBar1->isVisible());
        EXPECT_EQ(cells(1), (std::vector<QString>{"88.90000", "PASKO"}));
        EXPECT_EQ(limits(), shownLimits);
        EXPECT_EQ(state->Band_A_High, bandBefore) << "no range taken from it";
    }
}

TEST_F(FmTransfer, MissingPortStartsNothing) {
    portPresent = false;
    reopen();
    prompts.clear();
    w->Command_read->click();
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{{"Communication port is error, please setting right "
                                    "communication port . ！",
                                    "Operate prompt", PromptIcon::Warning}}));
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_EQ(state->Port_Err, -1);
}

// ---- File ----

class FmFileWindow : public FmTransfer {
protected:
    void SetUp() override {
        FmTransfer::SetUp();
        ASSERT_TRUE(temp.isValid());
        path = temp.filePath("stations.adj").toStdString();
    }
    // Opens the dialog with the window's button, names the file and confirms.
    void throughDialog(CommandButton* button, const QString& dialogName) {
        button->click();
        auto* d = main->host().form<FileDialog>(dialogName);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(temp.path());
        d->Text1->setText(QStringLiteral("stations.adj"));
        d->Command_enter->click();
        ASSERT_FALSE(main->host().isLoaded(dialogName));
    }
    // Opens the file with the window's Open button; the window's poll serves it.
    void openThroughDialog() {
        throughDialog(w->Command_open, forms::Form_open_adj);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    }

    QTemporaryDir temp;
    std::string path;
};

// A file saved before anything was read holds the limits the window showed: loaded again, it
// shows them, and a write puts them into the radio. A file with limits of 0 MHz (what a save
// before any read once held) shows none, and a write refuses to put them into the radio.
TEST_F(FmFileWindow, AFileSavedBeforeAnyReadHoldsTheLimitsShown) {
    throughDialog(w->Command_save, forms::Form_save_adj);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    const std::string saved = readAll(path);
    EXPECT_TRUE(saved.ends_with(
        "\r\n 1  3  0  1  7  9  4  0  0  5  1  9  0  0  0  0  0  0  0  0  0  0 \r\n"))
        << saved;
    w->Command_Clear->click();
    prompts.clear();
    openThroughDialog();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    EXPECT_EQ(limits(), (std::vector<QString>{"130.00000", "179.00000", "400.00000", "519.00000"}));
    EXPECT_EQ(cells(1), (std::vector<QString>{"88.90000", "PASKO"}));
    prompts.clear();
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
    EXPECT_EQ(radioRow(0x3F80), (Bytes{1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 1, 9, 0, 0, 0, 0}));

    // The same file with limits of 0 MHz.
    const std::string zeros =
        " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n";
    writeAll(path, saved.substr(0, saved.rfind("\r\n", saved.size() - 3) + 2) + zeros);
    const Bytes radioLimits = radioRow(0x3F80);
    prompts.clear();
    openThroughDialog();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    EXPECT_EQ(limits(), (std::vector<QString>{"", "", "", ""}));
    prompts.clear();
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Over the range of A band lower limit frequency ."});
    EXPECT_EQ(radioRow(0x3F80), radioLimits);
}

// The row label shows the current row's bytes from what a file brought.
TEST_F(FmFileWindow, TheRowLabelShowsTheNewDataAfterAnOpen) {
    click(16, 1);
    click(16, 2);
    ASSERT_EQ(w->Label_chann->Caption(), " 1 0 5 9 0 0 0 0 255 67 67 84 86 57 255 255");
    // Channel 16 in the file: 88.90000, no name.
    std::string text = " 16 \r\n";
    for (int r = 1; r <= 16; ++r)
        text += r == 16 ? " 0  8  8  9  0  0  0  0  255  255  255  255  255  255  255  255  0  0 "
                          " 0  0  0  0 \r\n"
                        : " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255  0  0 "
                          " 0  0  0  0 \r\n";
    writeAll(path, text);
    openThroughDialog();
    EXPECT_EQ(w->Label_chann->Caption(), " 0 8 8 9 0 0 0 0 255 255 255 255 255 255 255 255");
}

TEST_F(FmFileWindow, SavedThroughTheDialogAndLoadedBackAfterClear) {
    read();
    typeInto(3, 1, "95");
    typeInto(3, 2, "news");
    throughDialog(w->Command_save, forms::Form_save_adj);
    // The window's own poll serves the request its dialog raised.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Complete storing channel parameter.",
                                                     "Operate prompt", PromptIcon::Warning}}));
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    const std::string text = readAll(path);
    EXPECT_EQ(text.substr(0, 6), " 16 \r\n");
    EXPECT_NE(text.find(" 1  4  0  1  7  0  1  5  0  1  6  0  17  34  51  68  0  0  0  0  0  0 "
                        "\r\n"),
              std::string::npos);

    std::vector<std::vector<QString>> shown;
    for (int r = 1; r <= 16; ++r)
        shown.push_back(cells(r));
    const std::vector<QString> limitsShown = limits();
    ASSERT_EQ(shown[2], (std::vector<QString>{"95.00000", "NEWS"}));
    w->Command_Clear->click();
    ASSERT_EQ(cells(1), (std::vector<QString>{"", ""}));

    prompts.clear();
    openThroughDialog();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    for (int r = 1; r <= 16; ++r)
        ASSERT_EQ(cells(r), shown[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(limits(), limitsShown);

    // And what is loaded is what a write sends.
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioRow(0x3020),
              (Bytes{0, 9, 5, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'N', 'E', 'W', 'S', 0xFF, 0xFF}));
    EXPECT_EQ(radioRow(0x3F80),
              (Bytes{1, 4, 0, 1, 7, 0, 1, 5, 0, 1, 6, 0, 0x11, 0x22, 0x33, 0x44}));
}

// A channel deleted and made again in its row takes the name the row shows, which is none: not
// the name the deleted channel had, whether a read gave it or the user typed it. The write, the
// file and the next read all hold what the grid shows. Bytes worked out by hand from the record
// layout: 99.9 MHz is 0 9 9 9 0 0 0 0, no name eight 255.
TEST_F(FmFileWindow, AChannelMadeAgainAfterADeletionHasNoOldName) {
    const struct {
        const char* name;
        const char* typedName; // typed over the name the radio gave, before the deletion
    } cases[] = {
        {"the name a read gave", nullptr},
        {"a name the user typed", "jazz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putRecord(1, {0, 8, 7, 6, 0, 0, 0, 0, 0xFF, 'C', 'C', 'T', 'V', '2', 0xFF, 0xFF});
        reopen();
        read();
        ASSERT_EQ(cells(1), (std::vector<QString>{"87.60000", "CCTV2"}));
        if (c.typedName != nullptr) {
            typeInto(1, 2, c.typedName);
            click(5, 1);
            ASSERT_EQ(cells(1), (std::vector<QString>{"87.60000", "JAZZ"}));
        }
        typeInto(1, 1, ""); // the frequency emptied, and the cell left
        click(5, 1);
        ASSERT_EQ(cells(1), (std::vector<QString>{"", ""}));
        typeInto(1, 1, "99.9");
        click(5, 1);
        ASSERT_EQ(cells(1), (std::vector<QString>{"99.90000", ""}));
        EXPECT_TRUE(prompts.shown().empty());

        w->Command_Write->click();
        ASSERT_TRUE(clock.runUntilIdle());
        EXPECT_EQ(promptTexts(),
                  std::vector<QString>{"Complete writing FM Radio parameters to the transceiver."});
        EXPECT_EQ(radioRow(0x3000),
                  (Bytes{0, 9, 9, 9, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

        prompts.clear();
        std::filesystem::remove(path);
        throughDialog(w->Command_save, forms::Form_save_adj);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
        EXPECT_TRUE(
            readAll(path).starts_with(" 16 \r\n 0  9  9  9  0  0  0  0  255  255  255  255  "
                                      "255  255  255  255  0  0  0  0  0  0 \r\n"))
            << readAll(path);

        // The radio read again into a fresh window.
        reopen();
        read();
        EXPECT_EQ(cells(1), (std::vector<QString>{"99.90000", ""}));
    }
}

// Clear is the user's emptying of every channel and limit: a save after it holds empty channels
// and limits of 0, and beside them the radio's own bytes as they were read.
TEST_F(FmFileWindow, ASaveAfterClearHoldsTheClearedWindow) {
    read();
    w->Command_Clear->click();
    throughDialog(w->Command_save, forms::Form_save_adj);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing channel parameter."});
    std::string expected = " 16 \r\n";
    for (int r = 0; r < 16; ++r)
        expected += " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255  0  0  0  0 "
                    " 0  0 \r\n";
    expected += " 0  0  0  0  0  0  0  0  0  0  0  0  17  34  51  68  0  0  0  0  0  0 \r\n";
    EXPECT_EQ(readAll(path), expected);
}

// A radio without band limits: the file gets its bytes as they came, not a limit of 0 MHz the
// radio never held.
TEST_F(FmFileWindow, ErasedLimitsAreSavedAsTheyCame) {
    putRadio(0x3F80, std::vector<int>(12, 0xFF));
    read();
    ASSERT_EQ(limits(), (std::vector<QString>{"", "", "", ""}));
    throughDialog(w->Command_save, forms::Form_save_adj);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    EXPECT_TRUE(readAll(path).ends_with(
        "\r\n 255  255  255  255  255  255  255  255  255  255  255  255  17  34  51  68  0  0  "
        "0  0  0  0 \r\n"))
        << readAll(path);

    // The file so saved loads back, its limits shown as none, and saves again as it was.
    const std::string saved = readAll(path);
    w->Command_Clear->click();
    prompts.clear();
    openThroughDialog();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    EXPECT_EQ(limits(), (std::vector<QString>{"", "", "", ""}));
    prompts.clear();
    throughDialog(w->Command_save, forms::Form_save_adj);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    EXPECT_EQ(readAll(path), saved);
}

// An FM file as a user may hold one: every value, saved again with no edit, comes back as it was.
TEST_F(FmFileWindow, ALoadedFileSavedWithoutAnEditKeepsEveryValue) {
    const std::vector<std::vector<int>> rows = {
        {0, 9, 3, 5, 0, 0, 0, 0, 'B', 'B', 'C', ' ', 'R', '4', 255, 255}, // a blank inside
        {0, 9, 0, 1, 0, 0, 0, 0, 255, 255, 'F', 'M', ' ', '1', 255, 255},
        {1, 0, 0, 7, 0, 0, 0, 0, 'A', 'B', 255, 255, 255, 255, 255, 255}, // left-aligned
        {0, 8, 8, 0, 0, 0, 0, 0, 255, 255, 255, 'X', 0, 0x12, 0x34, 255}, // stray bytes behind
        {'9', '5', '.', '5', 0, 0, 0, 0, 'R', 'O', 'C', 'K', 255, 255, 255, 255}, // no digits
        {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
        {0, 0, 0, 0, 0, 0, 0, 0, 'O', 'L', 'D', 255, 255, 255, 255, 255}, // deleted, name left
        {1, 0, 7, 9, 9, 9, 9, 9, 255, 255, 255, 'Q', 255, 255, 255, 255},
        {0, 0, 8, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255}, // 8 MHz
        {0, 9, 5, 5, 0, 0, 0, 0, ' ', 'L', 255, 'U', ' ', 'D', 'R', 'A'},
        {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255},
        {0, 9, 9, 9, 0, 0, 0, 0, 127, 128, 200, 33, 32, 255, 0, 1},
        {1, 0, 8, 0, 0, 0, 0, 0, 255, 255, 'K', 'R', 'A', 'V', 255, 255},
        {0, 8, 7, 5, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255},
        {1, 0, 5, 9, 0, 0, 0, 0, 255, 'C', 'C', 'T', 'V', '9', 255, 255},
        {0, 8, 8, 9, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255},
        {1, 3, 6, 1, 7, 4, 4, 1, 0, 4, 7, 9, 17, 34, 51, 68}, // a UHF band B
    };
    std::string text = " 16 \r\n";
    for (const auto& row : rows) {
        for (int v : row)
            text += " " + std::to_string(v) + " ";
        text += " 0  0  0  0  0  0 \r\n";
    }
    writeAll(path, text);
    openThroughDialog();
    ASSERT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    EXPECT_EQ(cells(1), (std::vector<QString>{"93.50000", "BBCR4"}));
    EXPECT_EQ(cells(4), (std::vector<QString>{"88.00000", "X4"}));
    EXPECT_EQ(cells(5), (std::vector<QString>{"", ""}));
    EXPECT_EQ(limits(), (std::vector<QString>{"136.00000", "174.00000", "410.00000", "479.00000"}));

    // Every cell opened and left, another window and back: nothing the user changed.
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 2; ++c)
            click(r, c);
    main->Open_Model_Dialog();
    ASSERT_TRUE(main->host().Unload(forms::Form_type));
    prompts.clear();
    std::filesystem::remove(path);
    throughDialog(w->Command_save, forms::Form_save_adj);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().empty(); }, 3000));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Complete storing channel parameter."});
    EXPECT_EQ(readAll(path), text);
}

TEST_F(FmFileWindow, AFileOfTheChannelsAloneLeavesTheBandLimitsAsTheyAre) {
    read();
    const std::vector<QString> limitsRead = limits();
    // The count line and 16 channel lines, no band-limit line: 101.5 MHz JAZZ on channel 4.
    std::string text = " 16 \r\n";
    for (int r = 1; r <= 16; ++r)
        text += r == 4 ? " 1  0  1  5  0  0  0  0  255  255  74  65  90  90  255  255  0  0  0  0 "
                         " 0  0 \r\n"
                       : " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255  0  0 "
                         " 0  0  0  0 \r\n";
    writeAll(path, text);
    openThroughDialog();
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Succeed fold the channel parameter from file."});
    for (int r = 1; r <= 16; ++r)
        ASSERT_EQ(cells(r), r == 4 ? (std::vector<QString>{"101.50000", "JAZZ"})
                                   : (std::vector<QString>{"", ""}))
            << r;
    EXPECT_EQ(limits(), limitsRead);

    // The limits go back to the radio as they were read, with the radio's own bytes beside them.
    w->Command_Write->click();
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(radioRow(0x3030),
              (Bytes{1, 0, 1, 5, 0, 0, 0, 0, 0xFF, 0xFF, 'J', 'A', 'Z', 'Z', 0xFF, 0xFF}));
    EXPECT_EQ(radioRow(0x3F80),
              (Bytes{1, 4, 0, 1, 7, 0, 1, 5, 0, 1, 6, 0, 0x11, 0x22, 0x33, 0x44}));
}

// A file that is no FM file by its layout changes nothing and says how it is laid out (other bad
// files, through the Open dialog: BadFilesInWindows).
TEST_F(FmFileWindow, AFileLaidOutOtherwiseChangesNothing) {
    std::string adjText;
    for (int r = 0; r < 16; ++r)
        adjText += " 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16 \r\n";
    // A count line, then 17 lines of 22 values, all 0 but the first of the last line.
    auto fmText = [](int count, int firstLimitDigit) {
        std::string t = " " + std::to_string(count) + " \r\n";
        for (int r = 0; r < 17; ++r) {
            for (int c = 0; c < 22; ++c)
                t += " " + std::to_string(r == 16 && c == 0 ? firstLimitDigit : 0) + " ";
            t += "\r\n";
        }
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"a calibration file", adjText,
         "This is not an FM radio channel file: it holds 16 lines of 16 values, as a "
         "calibration file does. "},
        {"a count other than 16", fmText(15, 0),
         "This is not an FM radio channel file: its first line holds 15. "},
    };
    state->File_Name = path;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.text);
        prompts.clear();
        w->Load_From_File();
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.shown()[0].text.contains(c.says))
            << prompts.shown()[0].text.toStdString();
        EXPECT_EQ(cells(1), (std::vector<QString>{"88.90000", "PASKO"}));
        EXPECT_EQ(limits(),
                  (std::vector<QString>{"130.00000", "179.00000", "400.00000", "519.00000"}));
    }

    // A save that cannot be written says so, and not that it is done.
    state->File_Name = temp.path().toStdString();
    prompts.clear();
    w->Save_To_File();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_NE(prompts.shown()[0].text, "Complete storing channel parameter.");
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
}

TEST_F(FmFileWindow, OnlyRequestsOfItsOwnDialogsAreServedAndNotWhileBusy) {
    EXPECT_EQ(w->Timer4->Interval(), 500);
    // The calibration editor's request.
    test::raiseForAnother(*state, FileRequest::AdjSave, path, "frm_Adj_Txp");
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Save_Req, -1);
    EXPECT_FALSE(std::filesystem::exists(path));

    test::raiseFor(*state, FileRequest::AdjSave, path, w);
    w->Command_read->click();
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Save_Req, -1) << "not while the transfer runs";
    ASSERT_TRUE(clock.runUntilIdle());
    w->Timer4_Timer();
    EXPECT_EQ(state->Adj_Save_Req, -1) << "the calibration editor's request still waits";
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(FmFileWindow, CloseTakesItsOwnDialogAlong) {
    w->Command_save->click();
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_adj));
    showFileDialog(main->host(), forms::Form_open_adj, QStringLiteral("frm_Adj_Txp"));
    w->Command_close->click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_FM));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_adj));
    EXPECT_TRUE(main->host().isLoaded(forms::Form_open_adj)) << "another window's dialog stays";
}

} // namespace
} // namespace zepha::test
