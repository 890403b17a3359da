// File dialogs and the editor windows they were opened for: a dialog goes with its window, and
// a file chosen for a window is served by that window, or by none, never lost to a later choice.
#include "support/radio_window_fixture.h"

#include "app/named_openers.h"
#include "editors/options/frm_option.h"
#include "link/file_dialog.h"
#include "platform/command_button.h"
#include "platform/timer_control.h"
#include "support/file_text.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>

namespace zepha::test {
namespace {

// An editor that keeps its own file, and how its Save dialog is opened.
struct Editor {
    const char* opener; // zepha --open NAME, or empty: the Edit menu's entry below
    const char* menuEntry;
    QString form;
    QString saveDialog;
    const char* suffix;
};

const Editor Editors[] = {
    {"calibration", nullptr, forms::frm_Adj_Txp, forms::Form_save_adj, ".adj"},
    {"fm", nullptr, forms::frm_FM, forms::Form_save_adj, ".adj"},
    {"two-tone", nullptr, forms::frm_2tone, forms::Form_save_sig, ".dat"},
    {"five-tone", nullptr, forms::frm_5tone, forms::Form_save_sig, ".dat"},
    {"alt-mod", nullptr, forms::frm_Adj_Mod, forms::Form_save_menu, ".dat"},
    {"alt-tune", nullptr, forms::frm_Adj_Tune, forms::Form_save_menu, ".dat"},
    {"", "Optional_edit", forms::frm_option, forms::Form_save_menu, ".dat"},
};

void PrintTo(const Editor& e, std::ostream* out) {
    *out << e.form.toStdString();
}

enum class Closing { CloseBox, CloseButton, Reopen };

class FileDialogWindows : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    Form* openEditor(const Editor& e) {
        if (*e.opener != '\0')
            openNamed(*main, {QString::fromLatin1(e.opener)});
        else
            action(e.menuEntry)->trigger();
        deleteClosedWindows();
        return main->host().form(e.form);
    }
    FileDialog* dialog(const QString& name) const { return main->host().form<FileDialog>(name); }

    // The Save button, or what stands for it where the window has none.
    void pressSave(Form* w) {
        if (auto* save = w->findChild<CommandButton*>("Command_save")) {
            QTest::mouseClick(save, Qt::LeftButton);
            return;
        }
        if (auto* options = qobject_cast<frm_option*>(w))
            options->Show_Save_Dialog();
    }
    // The window's file request poll, one tick of it.
    static void poll(Form* w) {
        auto* timer = w->findChild<TimerControl*>("Timer4");
        ASSERT_NE(timer, nullptr);
        timer->Timer();
    }
    // The close box of the window's frame in the main window.
    static void closeBox(Form* w) {
        for (QWidget* p = w; p != nullptr; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
                sub->close();
                return;
            }
        ADD_FAILURE() << "no frame";
    }
    void close(Form* w, Closing how, const QString& name) {
        switch (how) {
        case Closing::CloseBox:
            closeBox(w);
            break;
        case Closing::CloseButton:
            QTest::mouseClick(w->findChild<CommandButton*>("Command_close"), Qt::LeftButton);
            break;
        case Closing::Reopen:
            main->host().Reopen_Form(name);
            break;
        }
        // What the event loop does next, before the user can do anything more.
        QCoreApplication::processEvents();
        deleteClosedWindows();
        QCoreApplication::processEvents();
    }
    // Types the name into the dialog and confirms it.
    static void choose(FileDialog* d, const std::string& path) {
        d->Text1->setText(QString::fromStdString(std::filesystem::path(path).filename().string()));
        d->Dir1->setPath(
            QString::fromStdString(std::filesystem::path(path).parent_path().string()));
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
    }
    std::string path(const std::string& name) const {
        return (dir.path() + "/").toStdString() + name;
    }

