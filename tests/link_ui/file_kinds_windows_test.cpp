// Each window that opens a file takes its own kind of the program's files and refuses every other
// kind, through its real Open dialog, saying what the file is and changing nothing.
#include "../shell_ui/radio_window_fixture.h"

#include "editors/options_alt/alt_option_form.h"
#include "link/file_dialog.h"
#include "link/file_kind.h"
#include "platform/command_button.h"
#include "platform/timer_control.h"
#include "shell/named_openers.h"
#include "support/kind_files.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zepha::test {
namespace {

// A window that opens files, the dialog it opens them with, and the kinds it takes.
struct Reader {
    const char* opener; // zepha --open NAME; empty: File > Open of the main window
    QString form;
    QString openDialog;
    const char* suffix;
    std::vector<FileKind> own;
    const char* loaded; // the completion message
};

const Reader Readers[] = {
    {"calibration",
     forms::frm_Adj_Txp,
     forms::Form_open_adj,
     ".adj",
     {FileKind::Calibration},
     "Succeed fold the optional parameters from file."},
    {"alt-mod",
     forms::frm_Adj_Mod,
     forms::Form_open_menu,
     ".dat",
     {FileKind::AltOption},
     "Succeed fold the optional parameters from file."},
    {"alt-tune",
     forms::frm_Adj_Tune,
     forms::Form_open_menu,
     ".dat",
     {FileKind::AltOption},
     "Succeed fold the optional parameters from file."},
    {"",
     forms::frm_chann,
     forms::Form_open_chann,
     ".dat",
     {FileKind::Channel, FileKind::Option},
     "Succeed fold the parameter from file."},
    {"two-tone",
     forms::frm_2tone,
     forms::Form_open_sig,
     ".dat",
     {FileKind::TwoTone, FileKind::OldSignal},
     "Succeed fold the Signal parameters from file."},
    {"five-tone",
     forms::frm_5tone,
     forms::Form_open_sig,
     ".dat",
     {FileKind::FiveTone},
     "Succeed fold the Signal parameters from file."},
};

void PrintTo(const Reader& r, std::ostream* out) {
    *out << r.form.toStdString();
}

class FileKindsInWindows : public RadioWindowTest, public ::testing::WithParamInterface<Reader> {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const std::string& name) const {
        return (dir.path() + "/").toStdString() + name;
    }
    // What the window shows or keeps that a load would change.
    struct Held {
        MemImage image;
        AdjTable calibration;
        alt::AltStage stage;
        bool operator==(const Held&) const = default;
    };
    Held held(Form* w) const {
        Held h{state->Mem_Image, state->Adj_Data, {}};
        if (auto* a = qobject_cast<AltOptionForm*>(w))
            h.stage = a->stage();
        return h;
    }
    // Opens the file through the window's Open dialog, as the user does, and lets the window's
    // poll serve it.
    void open(const Reader& r, Form* w, const std::string& file) {
        if (*r.opener == '\0')
            action("File_Open")->trigger();
        else
            QTest::mouseClick(w->findChild<CommandButton*>("Command_open"), Qt::LeftButton);
        auto* d = main->host().form<FileDialog>(r.openDialog);
        ASSERT_NE(d, nullptr);
        d->Dir1->setPath(dir.path());
        d->Text1->setText(QString::fromStdString(std::filesystem::path(file).filename().string()));
        QTest::mouseClick(d->Command_enter, Qt::LeftButton);
        if (auto* poll = w->findChild<TimerControl*>("Timer4"); poll != nullptr && poll->Timer)
            poll->Timer();
        deleteClosedWindows();
    }

    QTemporaryDir dir;
};

TEST_P(FileKindsInWindows, EachKindOfTheProgramsFilesLoadsOnlyInItsOwnWindow) {
    const Reader& r = GetParam();
    if (*r.opener != '\0')
        openNamed(*main, {QString::fromLatin1(r.opener)});
    Form* w = main->host().form(r.form);
    ASSERT_NE(w, nullptr);
    for (FileKind kind : All_File_Kinds) {
        const std::string name = fileKindName(kind, false);
        SCOPED_TRACE(name);
        const std::string file = path("file" + std::to_string(static_cast<int>(kind)) + r.suffix);
        std::ofstream(file, std::ios::binary) << fileOfKind(kind);
        const Held before = held(w);
        prompts.clear();

        open(r, w, file);
        w = main->host().form(r.form); // File > Open loads the channel editor afresh
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(prompts.shown().size(), 1u);
        const std::string said = prompts.shown()[0].text.toStdString();
        if (std::find(r.own.begin(), r.own.end(), kind) != r.own.end()) {
            EXPECT_EQ(said, r.loaded);
            continue;
        }
        EXPECT_NE(said.find("This file holds"), std::string::npos) << said;
        EXPECT_NE(said.find(": " + name + "."), std::string::npos) << said;
        EXPECT_NE(said.find("Nothing was loaded: " + file), std::string::npos) << said;
        EXPECT_TRUE(held(w) == before) << "a refused file changed what the window holds";
    }
}

INSTANTIATE_TEST_SUITE_P(, FileKindsInWindows, ::testing::ValuesIn(Readers),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace
} // namespace zepha::test
