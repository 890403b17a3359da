// The program's windows as a user meets them on a desktop: Xvfb with a window manager (see
// zepha_add_xvfb_test WINDOW_MANAGER), real keys and mouse clicks, real message boxes, and the
// emulated radio on every window's serial line under a virtual clock.
#include "support/focus_window_fixture.h"

#include "app/named_openers.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"
#include "platform/command_button.h"
#include "platform/desk.h"
#include "platform/message_box_prompt.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "platform/timer_control.h"
#include "platform_serial/env_var.h"
#include "shell/memory_map.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

#include <array>

namespace zepha::test {
namespace {

using Record = std::array<int, 16>;

// 145.00000, tx 145.60000, rx 88.5, tx D023N, VHF code 3, LOW, N, BOT, busy lock, scan off.
constexpr Record Vhf_Channel = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14,
                                0x75, 0x03, 0x01, 0x00, 0x02, 0x00, 0x01, 0x09};

class Desktop : public FocusWindowTest {
protected:
    Record row(int r) const {
        Record out{};
        for (int c = 0; c < 16; ++c)
            out[static_cast<std::size_t>(c)] = state.Mem_Image(r, c);
        return out;
    }
    void putRow(int r, const Record& bytes) {
        for (int c = 0; c < 16; ++c)
            state.Mem_Image(r, c) = static_cast<Int16>(bytes[static_cast<std::size_t>(c)]);
    }
    // A click on a cell of a grid, counted as the window's code counts them.
    static void clickCell(Grid* g, int r, int c) {
        const QModelIndex index = g->model()->index(r - g->FixedRows(), c - g->FixedCols());
        g->scrollTo(index);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
    }
    frm_chann* channels() const { return main->host().form<frm_chann>(forms::frm_chann); }
};

// Enter after a channel name closes the name's editor; the Space that follows must not reach
// the Clear button, which would empty every channel without asking.
TEST_F(Desktop, SpaceAfterANameAndEnterClearsNoChannel) {
    putRow(0, Vhf_Channel);
    main->Channel_edit_Click();
    deleteClosedWindows();
    frm_chann* w = channels();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));

    clickCell(w->MSF_Chann, 1, 12);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }));
    typeHere("call");
    keyHere(Qt::Key_Return);
    keyHere(Qt::Key_Space);
    clickCell(w->MSF_Chann, 3, 2); // on to another cell: the name is taken

    EXPECT_EQ(row(0), Vhf_Channel);
    EXPECT_EQ(row(memmap::Name_Rows.first), (Record{'C', 'A', 'L', 'L', 255, 255, 255, 255, 255,
                                                    255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(w->MSF_Chann->TextMatrix(1, 12), "CALL");
    EXPECT_TRUE(boxes.shown.empty());
}

// A read of 64 channels shows 64 in the alternative option editor. The user opens the option
// file dialog and cancels it: the editor shows what it showed, not a count from elsewhere.
TEST_F(Desktop, CancelledFileDialogLeavesTheEditorAsItWas) {
    radio.memory()[0x0E20 + 46] = 64;
    openNamed(*main, {QStringLiteral("alt-mod")});
    auto* w = main->host().form<AltOptionForm>(forms::frm_Adj_Mod);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitActive(*main));
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(w->Text_chann_total->Text(), "64");

    QTest::mouseClick(w->Command_open, Qt::LeftButton);
    auto* dialog = main->host().form<FileDialog>(forms::Form_open_menu);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    QTest::mouseClick(dialog->Command_close, Qt::LeftButton);
    ASSERT_TRUE(waitActive(*main)) << "the window manager gives the main window back";
    QTest::qWait(100);

    EXPECT_EQ(main->host().activeChild(), w);
    EXPECT_EQ(w->Text_chann_total->Text(), "64");
}

// Read from radio (Ctrl+R) with the channel, options and DTMF editors open: each shows what was
// read as soon as the read is done, before the user goes back to it.
TEST_F(Desktop, OpenEditorsShowACompletedReadAtOnce) {
    for (std::size_t c = 0; c < 16; ++c) {
        radio.memory()[0x0020 + c] = static_cast<std::uint8_t>(Vhf_Channel[c]); // channel 2
        radio.memory()[0x1020 + c] = c < 3 ? "RPT"[c] : 0xFF;
    }
    // Channel 5 is empty, yet its record holds more than its empty mark.
    const Record leftover = {0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE,
                             0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    for (std::size_t c = 0; c < 16; ++c)
        radio.memory()[0x0050 + c] = static_cast<std::uint8_t>(leftover[c]);
    radio.memory()[0x0E20 + 6] = 5; // time-out: 90 s
    // An erased channel count, which no one typed: shown, not refused.
    radio.memory()[0x0E20 + 46] = 0xFF;
    const std::uint8_t ownId[] = {1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < 5; ++i)
        radio.memory()[0x0CAA + i] = ownId[i]; // row 202, columns 10..14
    main->Optional_edit_Click();
    main->Dtmf_edit_Click();
    auto* options = main->host().form<frm_option>(forms::frm_option);
    auto* dtmf = main->host().form<frm_dtmf>(forms::frm_dtmf);
    ASSERT_TRUE(options != nullptr && dtmf != nullptr && channels() != nullptr);
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(channels()->MSF_Chann->TextMatrix(3, 2), "");

    shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    QTest::mouseClick(reader->Command_read, Qt::LeftButton);
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(waitActive(*main));

    EXPECT_EQ(boxes.shown, std::vector<QString>{"Complete reading the data from transceiver."});
    EXPECT_EQ(main->host().activeChild(), reader) << "the user is still in the read window";
    EXPECT_EQ(channels()->MSF_Chann->TextMatrix(3, 2), "145.00000");
    EXPECT_EQ(channels()->MSF_Chann->TextMatrix(3, 12), "RPT");
    EXPECT_EQ(options->Combo_tot->Text(), "90");
    EXPECT_FALSE(options->Text_chann_total->hasFocus());
    EXPECT_EQ(dtmf->Text_Ani->Text(), "12345");
    EXPECT_EQ(channels()->MSF_Chann->TextMatrix(6, 2), "");
    // Showing it changed nothing of what was read.
    for (int r = 0; r <= 383; ++r)
        for (int c = 0; c < 16; ++c)
            if (r != memmap::Prelude_Row) {
                ASSERT_EQ(state.Mem_Image(r, c),
                          radio.memory()[static_cast<std::size_t>(r * 16 + c)])
                    << r << "," << c;
            }
}

// File > Open (Ctrl+O) with the channel, options and DTMF editors open: each shows the file's data
// as soon as it is loaded (behind the completion box), and still once the dialog has closed,
// though coming back from the dialog runs no activation.
TEST_F(Desktop, OpenEditorsShowALoadedChannelFile) {
    main->Optional_edit_Click();
    main->Dtmf_edit_Click();
    ASSERT_TRUE(waitActive(*main));
    MemImage file = state.Mem_Image;
    for (int c = 0; c < 16; ++c) {
        file(2, c) = static_cast<Int16>(Vhf_Channel[static_cast<std::size_t>(c)]);
        file(memmap::Name_Rows.first + 2, c) = static_cast<Int16>(c < 3 ? "RPT"[c] : 0xFF);
    }
    file(226, 6) = 5;           // time-out: 90 s
    for (int i = 0; i < 5; ++i) // own ID 12345
        file(202, 10 + i) = static_cast<Int16>(i + 1);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile out(dir.filePath("radio.dat"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (int r = 0; r <= 480; ++r) {
            QByteArray line;
            for (int c = 0; c < 16; ++c)
                line += ' ' + QByteArray::number(file(r, c)) + ' ';
            out.write(line + "\r\n");
        }
    }

    // Behind the completion box the open editors show the file already.
    std::vector<QString> behindTheBox;
    boxes.whileShown = [&](const QString&) {
        auto* opt = main->host().form<frm_option>(forms::frm_option);
        auto* dt = main->host().form<frm_dtmf>(forms::frm_dtmf);
        if (opt != nullptr && dt != nullptr && channels() != nullptr)
            behindTheBox = {channels()->MSF_Chann->TextMatrix(3, 2),
                            channels()->MSF_Chann->TextMatrix(3, 12), opt->Combo_tot->Text(),
                            dt->Text_Ani->Text()};
    };
    shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_O));
    auto* dialog = main->host().form<FileDialog>(forms::Form_open_chann);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    dialog->Dir1->setPath(dir.path());
    dialog->Text1->setText("radio.dat");
    QTest::mouseClick(dialog->Command_enter, Qt::LeftButton);
    ASSERT_TRUE(waitActive(*main));
    QTest::qWait(100);
    deleteClosedWindows();

    EXPECT_EQ(boxes.shown, std::vector<QString>{"Succeed fold the parameter from file."});
    auto* options = main->host().form<frm_option>(forms::frm_option);
    auto* dtmf = main->host().form<frm_dtmf>(forms::frm_dtmf);
    ASSERT_TRUE(options != nullptr && dtmf != nullptr && channels() != nullptr);
    EXPECT_EQ(channels()->MSF_Chann->TextMatrix(3, 2), "145.00000");
    EXPECT_EQ(channels()->MSF_Chann->TextMatrix(3, 12), "RPT");
    EXPECT_EQ(options->Combo_tot->Text(), "90");
    EXPECT_EQ(dtmf->Text_Ani->Text(), "12345");
    EXPECT_EQ(behindTheBox, (std::vector<QString>{"145.00000", "RPT", "90", "12345"}));
}

// The user types a name, goes to another editor with the mouse and comes back by the channel
// editor's title bar: the name was taken on the way out, the other editor kept the keyboard,
// and on the way back the keyboard is not on Clear.
TEST_F(Desktop, NameTakenOnAWindowSwitchAndNoClearOnTheWayBack) {
    putRow(0, Vhf_Channel);
    main->Channel_edit_Click();
    main->Optional_edit_Click();
    deleteClosedWindows();
    frm_chann* w = channels();
    auto* options = main->host().form<frm_option>(forms::frm_option);
    ASSERT_TRUE(w != nullptr && options != nullptr);
    auto* chann = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(chann, nullptr);
    chann->move(0, 0);
    ASSERT_TRUE(waitActive(*main));
    QTest::mouseClick(chann, Qt::LeftButton, {}, QPoint(chann->width() / 2, 8));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeChild() == w; }));

    clickCell(w->MSF_Chann, 1, 12);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }));
    typeHere("call");
    QTest::mouseClick(options->Text_chann_total, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeChild() == options; }));
    QTest::qWait(100);
    EXPECT_TRUE(options->Text_chann_total->hasFocus());
    EXPECT_EQ(row(memmap::Name_Rows.first)[0], 'C') << "the name is taken as the user leaves";

    QTest::mouseClick(chann, Qt::LeftButton, {}, QPoint(chann->width() / 2, 8));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeChild() == w; }));
    QTest::qWait(100);
    EXPECT_NE(QApplication::focusWidget(), w->Command_Clear);
    keyHere(Qt::Key_Space);

    EXPECT_EQ(row(0), Vhf_Channel);
    EXPECT_TRUE(boxes.shown.empty());
}