    QTemporaryDir dir;
};

class EachEditor : public FileDialogWindows, public ::testing::WithParamInterface<Editor> {};

TEST_P(EachEditor, ClosingTheWindowClosesItsSaveDialogWhicheverWayItIsClosed) {
    const Editor& e = GetParam();
    for (Closing how : {Closing::CloseBox, Closing::CloseButton, Closing::Reopen}) {
        SCOPED_TRACE(static_cast<int>(how));
        Form* w = openEditor(e);
        ASSERT_NE(w, nullptr);
        pressSave(w);
        FileDialog* d = dialog(e.saveDialog);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        d->Text1->setText(QStringLiteral("typed") + e.suffix);

        close(w, how, e.form);
        EXPECT_FALSE(main->host().isLoaded(e.saveDialog)) << "the dialog outlived its window";
        EXPECT_EQ(main->host().isLoaded(e.form), how == Closing::Reopen);
        main->host().Unload(e.form);
        deleteClosedWindows();
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// A save confirmed in the window's dialog and the window closed before its poll came round: the
// window saves it as it goes, and the next window of its name finds nothing left to serve.
TEST_P(EachEditor, ASaveConfirmedJustBeforeTheWindowClosesIsServedAsItGoes) {
    const Editor& e = GetParam();
    for (Closing how : {Closing::CloseBox, Closing::CloseButton, Closing::Reopen}) {
        SCOPED_TRACE(static_cast<int>(how));
        const std::string file = path("chosen" + std::to_string(static_cast<int>(how)) + e.suffix);
        Form* w = openEditor(e);
        ASSERT_NE(w, nullptr);
        const QPointer<Form> closed = w;
        pressSave(w);
        FileDialog* d = dialog(e.saveDialog);
        ASSERT_NE(d, nullptr);
        choose(d, file);
        ASSERT_FALSE(main->host().isLoaded(e.saveDialog));
        prompts.clear();

        close(w, how, e.form);
        // Gone, so that the next window of its name, wherever it lies, is another one.
        ASSERT_TRUE(closed.isNull()) << "the window outlived its closing";
        EXPECT_TRUE(std::filesystem::exists(file)) << "the save was lost";
        EXPECT_FALSE(readAll(file).empty());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.shown()[0].text.startsWith("Complete storing"))
            << prompts.shown()[0].text.toStdString();
        EXPECT_EQ(state->File_Save_Req, 0);
        EXPECT_EQ(state->Adj_Save_Req, 0);

        Form* next = how == Closing::Reopen ? main->host().form(e.form) : openEditor(e);
        ASSERT_NE(next, nullptr);
        std::filesystem::remove(file);
        poll(next);
        EXPECT_FALSE(std::filesystem::exists(file)) << "another window saved its data there";
        main->host().Unload(e.form);
        deleteClosedWindows();
    }
}

// A file chosen to be opened in a window that closes before its poll: nothing is loaded, and
// the next window of its name does not load it either.
TEST_P(EachEditor, AnOpenChosenJustBeforeTheWindowClosesIsDropped) {
    const Editor& e = GetParam();
    const std::string file = path(std::string("own") + e.suffix);
    Form* w = openEditor(e);
    ASSERT_NE(w, nullptr);
    pressSave(w);
    choose(dialog(e.saveDialog), file);
    poll(w);
    ASSERT_TRUE(std::filesystem::exists(file));
    prompts.clear();

    if (auto* open = w->findChild<CommandButton*>("Command_open"))
        QTest::mouseClick(open, Qt::LeftButton);
    else if (auto* options = qobject_cast<frm_option*>(w))
        options->Show_Open_Dialog();
    FileDialog* d = main->host().form<FileDialog>(
        e.saveDialog == forms::Form_save_adj   ? forms::Form_open_adj
        : e.saveDialog == forms::Form_save_sig ? forms::Form_open_sig
                                               : forms::Form_open_menu);
    ASSERT_NE(d, nullptr);
    choose(d, file);
    close(w, Closing::CloseButton, e.form);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(state->File_Open_Req, 0);
    EXPECT_EQ(state->Adj_Open_Req, 0);
}

INSTANTIATE_TEST_SUITE_P(, EachEditor, ::testing::ValuesIn(Editors),
                         [](const auto& info) { return info.param.form.toStdString(); });

// The window's close box takes effect before its dialog has gone: a choice confirmed in that
// moment raises nothing that could wait for a window of that name.
TEST_F(FileDialogWindows, AChoiceForAWindowJustClosedRaisesNothing) {
    Form* w = openEditor(Editors[2]);
    ASSERT_NE(w, nullptr);
    pressSave(w);
    FileDialog* d = dialog(forms::Form_save_sig);
    ASSERT_NE(d, nullptr);
    closeBox(w);
    ASSERT_FALSE(main->host().isLoaded(forms::frm_2tone));
    choose(d, path("late.dat"));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_sig));
    EXPECT_EQ(state->File_Save_Req, 0);

    Form* next = openEditor(Editors[2]);
    ASSERT_NE(next, nullptr);
    poll(next);
    EXPECT_FALSE(std::filesystem::exists(path("late.dat")));
}

