// Each window that opens a file takes its own kind of the program's files and refuses every other
// kind, through its real Open dialog, saying what the file is and changing nothing; and refuses
// a file that is no data file at all saying what is wrong, what it opens and that nothing was
// loaded.
#include "support/radio_window_fixture.h"

#include "app/named_openers.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/file_dialog.h"
#include "link/file_kind.h"
#include "platform/command_button.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/timer_control.h"
#include "support/as_ordinary_user.h"
#include "support/kind_files.h"
#include "support/shown_controls.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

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
    const char* only;   // how its refusals say what it opens
    QString title;      // of its refusals
};

constexpr const char* Options_Editor = "options"; // its menu entry, then its own Open dialog

const Reader Readers[] = {
    {"calibration",
     forms::frm_Adj_Txp,
     forms::Form_open_adj,
     ".adj",
     {FileKind::Calibration},
     "Succeed fold the optional parameters from file.",
     "Only a calibration file (16 rows of 16 values) can be opened here.",
     "Operate Prompt"},
    {"alt-mod",
     forms::frm_Adj_Mod,
     forms::Form_open_menu,
     ".dat",
     {FileKind::AltOption},
     "Succeed fold the optional parameters from file.",
     "Only an option file of the alternative option editors (12 rows of 16 values) can be "
     "opened here.",
     "Operate Prompt"},
    {"alt-tune",
     forms::frm_Adj_Tune,
     forms::Form_open_menu,
     ".dat",
     {FileKind::AltOption},
     "Succeed fold the optional parameters from file.",
     "Only an option file of the alternative option editors (12 rows of 16 values) can be "
     "opened here.",
     "Operate Prompt"},
    {"",
     forms::frm_chann,
     forms::Form_open_chann,
     ".dat",
     {FileKind::Channel, FileKind::Option},
     "Succeed fold the parameter from file.",
     "Only a channel data file (481 rows of 16 values) or an option data file (496 rows of 16 "
     "values) can be opened here.",
     "Operate prompt"},
    {"two-tone",
     forms::frm_2tone,
     forms::Form_open_sig,
     ".dat",
     {FileKind::TwoTone, FileKind::OldSignal},
     "Succeed fold the Signal parameters from file.",
     "Only a two-tone signalling file (48 rows of 16 values) or a signalling file of the old "
     "kind (9 rows of 16 values) can be opened here.",
     "Operate Prompt"},
    {"five-tone",
     forms::frm_5tone,
     forms::Form_open_sig,
     ".dat",
     {FileKind::FiveTone},
     "Succeed fold the Signal parameters from file.",
     "Only a five-tone signalling file (144 rows of 16 values) can be opened here.",
     "Operate Prompt"},
};

// The windows that read their files otherwise, or through a dialog only they open.
const Reader Other_Readers[] = {
    {"fm",
     forms::frm_FM,
     forms::Form_open_adj,
     ".adj",
     {FileKind::Fm},
     "Succeed fold the channel parameter from file.",
     "Only an FM radio channel file (a line with 16, then 16 lines of 22 values and maybe a line "
     "of band limits) can be opened here.",
     "Operate prompt"},
    {Options_Editor,
     forms::frm_option,
     forms::Form_open_menu,
     ".dat",
     {FileKind::Option},
     "Succeed fold the parameter from file.",
     "Only an option data file (496 rows of 16 values) can be opened here.",
     "Operate prompt"},
};

void PrintTo(const Reader& r, std::ostream* out) {
    *out << r.form.toStdString();
}