// What a message box showed over the main window, as the user sees it: its text, its frame, the
// room its text had and the height and width the text needed. The box is answered with OK and
// a picture of the main window goes to `shot`.
struct ShownBox {
    QString text;
    QRect box, label;
    int labelNeeds = 0;
    int widestLine = 0;
};
void captureNextBox(const MDImain& main, const QString& shot, ShownBox& seen) {
    whenMessageBoxShows([&main, shot, &seen](QMessageBox& shown) {
        // The window manager frames the box and it paints itself.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents();
        seen.text = shown.text();
        seen.box = shown.frameGeometry();
        if (const auto* l = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.label = l->contentsRect();
            seen.labelNeeds = l->heightForWidth(l->width());
            for (const QString& line : shown.text().split('\n'))
                seen.widestLine =
                    std::max(seen.widestLine, l->fontMetrics().horizontalAdvance(line));
        }
        const QRect frame = main.frameGeometry();
        EXPECT_TRUE(QGuiApplication::primaryScreen()
                        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(shot));
        shown.button(QMessageBox::Ok)->click();
    });
}

// The port error box as the user sees it over the 1024 x 768 main window, in both languages:
// the message and the device line below it, whole, inside the screen. The pictures go to the
// test output for a look.
TEST(PortErrorBox, ShowsBothLinesWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString device = dir.filePath("ttyUSB0");
    zepha::testing::EnvVar com1("ZEPHA_COM1", device.toLocal8Bit());
    const QString out = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(out);
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        ProgramState state;
        MessageBoxPrompt boxes;
        platform::QtTimerSource timers;
        MDImain main(state, boxes);
        main.setLinkServices({[] { return std::make_unique<platform::QtSerialLine>(); }, &timers});
        main.startUp(QSize(1024, 768));
        ASSERT_TRUE(showActive(main));
        if (chinese)
            main.Language_chn_Click();
        main.Prog_read_Click();
        auto* reader = main.host().form<Form_Comm_Read>(forms::Form_Comm_Read);
        ASSERT_NE(reader, nullptr);

        ShownBox seen;
        captureNextBox(main, out + (chinese ? "/port-error-zh.png" : "/port-error-en.png"), seen);
        QTest::mouseClick(reader->Command_read, Qt::LeftButton);
        const auto& [text, box, label, labelNeeds, widestLine] = seen;

        EXPECT_TRUE(text.contains(chinese ? "：没有这个设备。" : ": no such device."))
            << text.toStdString();
        EXPECT_TRUE(text.contains(device)) << text.toStdString();
        EXPECT_TRUE(main.frameGeometry().contains(box)) << "the box stays over the main window";
        EXPECT_LE(labelNeeds, label.height()) << "the text is cut off";
        // Each line stays one line: the first one's closing "！" is not left alone below it.
        EXPECT_LE(widestLine, label.width()) << "a line is broken";
    }
}

} // namespace
} // namespace zepha::test