// The two signalling editors share their save dialog: it belongs to the one that asked last, and
// the other one's closing leaves it open.
TEST_F(FileDialogWindows, ADialogTakenOverByAnotherWindowStaysWhenTheFirstCloses) {
    Form* two = openEditor(Editors[2]);
    Form* five = openEditor(Editors[3]);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(five, nullptr);
    pressSave(two);
    pressSave(five);
    FileDialog* d = dialog(forms::Form_save_sig);
    ASSERT_NE(d, nullptr);
    close(two, Closing::CloseBox, forms::frm_2tone);
    ASSERT_EQ(dialog(forms::Form_save_sig), d) << "closed with the window it no longer serves";

    choose(d, path("five.dat"));
    poll(five);
    EXPECT_TRUE(std::filesystem::exists(path("five.dat")));
}

// The two signalling editors share their Open dialog too: a name that is not there is refused
// naming what the window the dialog now serves opens.
TEST_F(FileDialogWindows, AMissingFileIsRefusedWithTheKindsOfTheWindowTheDialogServes) {
    Form* two = openEditor(Editors[2]);
    Form* five = openEditor(Editors[3]);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(five, nullptr);
    const std::string file = path("none.dat");
    const struct {
        Form* window;
        bool chinese;
        std::string only;
    } cases[] = {
        {two, false,
         " Only a two-tone signalling file (48 rows of 16 values) or a signalling file of the old "
         "kind (9 rows of 16 values) can be opened here. Nothing was loaded: "},
        {five, false,
         " Only a five-tone signalling file (144 rows of 16 values) can be opened here. Nothing "
         "was loaded: "},
        {two, true,
         "此处只能打开两音信令文件（48 行，每行 16 个数值）或旧信令文件（9 行，每行 16 "
         "个数值）。未调入任何数据："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        state->Lang_Chn = c.chinese ? -1 : 0;
        QTest::mouseClick(c.window->findChild<CommandButton*>("Command_open"), Qt::LeftButton);
        FileDialog* d = dialog(forms::Form_open_sig);
        ASSERT_NE(d, nullptr);
        prompts.clear();
        choose(d, file);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text.toStdString(),
                  (c.chinese ? "文件不存在。" : "The file does not exist.") + c.only + file);
        EXPECT_EQ(dialog(forms::Form_open_sig), d) << "stays open for another choice";
    }
    EXPECT_EQ(state->File_Open_Req, 0);
}

// A save confirmed while the calibration editor reads from the radio waits for the read; a
// channel file saved meanwhile from the main window takes nothing from it.
TEST_F(FileDialogWindows, ASaveWaitingForItsWindowSurvivesAnotherChoice) {
    for (int a = 0x1F00; a <= 0x1FFF; ++a)
        radio.memory()[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7 % 251);
    Form* w = openEditor(Editors[0]);
    ASSERT_NE(w, nullptr);
    pressSave(w);
    FileDialog* d = dialog(forms::Form_save_adj);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(w->findChild<CommandButton*>("Command_read"), Qt::LeftButton);
    choose(d, path("cal.adj"));
    poll(w);
    EXPECT_FALSE(std::filesystem::exists(path("cal.adj"))) << "not while the read runs";

    action("File_save")->trigger();
    FileDialog* channels = dialog(forms::Form_save_chann);
    ASSERT_NE(channels, nullptr);
    choose(channels, path("radio.dat"));
    ASSERT_TRUE(std::filesystem::exists(path("radio.dat")));

    ASSERT_TRUE(clock.runUntilIdle());
    poll(w);
    // The block as the read brought it: 16 lines of 16 values, each between blanks.
    std::string expected;
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c)
            expected += " " + std::to_string((0x1F00 + r * 16 + c) * 7 % 251) + " ";
        expected += "\r\n";
    }
    EXPECT_EQ(readAll(path("cal.adj")), expected);
}

// Requests of two windows wait side by side: an option file opened for one window does not
// take away the signal file saved for another.
TEST_F(FileDialogWindows, RequestsOfTwoWindowsWaitSideBySide) {
    Form* tone = openEditor(Editors[2]);
    Form* alt = openEditor(Editors[4]);
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(alt, nullptr);
    pressSave(tone);
    choose(dialog(forms::Form_save_sig), path("tones.dat"));
    pressSave(alt);
    choose(dialog(forms::Form_save_menu), path("options.dat"));

    poll(tone);
    poll(alt);
    EXPECT_TRUE(std::filesystem::exists(path("tones.dat")));
    EXPECT_TRUE(std::filesystem::exists(path("options.dat")));
}

} // namespace
} // namespace zepha::test