class FileKindsInWindows : public RadioWindowTest, public ::testing::WithParamInterface<Reader> {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // An ordinary user may come in (a case reads as one).
        std::filesystem::permissions(dir.path().toStdString(), std::filesystem::perms::all);
    }
    // Opens the window as the user does.
    Form* openWindow(const Reader& r) {
        if (std::string_view(r.opener) == Options_Editor)
            action("Optional_edit")->trigger();
        else if (*r.opener != '\0')
            openNamed(*main, {QString::fromLatin1(r.opener)});
        return main->host().form(r.form);
    }
    std::string path(const std::string& name) const {
        return (dir.path() + "/").toStdString() + name;
    }
    // What the window shows or keeps that a load would change: the program's image and
    // calibration block, the rows a window keeps of its own, and every control and grid cell of
    // the window as "name=value".
    struct Held {
        MemImage image;
        AdjTable calibration;
        std::vector<int> stage;
        std::vector<QString> shown;
        bool operator==(const Held&) const = default;
    };
    template <class Stage> static std::vector<int> cells(const Stage& t) {
        std::vector<int> v;
        for (int r = 0; r < Stage::rows; ++r)
            for (int c = 0; c < Stage::cols; ++c)
                v.push_back(t(r, c));
        return v;
    }
    // The window's data controls, its labels and its grid cells.
    static std::vector<QString> shown(const Form* w) {
        std::vector<QString> out = shownControls(w);
        for (const Label* l : w->findChildren<Label*>())
            out.push_back(l->objectName() + "=" + l->Caption());
        for (const Grid* g : w->findChildren<Grid*>())
            for (int row = 0; row < g->Rows(); ++row)
                for (int col = 0; col < g->Cols(); ++col)
                    out.push_back(g->objectName() + "(" + QString::number(row) + "," +
                                  QString::number(col) + ")=" + g->TextMatrix(row, col));
        std::sort(out.begin(), out.end());
        return out;
    }
    Held held(Form* w) const {
        Held h{state->Mem_Image, state->Adj_Data, {}, shown(w)};
        if (auto* a = qobject_cast<AltOptionForm*>(w))
            h.stage = cells(a->stage());
        if (auto* f = qobject_cast<frm_FM*>(w))
            h.stage = cells(f->stage());
        if (auto* t = qobject_cast<frm_2tone*>(w))
            h.stage = cells(t->stage());
        if (auto* t = qobject_cast<frm_5tone*>(w))
            h.stage = cells(t->stage());
        return h;
    }
    // Opens the file through the window's Open dialog, as the user does, and lets the window's
    // poll serve it.
    void open(const Reader& r, Form* w, const std::string& file) {
        if (*r.opener == '\0')
            action("File_Open")->trigger();
        else if (std::string_view(r.opener) == Options_Editor)
            static_cast<frm_option*>(w)->Show_Open_Dialog(); // it has no button of its own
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
    Form* w = openWindow(r);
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

class BadFilesInWindows : public FileKindsInWindows {};

// Files that are no data file at all, through the window's real Open dialog: a name that is not
// there (the dialog itself refuses it), a dump of 0xFF bytes and a run of one digit (answered at
// the first field, a few characters quoted), too few values, the window's own file behind a word,
// a value above 255 or a negative one, a file far too large, a folder and a pipe (never waited
// on), a file the user may not read, a read error. Each refusal says what is wrong and what the
// window opens, under the window's own title, and changes nothing the window shows or keeps; the
// window's own file with a byte-order mark at its start loads, and so does one that also ends
// with a DOS end-of-file mark.
TEST_P(BadFilesInWindows, AreRefusedSayingWhatIsWrongAndWhatTheWindowOpens) {
    namespace fs = std::filesystem;
    const Reader& r = GetParam();
    Form* w = openWindow(r);
    ASSERT_NE(w, nullptr);
    const std::string ff = "\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF…";
    const struct {
        const char* name;
        std::function<void(const std::string& file)> make;
        bool asOrdinaryUser;
        std::string what;            // is wrong; empty: the file loads
        std::string byLines = {};    // the FM window, which reads a file by its lines, says instead
        const char* title = nullptr; // of the box, where it is not the window's
    } cases[] = {
        {"missing",
         [](const std::string&) {},
         false,
         "The file does not exist.",
         {},
         "Operate prompt"}, // the Open dialog's own refusal
        {"dump",
         [](const std::string& f) {
             std::ofstream(f, std::ios::binary) << std::string(1'000'000, '\xFF');
         },
         false, "Value 1 of the file is not a number (" + ff + ")."},
        {"digits",
         [](const std::string& f) {
             std::ofstream(f, std::ios::binary) << std::string(999'999, '7');
         },
         false, "Value 1 of the file is outside 0-255 (77777777…)."},
        {"short",
         [](const std::string& f) {
             std::string values;
             for (int i = 0; i < 200; ++i)
                 values += "1 ";
             std::ofstream(f, std::ios::binary) << values;
         },
         false, "This file holds 200 values.",
         "This is not an FM radio channel file: it holds 1 line of 200 values."},
        {"word",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary) << "1 x " + fileOfKind(r.own.front());
         },
         false, "Value 2 of the file is not a number (x)."},
        {"above 255",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary) << "1 256 " + fileOfKind(r.own.front());
         },
         false, "Value 2 of the file is outside 0-255 (256)."},
        {"negative",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary) << "-1 " + fileOfKind(r.own.front());
         },
         false, "Value 1 of the file is outside 0-255 (-1)."},
        {"huge",
         [](const std::string& f) {
             std::ofstream(f, std::ios::binary) << std::string(16'000'000, '1');
         },
         false, "This file is larger than 1 MB: no data file of this program is that large."},
        {"folder", [](const std::string& f) { fs::create_directory(f); }, false,
         "This is a folder, not a data file."},
        {"pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); }, false,
         "This is a pipe, not a data file."},
        {"unreadable",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary) << fileOfKind(r.own.front());
             fs::permissions(f, fs::perms::none);
         },
         true, "The file cannot be read: you have no permission to read it."},
        {"memory", [](const std::string& f) { fs::create_symlink("/proc/self/mem", f); }, false,
         "The file cannot be read: a read error occurred (Input/output error)."},
        {"marked",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary) << "\xEF\xBB\xBF" + fileOfKind(r.own.front());
         },
         false, ""},
        {"ended",
         [&r](const std::string& f) {
             std::ofstream(f, std::ios::binary)
                 << "\xEF\xBB\xBF" + fileOfKind(r.own.front()) + "\x1A";
         },
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(std::string(c.name) + r.suffix);
        c.make(file);
        // A transfer's count line a refusal leaves as it was.
        if (auto* count = w->findChild<Label*>("Label_tr_count"))
            count->setCaption("kept");
        const Held before = held(w);
        prompts.clear();
        {
            std::optional<AsOrdinaryUser> user;
            if (c.asOrdinaryUser) {
                ASSERT_TRUE(user.emplace().ok());
            }
            open(r, w, file);
        }
        w = main->host().form(r.form);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(prompts.shown().size(), 1u);
        const std::string said = prompts.shown()[0].text.toStdString();
        if (c.what.empty()) {
            EXPECT_EQ(said, r.loaded);
            continue;
        }
        const std::string& what =
            r.form == forms::frm_FM && !c.byLines.empty() ? c.byLines : c.what;
        EXPECT_EQ(said, what + " " + r.only + " Nothing was loaded: " + file);
        EXPECT_EQ(prompts.shown()[0].title, c.title != nullptr ? QString(c.title) : r.title);
        EXPECT_TRUE(held(w) == before) << "a refused file changed what the window holds";
    }
}

INSTANTIATE_TEST_SUITE_P(, BadFilesInWindows, ::testing::ValuesIn([] {
                             std::vector<Reader> all(std::begin(Readers), std::end(Readers));
                             all.insert(all.end(), std::begin(Other_Readers),
                                        std::end(Other_Readers));
                             return all;
                         }()),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace
} // namespace zepha::test