namespace zepha::test {
namespace {

// The boxes of the calibration editor's file work, as the user sees them over the 1024 x 768
// main window in both languages: the whole text inside the box, the box inside the screen. A
// two-tone signalling file and a dump of 0xFF bytes under the calibration file's suffix are
// refused; a save onto a folder's name fails, with its reason on a line of its own. The
// pictures go to the test output for a look.
TEST(FileRefusalBoxes, ShowTheirWholeText) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile tones(dir.filePath("tones.adj"));
        ASSERT_TRUE(tones.open(QIODevice::WriteOnly));
        for (int r = 0; r < 48; ++r)
            tones.write(QByteArray(" 0 ").repeated(16) + "\r\n");
        QFile dump(dir.filePath("dump.adj"));
        ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
        dump.write(QByteArray(1'000'000, '\xFF'));
        ASSERT_TRUE(QDir(dir.path()).mkdir("taken.adj"));
    }
    const struct {
        const char* shot;
        const char* file;
        bool save;
        const char *en, *zh; // a part of the text
    } boxes[] = {
        {"wrong-kind", "tones.adj", false, "a two-tone signalling file", "是两音信令文件"},
        {"not-a-number", "dump.adj", false,
         "Value 1 of the file is not a number (\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF…).",
         "文件第 1 个数值不是数字（\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF…）。"},
        {"save-failed", "taken.adj", true, "\nThis is a folder, not a file.",
         "\n这是文件夹，不是文件。"},
    };
    const QString shots = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(shots);
    for (const auto& b : boxes)
        for (bool chinese : {false, true}) {
            SCOPED_TRACE(std::string(b.shot) + (chinese ? ", Chinese" : ", English"));
            ProgramState state;
            MessageBoxPrompt prompt;
            MDImain main(state, prompt);
            main.startUp(QSize(1024, 768));
            ASSERT_TRUE(showActive(main));
            if (chinese)
                main.Language_chn_Click();
            openNamed(main, {QStringLiteral("calibration")});
            Form* w = main.host().form(forms::frm_Adj_Txp);
            ASSERT_NE(w, nullptr);
            QTest::mouseClick(
                w->findChild<CommandButton*>(b.save ? "Command_save" : "Command_open"),
                Qt::LeftButton);
            auto* d =
                main.host().form<FileDialog>(b.save ? forms::Form_save_adj : forms::Form_open_adj);
            ASSERT_NE(d, nullptr);
            d->Dir1->setPath(dir.path());
            d->Text1->setText(QString::fromLatin1(b.file));

            ShownBox seen;
            captureNextBox(main, shots + "/" + b.shot + (chinese ? "-zh.png" : "-en.png"), seen);
            QTest::mouseClick(d->Command_enter, Qt::LeftButton);
            w->findChild<TimerControl*>("Timer4")->Timer();
            const auto& [text, box, label, labelNeeds, widestLine] = seen;
            (void)widestLine;

            EXPECT_TRUE(text.contains(QString::fromUtf8(chinese ? b.zh : b.en)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(dir.filePath(b.file))) << text.toStdString();
            EXPECT_TRUE(main.frameGeometry().contains(box)) << "the box stays over the main window";
            EXPECT_LE(labelNeeds, label.height()) << "the text is cut off";
            main.host().Unload(forms::frm_Adj_Txp);
            deleteClosedWindows();
        }
}

} // namespace
} // namespace zepha::test

namespace zepha::test {
namespace {

// Qt's own texts follow the Language menu: after 中文 the buttons of the program's message boxes
// read 确定 and 取消, after English OK and Cancel again. A picture of the Chinese box over the
// 1024 x 768 main window goes to the test output for a look.
TEST(MessageBoxButtons, FollowTheLanguageMenu) {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + "/qtbase_zh_CN.qm"))
        GTEST_SKIP() << "Qt's Chinese translation " << translations.toStdString()
                     << "/qtbase_zh_CN.qm is not installed (Debian package qt6-translations-l10n, "
                        "which scripts/deps.sh installs)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile words(dir.filePath("words.dat"));
        ASSERT_TRUE(words.open(QIODevice::WriteOnly));
        words.write("one two\r\n");
    }
    const QString shots = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(shots);
    ProgramState state;
    MessageBoxPrompt prompt;
    MDImain main(state, prompt);
    main.startUp(QSize(1024, 768));
    ASSERT_TRUE(showActive(main));
    // A menu entry, picked with the mouse.
    auto pick = [&main](const char* menuName, const char* entryName) {
        QMenuBar* bar = main.menuBar();
        auto* menu = main.findChild<QMenu*>(menuName);
        auto* entry = main.findChild<QAction*>(entryName);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(entry, nullptr);
        // After a language switch the bar takes the height of its new captions.
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->height() == bar->sizeHint().height(); }));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menuName;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    };
    // The texts of the buttons of the next message box, which is then answered.
    auto nextBoxButtons = [&main](QString& ok, QString& cancel, const QString& shot) {
        whenMessageBoxShows([&main, &ok, &cancel, shot](QMessageBox& box) {
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 300)
                QCoreApplication::processEvents();
            if (QAbstractButton* b = box.button(QMessageBox::Cancel))
                cancel = b->text();
            ok = box.button(QMessageBox::Ok)->text();
            if (!shot.isEmpty()) {
                const QRect frame = main.frameGeometry();
                EXPECT_TRUE(QGuiApplication::primaryScreen()
                                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                .save(shot));
            }
            box.button(QMessageBox::Ok)->click();
        });
    };
    const struct {
        const char* entry;
        QStringList ok, cancel; // what the buttons may read
        const char* shot;
    } steps[] = {
        {"Language_chn", {"确定"}, {"取消"}, "/message-box-buttons-zh.png"},
        {"Language_eng", {"OK", "&OK"}, {"Cancel", "&Cancel"}, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entry);
        pick("Language_Setup", step.entry);
        ASSERT_TRUE(main.findChild<QAction*>(step.entry)->isChecked());

        // A file File > Open refuses.
        pick("File", "File_Open");
        auto* d = main.host().form<FileDialog>(forms::Form_open_chann);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QStringLiteral("words.dat"));
        QString ok, cancel;
        nextBoxButtons(ok, cancel, *step.shot ? shots + step.shot : QString());
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&ok] { return !ok.isEmpty(); }));
        EXPECT_TRUE(step.ok.contains(ok)) << ok.toStdString();

        // A box with a Cancel button too, as the program's message boxes show one.
        ok.clear();
        nextBoxButtons(ok, cancel, QString());
        main.prompt().MsgBox(QStringLiteral("?"), PromptIcon::Question, QString(),
                             PromptButtons::OkCancel);
        EXPECT_TRUE(step.ok.contains(ok)) << ok.toStdString();
        EXPECT_TRUE(step.cancel.contains(cancel)) << cancel.toStdString();
        main.host().Unload(forms::Form_open_chann);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
