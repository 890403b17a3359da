/*
 * Exercises the main window's file dialogs on real files in a folder made for each test. It covers
 * their captions and fixed size, how typed names are checked, the folder and file lists, and what
 * a confirmed choice does. The channel dialogs read the memory image from a file or write it to
 * one themselves. The other dialogs store the chosen path in File_Name and raise one request,
 * owned by the window that opened them, for that window to serve. Stub editors, registered in
 * place of real ones, count their loads so that reloads after an open can be checked. Each test
 * fills Text1, presses Confirm or Cancel, then inspects prompts, state and files.
 */
#include "support/main_window_fixture.h"

#include "link/file_dialog.h"
#include "link/file_request.h"
#include "support/file_requests.h"
#include "support/file_text.h"

#include <QDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace zepha::test {
namespace {

namespace fs = std::filesystem;

// A channel data file holds 481 rows of 16 values, 7696 values in all.
constexpr int File_Rows = 481;

// A data file of `rows` lines of 16 values each, laid out as the program writes them.
std::string dataText(int rows, const std::function<int(int, int)>& value) {
    // Each value is written with a blank on both sides, and each row ends in CR LF. Values are
    // therefore two blanks apart: row 0 of fileValue starts " 3  14 ".
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 16; ++c)
            text += " " + std::to_string(value(r, c)) + " ";
        text += "\r\n";
    }
    return text;
}

// Row 0, column 0 gives 3, and row 1, column 1 gives (5 + 11 + 3) % 256 = 19.
int fileValue(int r, int c) {
    return (r * 5 + c * 11 + 3) % 256;
}

// Stands in for an editor that shows the image: keeps its loaded flag as the editors do, counts
// its loads and notes the first image byte it found when it loaded.
class StubEditor : public Form {
public:
    // `loaded` points at the ProgramState flag this stub keeps. `loads` and `seen` are the test's
    // counters, held by reference, so they must outlive the stub.
    StubEditor(FormHost& host, ProgramState& s, Int16 ProgramState::*loaded, int& loads,
               Int16& seen)
        : Form(QStringLiteral("stub"), host), s_(s), loaded_(loaded), loads_(loads), seen_(seen) {}
    // As the editors do, it sets its flag, counts the load, and records Mem_Image(0,0). A test can
    // then tell whether the load came before or after the image changed.
    void Form_Load() override {
        s_.*loaded_ = True_Flag;
        ++loads_;
        seen_ = s_.Mem_Image(0, 0);
    }
    void Form_Unload(bool&) override { s_.*loaded_ = False_Flag; }

private:
    ProgramState& s_;
    Int16 ProgramState::*loaded_;
    int& loads_;
    Int16& seen_;
};

// The main window working in a folder of its own, which is also the current folder.
class FileDialogs : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The test name plus the process id keeps the folders of separate runs apart.
        // Parameterised names contain '/', which is replaced so the name stays one path component.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf =
            std::string("zepha-files-") + info->name() + "-" + std::to_string(::getpid());
        for (char& ch : leaf)
            if (ch == '/')
                ch = '_';
        fs::path made = fs::temp_directory_path() / leaf;
        // Leftovers from an earlier run with the same name are removed first.
        fs::remove_all(made);
        fs::create_directories(made);
        // The canonical path resolves links in the temporary folder's path, so it compares equal
        // to the paths the dialogs report.
        dir = fs::canonical(made).string();
        // The dialogs open on the current folder, so it is pointed at the test folder here and
        // restored in TearDown.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir));
    }
    void TearDown() override {
        // The current folder is restored before the base teardown, and the test folder is removed
        // last.
        QDir::setCurrent(previousFolder);
        MainWindowTest::TearDown();
        fs::remove_all(dir);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode writes CR LF and other bytes exactly as given.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readAll(path(name)); }
    void writeGoodFile(const std::string& name) const {
        write(name, dataText(File_Rows, fileValue));
    }

    // The dialog, opened for a window of that name, which opens first if it is not open.
    FileDialog* open(const QString& name, const QString& opener = QStringLiteral("frm_opener")) {
        FormHost& host = main->host();
        // The opener is registered as a plain child window the first time, then loaded, and the
        // dialog is shown for it.
        if (!host.isRegistered(opener))
            host.registerForm(opener, FormKind::MdiChild,
                              [opener](FormHost& h) { return std::make_unique<Form>(opener, h); });
        host.Load(opener);
        return showFileDialog(host, name, opener);
    }
    // The requests raised so far are forgotten.
    void dropRequests() {
        // The queue and all four flags are cleared, so each case starts with no request.
        state->File_Requests.clear();
        state->File_Open_Req = state->File_Save_Req = state->Adj_Open_Req = state->Adj_Save_Req = 0;
    }
    FileDialog* dialog(const QString& name) const { return main->host().form<FileDialog>(name); }
    // Only the four flags are checked, not File_Requests.
    bool noRequests() const {
        return state->File_Open_Req == 0 && state->File_Save_Req == 0 && state->Adj_Open_Req == 0 &&
               state->Adj_Save_Req == 0;
    }
    void registerEditors() {
        auto add = [this](const QString& name, Int16 ProgramState::*loaded, int& loads,
                          Int16& seen) {
            main->host().registerForm(
                name, FormKind::MdiChild, [this, loaded, &loads, &seen](FormHost& h) {
                    // The stub keeps references to this fixture's counters, which live as long as
                    // the test.
                    return std::make_unique<StubEditor>(h, *state, loaded, loads, seen);
                });
        };
        // The real channel editor is unloaded before its factory is replaced, so that the next
        // load of that name builds a stub.
        main->host().Unload(forms::frm_chann);
        add(forms::frm_chann, &ProgramState::Chann_Loaded, channLoads, channSaw);
        add(forms::frm_option, &ProgramState::Option_Loaded, optionLoads, optionSaw);
        add(forms::frm_dtmf, &ProgramState::Dtmf_Loaded, dtmfLoads, dtmfSaw);
    }

    std::string dir;
    QString previousFolder;
    int channLoads = 0, optionLoads = 0, dtmfLoads = 0;
    Int16 channSaw = 0, optionSaw = 0, dtmfSaw = 0;
};

const QString En_Title = QStringLiteral("Operate prompt");
const QString Zh_Title = QStringLiteral("操作提示");

// Every prompt these dialogs show uses the warning icon and a title in the current language.
Prompt warning(const QString& text, bool chinese) {
    return Prompt{text, chinese ? Zh_Title : En_Title, PromptIcon::Warning};
}

// --- What each dialog shows and says ---

struct Variant {
    const char* dialog;
    const char* suffix;
    // The object name of the name label; the dialogs differ in its capitalisation.
    const char* nameLabel;
    // True for an open dialog, where a missing file is refused.
    bool open;
    const char* captionEn;
    const char* captionZh;
    const char* invalidEn;
    const char* invalidZh;
    const char* suffixEn;
    const char* suffixZh;
};

// One entry per dialog. The texts must match as shown, trailing blanks and punctuation included.
const Variant Variants[] = {
    {"Form_open_chann", ".dat", "Label_Name", true, "Open File", "打开文件",
     "Open the file name is nullity ", "打开文件名无效 ", "Nullity file suffix name.",
     "无效的文件后缀名！"},
    {"Form_save_chann", ".dat", "Label_name", false, "Save File", "保存文件",
     "Store the file name is nullity. ", "保存文件所需要的文件名无效 ",
     "Advice don't modify file suffix name of system default ！",
     "建议不要修改系统默认的文件后缀名！"},
    {"Form_open_menu", ".dat", "Label_name", true, "Open Optional File", "打开文件",
     "Open the file name is nullity. ", "打开文件名无效 ", "Nullity file suffix name.",
     "无效的文件后缀名！"},
    {"Form_save_menu", ".dat", "Label_name", false, "Save File ", "保存文件",
     "Store the file name is nullity.", "保存文件所需要的文件名无效 ",
     "Advice don't modify file suffix name of system default.",
     "建议不要修改系统默认的文件后缀名！"},
    {"Form_open_sig", ".dat", "Label_name", true, "Open Signal File", "打开文件",
     "Open the file name is nullity. ", "打开文件名无效 ", "Nullity file suffix name !",
     "无效的文件后缀名！"},
    {"Form_save_sig", ".dat", "Label_name", false, "Save File ", "保存文件",
     "Store the file name is nullity.", "保存文件所需要的文件名无效 ",
     "Advice don't modify file suffix name of system default.",
     "建议不要修改系统默认的文件后缀名！"},
    {"Form_open_adj", ".adj", "Label_Name", true, "Open Adjust File", "打开调整参数文件",
     "Open the file name of channel parameter is nullity ", "打开信道参数文件名无效 ",
     "Nullity file suffix name of adjust parameter.", "无效的调整参数文件后缀名！"},
    {"Form_save_adj", ".adj", "Label_name", false, "Save Adjust File", "保存调整参数文件",
     "Store the file name of adjust parameter need is nullity. ", "保存调整参数所需要的文件名无效 ",
     "Advice don't modify file suffix name of system default ！",
     "建议不要修改系统默认的文件后缀名！"},
};

// Names the parameter by its dialog in gtest output.
void PrintTo(const Variant& v, std::ostream* out) {
    *out << v.dialog;
}

class EachFileDialog : public FileDialogs, public ::testing::WithParamInterface<Variant> {
protected:
    QString name() const { return QString::fromLatin1(GetParam().dialog); }
};

TEST_P(EachFileDialog, CaptionsAndWindow) {
    const Variant& v = GetParam();
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // Lang_Chn -1 selects Chinese texts and 0 English.
        state->Lang_Chn = chinese ? -1 : 0;
        FileDialog* d = open(name());
        ASSERT_NE(d, nullptr);
        auto pick = [chinese](const char* en, const char* zh) {
            return QString::fromUtf8(chinese ? zh : en);
        };
        EXPECT_EQ(d->Caption(), pick(v.captionEn, v.captionZh));
        EXPECT_EQ(d->Label_drive->Caption(), pick("Drive:", "驱动器："));
        const auto* nameLabel = d->findChild<Label*>(v.nameLabel);
        ASSERT_NE(nameLabel, nullptr);
        EXPECT_EQ(nameLabel->Caption(),
                  v.open ? pick("Open File:", "打开文件名：") : pick("Save File:", "保存文件名："));
        EXPECT_EQ(d->Command_enter->Caption(), pick("Confirm", "确  定"));
        EXPECT_EQ(d->Command_close->Caption(), pick("Cancel", "取  消"));
        // The name box starts as a wildcard for the dialog's suffix, such as "*.dat".
        EXPECT_EQ(d->Text1->Text(), QStringLiteral("*") + v.suffix);
        EXPECT_EQ(d->Dir1->Path().toStdString(), dir) << "opens on the current folder";

        EXPECT_TRUE(d->isWindow()) << "a window of its own";
        EXPECT_TRUE(d->isVisible());
        // The design's client area, larger only where a text needs more; the user cannot resize.
        EXPECT_GE(d->width(), 413);
        // The design's client area is at least 413 by 343.
        EXPECT_GE(d->height(), 343);
        // Equal minimum, maximum and current size means the user cannot resize.
        EXPECT_EQ(d->minimumSize(), d->size());
        EXPECT_EQ(d->maximumSize(), d->size());
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The dialog is closed and deleted before the next language is tried.
        d->Command_close_Click();
        deleteClosedWindows();
    }
}

TEST_P(EachFileDialog, NamesAreChecked) {
    const Variant& v = GetParam();
    const std::string s = v.suffix;
    // For ".dat", S is ".DAT", wrongCase is ".d" + "AT" = ".dAT", and capitalised is "." + "D" +
    // "at" = ".Dat". For ".adj", they are ".aDJ" and ".Adj".
    const std::string S = QString::fromLatin1(v.suffix).toUpper().toStdString();
    const std::string wrongCase = s.substr(0, 2) + S.substr(2); // ".dAT" would do as well
    const std::string capitalised = s.substr(0, 1) + S.substr(1, 1) + s.substr(2); // ".Dat"
    // These files exist so that open dialogs accept "data" + s and "A" + S.
    writeGoodFile("data" + s);
    writeGoodFile("A" + S);

    enum class Outcome { Accepted, Invalid, Suffix, Missing };
    const struct {
        std::string text;
        Outcome outcome;
        std::string accepted; // the name File_Name ends in
    } cases[] = {
        {" data" + s + " ", Outcome::Accepted, "data" + s},
        {"A" + S, Outcome::Accepted, "A" + S},
        {"a" + capitalised, Outcome::Suffix, {}},
        {"a" + wrongCase, Outcome::Suffix, {}},
        {"x#1" + s, Outcome::Invalid, {}},
        {"sub/a" + s, Outcome::Invalid, {}},
        {"*" + s, Outcome::Invalid, {}},
        {"a$b" + s, Outcome::Invalid, {}},
        {"a\\b" + s, Outcome::Invalid, {}},
        {"x#1" + capitalised, Outcome::Invalid, {}}, // both faults: only the first is told
        {"", Outcome::Suffix, {}},
        {"   ", Outcome::Suffix, {}},
        {"at", Outcome::Suffix, {}},
        {"data" + s + ".bak", Outcome::Suffix, {}},
        {"data" + s + "\t", Outcome::Suffix, {}},
        {"absent" + s, v.open ? Outcome::Missing : Outcome::Accepted, "absent" + s},
    };

    // Blanks around the name are dropped. A suffix in all lower or all upper case is accepted, and
    // mixed case is refused. An empty or blank name, or one without the suffix at its end, counts
    // as a suffix fault.
    for (const bool chinese : {false, true}) {
        state->Lang_Chn = chinese ? -1 : 0;
        for (const auto& c : cases) {
            SCOPED_TRACE((chinese ? "Chinese, \"" : "English, \"") + c.text + "\"");
            prompts.clear();
            // The marker name and the dropped requests show afterwards whether a choice was
            // accepted or refused.
            state->File_Name = "/before.dat";
            dropRequests();
            FileDialog* d = open(name());
            ASSERT_NE(d, nullptr);
            d->Text1->setText(QString::fromStdString(c.text));
            d->Command_enter->click();

            const auto say = [chinese](const char* en, const char* zh) {
                return warning(QString::fromUtf8(chinese ? zh : en), chinese);
            };
            // On acceptance the dialog unloads, and File_Name becomes the folder, a slash and the
            // trimmed name.
            if (c.outcome == Outcome::Accepted) {
                EXPECT_FALSE(main->host().isLoaded(name()));
                EXPECT_EQ(state->File_Name, path(c.accepted));
                for (const Prompt& p : prompts.shown()) {
                    EXPECT_NE(p, say(v.invalidEn, v.invalidZh));
                    EXPECT_NE(p, say(v.suffixEn, v.suffixZh));
                }
                deleteClosedWindows();
                continue;
            }
            Prompt expected;
            if (c.outcome == Outcome::Invalid)
                expected = say(v.invalidEn, v.invalidZh);
            else if (c.outcome == Outcome::Suffix)
                expected = say(v.suffixEn, v.suffixZh);
            else if (name() == forms::Form_open_chann) // the kinds it reads itself
                expected = warning(
                    QString::fromStdString(
                        (chinese ? "文件不存在。此处只能打开信道数据文件（481 行，每行 16 "
                                   "个数值）或可选功能数据文件（496 行，每行 16 "
                                   "个数值）。未调入任何数据："
                                 : "The file does not exist. Only a channel data file (481 rows "
                                   "of 16 values) or an option data file (496 rows of 16 values) "
                                   "can be opened here. Nothing was loaded: ") +
                        path(c.text)),
                    chinese);
            else // opened for a window that opens no file: there is nothing to name
                expected = warning(QString::fromStdString(
                                       (chinese ? "文件不存在。未调入任何数据："
                                                : "The file does not exist. Nothing was loaded: ") +
                                       path(c.text)),
                                   chinese);
            // A refusal shows exactly one prompt.
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{expected});
            // The dialog stays open with the text as typed, and neither File_Name nor any flag
            // changes.
            EXPECT_EQ(dialog(name()), d) << "stays open";
            EXPECT_EQ(d->Text1->Text().toStdString(), c.text);
            EXPECT_EQ(state->File_Name, "/before.dat");
            EXPECT_TRUE(noRequests());
        }
    }
}

TEST_P(EachFileDialog, CancelClosesAndRaisesNothing) {
    const Variant& v = GetParam();
    writeGoodFile(std::string("data") + v.suffix);
    // Cancel must leave the image, File_Name and the file on disk as they were.
    const MemImage image = state->Mem_Image;
    state->File_Name = "/before.dat";

    FileDialog* d = open(name());
    ASSERT_NE(d, nullptr);
    d->Text1->setText(QStringLiteral("data") + v.suffix);
    d->Command_close->click();

    EXPECT_FALSE(main->host().isLoaded(name()));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(noRequests());
    EXPECT_EQ(state->File_Name, "/before.dat");
    EXPECT_EQ(state->Mem_Image, image);
    EXPECT_EQ(read(std::string("data") + v.suffix), dataText(File_Rows, fileValue));
}

// Each instance is named after its dialog.
INSTANTIATE_TEST_SUITE_P(, EachFileDialog, ::testing::ValuesIn(Variants),
                         [](const auto& info) { return std::string(info.param.dialog); });

// --- The lists ---

std::vector<QString> items(const QListWidget& list) {
    std::vector<QString> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.item(i)->text());
    return texts;
}

TEST_F(FileDialogs, ListsShowTheFolderTreeAndTheFilesOfTheKind) {
    for (const char* f : {"a.dat", "B.DAT", "c.Dat", "d.adj", "E.ADJ", "f.txt"})
        write(f, "");
    fs::create_directories(path("sub"));
    fs::create_directories(path(".hidden"));
    // A folder whose name ends in ".dat" must not be listed as a file.
    fs::create_directories(path("g.dat")); // a folder is not a file
    write("sub/h.dat", "");

    action("File_Open")->trigger();
    FileDialog* d = dialog(forms::Form_open_chann);
    ASSERT_NE(d, nullptr);
    auto sorted = [](std::vector<QString> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // The channel open dialog lists "a.dat" and "B.DAT" but not the mixed-case "c.Dat", as the
    // name check refuses that suffix. The list is sorted because its order is not checked here.
    EXPECT_EQ(sorted(items(*d->File1)), (std::vector<QString>{"B.DAT", "a.dat"}));

    // The way from the root down to the folder, the folder chosen, then its visible subfolders.
    const std::vector<QString> tree = items(*d->Dir1);
    // For a folder "/tmp/zepha-files-X-1", steps holds 2 entries. The tree is then "/", the 2
    // steps, "g.dat" and "sub" ("./hidden" is not listed), which is 5 = 2 + 3 entries.
    const QStringList steps = QString::fromStdString(dir).split('/', Qt::SkipEmptyParts);
    ASSERT_EQ(tree.size(), static_cast<std::size_t>(steps.size() + 3));
    EXPECT_EQ(tree.front(), "/");
    for (qsizetype i = 0; i < steps.size(); ++i)
        EXPECT_EQ(tree[static_cast<std::size_t>(i + 1)].trimmed(), steps[i]);
    // The chosen folder is the last step, at row steps.size(), because row 0 is the root.
    EXPECT_EQ(d->Dir1->currentRow(), steps.size());
    EXPECT_EQ(tree[tree.size() - 2].trimmed(), "g.dat");
    EXPECT_EQ(tree.back().trimmed(), "sub");

    // Moving to a subfolder entry changes nothing yet; opening it (Enter) takes the file list
    // along.
    d->Dir1->setCurrentRow(d->Dir1->count() - 1);
    // Selecting the subfolder row leaves the path unchanged, and Return opens it.
    EXPECT_EQ(d->Dir1->Path().toStdString(), dir);
    QTest::keyClick(d->Dir1, Qt::Key_Return);
    EXPECT_EQ(d->Dir1->Path().toStdString(), path("sub"));
    EXPECT_EQ(items(*d->File1), (std::vector<QString>{"h.dat"}));
    // The typed pattern stays, because no file was picked.
    EXPECT_EQ(d->Text1->Text(), "*.dat") << "the name is the user's until he picks a file";

    // Picking a drive goes to its folder.
    if (d->Drive1->count() > 1) {
        // Selecting the other of the first two drives moves both lists to that drive.
        const int other = d->Drive1->currentIndex() == 0 ? 1 : 0;
        d->Drive1->setCurrentIndex(other);
        EXPECT_EQ(d->Dir1->Path(), d->Drive1->Drive());
        EXPECT_EQ(d->File1->Path(), d->Drive1->Drive());
    }

    FileDialog* adj = open(forms::Form_save_adj);
    ASSERT_NE(adj, nullptr);
    // The adjust dialog lists the ".adj" files in the same two cases and leaves out the other
    // files.
    EXPECT_EQ(sorted(items(*adj->File1)), (std::vector<QString>{"E.ADJ", "d.adj"}));
}

// A link is listed as what it points to: a link to a folder is a folder and one to a file a file.
// A link to a device (as the emulated radio's link to its terminal), to a pipe, to a socket or to
// nothing is neither, and neither is a pipe or a socket itself.
TEST_F(FileDialogs, LinksAreListedAsWhatTheyPointTo) {
    fs::create_directories(path("real"));
    write("real/inside.dat", "");
    write("plain.dat", "");
    // A named pipe called "pipe.dat" must be left out of the file list.
    ASSERT_EQ(mkfifo(path("pipe.dat").c_str(), 0600), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string sockPath = path("socket.dat");
    // The address was zero-filled and the path is shorter than sun_path, so the copied path stays
    // terminated.
    ASSERT_LT(sockPath.size(), sizeof address.sun_path);
    std::copy(sockPath.begin(), sockPath.end(), address.sun_path);
    // bind creates the socket file "socket.dat" in the folder.
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::pair<const char*, std::string> links[] = {
        {"folder link", path("real")},   {"folder.dat", path("real")},
        {"file.dat", path("plain.dat")}, {"radio", "/dev/null"},
        {"radio.dat", "/dev/null"},      {"to-pipe.dat", path("pipe.dat")},
        {"to-socket.dat", sockPath},     {"gone.dat", path("missing.dat")},
        {"gone", path("missing")},
    };
    // The links are made relative to nothing: each one points at an absolute target, or at a path
    // that does not exist.
    for (const auto& [name, target] : links)
        fs::create_symlink(target, path(name));

    action("File_Open")->trigger();
    FileDialog* d = dialog(forms::Form_open_chann);
    ASSERT_NE(d, nullptr);
    // Both lists in the order of their names.
    EXPECT_EQ(items(*d->File1), (std::vector<QString>{"file.dat", "plain.dat"}));
    // The folder's subfolders follow the folder itself, the last entry of the way down.
    std::vector<QString> subfolders;
    for (int i = d->Dir1->currentRow() + 1; i < d->Dir1->count(); ++i)
        subfolders.push_back(d->Dir1->item(i)->text().trimmed());
    // Both links to the real folder are listed among the folders, "folder.dat" included, in name
    // order.
    EXPECT_EQ(subfolders, (std::vector<QString>{"folder link", "folder.dat", "real"}));

    // A linked folder opens as a folder, under the link's name.
    const auto found = d->Dir1->findItems("folder link", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    d->Dir1->setCurrentItem(found.front());
    QTest::keyClick(d->Dir1, Qt::Key_Return);
    // The path keeps the link's name rather than the real folder it leads to.
    EXPECT_EQ(d->Dir1->Path().toStdString(), path("folder link"));
    EXPECT_EQ(items(*d->File1), (std::vector<QString>{"inside.dat"}));
    // The socket file itself is removed with the folder in TearDown.
    close(sock);
}

TEST_F(FileDialogs, ClickingAFilePutsItsNameInTheNameBox) {
    write("one.dat", "");
    write("two.dat", "");
    FileDialog* d = open(forms::Form_save_menu);
    ASSERT_NE(d, nullptr);
    d->Text1->setText("typed.dat");
    ASSERT_EQ(items(*d->File1), (std::vector<QString>{"one.dat", "two.dat"}));

    // Clicking the second item replaces the typed name with the file's name.
    QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {},
                      d->File1->visualItemRect(d->File1->item(1)).center());
    EXPECT_EQ(d->Text1->Text(), "two.dat");
    // Selecting by index does the same as a click.
    d->File1->setListIndex(0);
    EXPECT_EQ(d->Text1->Text(), "one.dat");

    d->Command_enter->click();
    EXPECT_EQ(state->File_Name, path("one.dat"));
}

// --- The channel data file ---

TEST_F(FileDialogs, OpenFromTheMainWindowLoadsTheFileAndReloadsTheEditorsThatShowIt) {
    registerEditors();
    main->host().Load(forms::frm_option);
    ASSERT_EQ(optionLoads, 1);
    writeGoodFile("radio.dat");
    const MemImage before = state->Mem_Image;
    // A calibration request pending for another window must survive this open untouched.
    test::raiseForAnother(*state, FileRequest::AdjOpen, "/cal.adj", "frm_Adj_Txp");

    action("File_Open")->trigger();
    FileDialog* d = dialog(forms::Form_open_chann);
    ASSERT_NE(d, nullptr);
    const auto found = d->File1->findItems("radio.dat", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {},
                      d->File1->visualItemRect(found.front()).center());
    ASSERT_EQ(d->Text1->Text(), "radio.dat");

    int optionLoadsWhileTold = -1;
    // The hook records the stub's load count while the prompt is up. Seeing 1 there, and 2
    // afterwards, proves the reload follows the message.
    prompts.whileShown = [&](const Prompt&) { optionLoadsWhileTold = optionLoads; };
    d->Command_enter->click();
    prompts.whileShown = nullptr;

    // Rows below 481 and columns below 16 come from the file, and every other cell of the image
    // keeps its earlier value.
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < MemImage::cols; ++c)
            ASSERT_EQ(state->Mem_Image(r, c),
                      r < File_Rows && c < 16 ? fileValue(r, c) : before(r, c))
                << r << "," << c;
    EXPECT_EQ(prompts.shown(),
              (std::vector<Prompt>{warning("Succeed fold the parameter from file.", false)}));
    EXPECT_EQ(state->File_Name, path("radio.dat"));
    // The channel open serves itself and leaves other windows' requests queued with their flags.
    ASSERT_EQ(state->File_Requests.size(), 1u) << "a calibration load waiting keeps waiting";
    EXPECT_EQ(state->File_Requests[0].path, "/cal.adj");
    EXPECT_EQ(state->Adj_Open_Req, -1);

    EXPECT_EQ(optionLoadsWhileTold, 1) << "editors reload after the message";
    EXPECT_EQ(optionLoads, 2);
    EXPECT_EQ(optionSaw, fileValue(0, 0));
    EXPECT_EQ(dtmfLoads, 0) << "a closed editor stays closed";
    // The channel editor, which was not open, is opened on the new data, while the closed DTMF
    // stub stays closed.
    EXPECT_EQ(channLoads, 1) << "the channel editor opens on the loaded data";
    EXPECT_EQ(channSaw, fileValue(0, 0));
    EXPECT_TRUE(main->host().isLoaded(forms::frm_chann));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_chann));
}

TEST_F(FileDialogs, SaveWritesImageRowsByteExactAndReplacesAFile) {
    // The fill is (r * 7 + c * 13) % 256, so row 1, column 2 holds 33.
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < MemImage::cols; ++c)
            state->Mem_Image(r, c) = static_cast<Int16>((r * 7 + c * 13) % 256);
    // The older, longer content must be replaced completely, not overwritten in part.
    write("out.dat", "old content that is longer than nothing\r\n");
    test::raiseForAnother(*state, FileRequest::AdjSave, "/cal.adj", "frm_Adj_Txp");
    state->Lang_Chn = -1;

    action("File_save")->trigger();
    FileDialog* d = dialog(forms::Form_save_chann);
    ASSERT_NE(d, nullptr);
    // Blanks around the typed name are dropped before saving.
    d->Text1->setText(" out.dat ");
    d->Command_enter->click();

    // Only the first 481 rows and 16 columns of the image are written, in the dataText layout.
    EXPECT_EQ(read("out.dat"),
              dataText(File_Rows, [](int r, int c) { return (r * 7 + c * 13) % 256; }));
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{warning("参数保存完毕 ！", true)}));
    ASSERT_EQ(state->File_Requests.size(), 1u) << "a calibration save waiting keeps waiting";
    EXPECT_EQ(state->File_Requests[0].path, "/cal.adj");
    EXPECT_EQ(state->Adj_Save_Req, -1);
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_chann));
}

TEST_F(FileDialogs, SaveThatCannotWriteSaysSoAndStaysOpen) {
    // A folder named "taken.dat" cannot be opened for writing, so the save must fail.
    fs::create_directories(path("taken.dat"));
    for (const bool chinese : {false, true}) {
        state->Lang_Chn = chinese ? -1 : 0;
        prompts.clear();
        FileDialog* d = open(forms::Form_save_chann);
        ASSERT_NE(d, nullptr);
        d->Text1->setText("taken.dat");
        d->Command_enter->click();

        // The message names the path and the reason, on a second line.
        const std::string text =
            chinese ? "无法写入文件，参数未保存：" + path("taken.dat") + "\n这是文件夹，不是文件。"
                    : "The file cannot be written; nothing was saved: " + path("taken.dat") +
                          "\nThis is a folder, not a file.";
        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{warning(QString::fromStdString(text), chinese)}));
        // The dialog stays open for another name, and the folder is left in place.
        EXPECT_TRUE(main->host().isLoaded(forms::Form_save_chann));
        EXPECT_TRUE(fs::is_directory(path("taken.dat")));
    }
}

TEST_F(FileDialogs, BadFilesAreRefusedAndTheImageStaysAsItWas) {
    registerEditors();
    main->host().Load(forms::frm_option);
    // good holds 481 rows. shortOne adds a one-row text with substr(3) dropping " 3 ", its first
    // value and blanks, which leaves 15 values. That makes 480 * 16 + 15 = 7695 values in all.
    const std::string good = dataText(File_Rows, fileValue);
    // One value short: the last line holds 15.
    const std::string shortOne =
        dataText(File_Rows - 1, fileValue) + dataText(1, fileValue).substr(3);

    const std::string Only =
        " Only a channel data file (481 rows of 16 values) or an option data file (496 rows of 16 "
        "values) can be opened here. Nothing was loaded: ";
    const std::string Only_Zh =
        "此处只能打开信道数据文件（481 行，每行 16 个数值）或可选功能数据文件（496 "
        "行，每行 16 个数值）。未调入任何数据：";
    // Each message gives the value count, the position of the first bad value, or the reason, then
    // the kinds this dialog reads, then the path. 48 rows give 768 values and 16 rows give 256. In
    // "bom.dat" the leading bytes are not counted, so the " x" after the 7696 good values is value
    // 7697.
    const struct {
        const char* name;
        std::optional<std::string> text; // none: no such file
        bool chinese;
        std::string message; // before the path
    } cases[] = {
        {"short.dat", shortOne, false, "This file holds 7695 values." + Only},
        {"two_tone.dat", dataText(48, fileValue), false,
         "This file holds 768 values (48 rows of 16): a two-tone signalling file." + Only},
        {"word.dat", " 1  2  x3 " + good, false,
         "Value 3 of the file is not a number (x3)." + Only},
        {"big.dat", " 256 " + good, false, "Value 1 of the file is outside 0-255 (256)." + Only},
        {"minus.dat", " 0 -1 " + good, true, "文件第 2 个数值超出 0-255（-1）。" + Only_Zh},
        {"empty.dat", "", false, "This file holds no values." + Only},
        {"calibration.dat", dataText(16, fileValue), true,
         "该文件有 256 个数值（16 行，每行 16 个），是校准文件。" + Only_Zh},
        {"missing.dat", std::nullopt, false, "The file does not exist." + Only},
        {"folder.dat", std::nullopt, false, "This is a folder, not a data file." + Only},
        {"bom.dat", "\xEF\xBB\xBF" + good + " x", true,
         "文件第 7697 个数值不是数字（x）。" + Only_Zh},
    };
    // "folder.dat" is a folder, and "missing.dat" is never written.
    fs::create_directories(path("folder.dat"));
    for (const auto& c : cases)
        if (c.text)
            write(c.name, *c.text);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->Lang_Chn = c.chinese ? -1 : 0;
        prompts.clear();
        const MemImage before = state->Mem_Image;
        FileDialog* d = open(forms::Form_open_chann);
        ASSERT_NE(d, nullptr);
        d->Text1->setText(c.name);
        d->Command_enter->click();

        EXPECT_EQ(prompts.shown(),
                  (std::vector<Prompt>{
                      warning(QString::fromStdString(c.message + path(c.name)), c.chinese)}));
        // A refused file changes no cell, reloads no editor and opens no channel editor.
        EXPECT_EQ(state->Mem_Image, before);
        EXPECT_TRUE(main->host().isLoaded(forms::Form_open_chann)) << "stays open";
        EXPECT_EQ(optionLoads, 1) << "nothing is reloaded";
        EXPECT_FALSE(main->host().isLoaded(forms::frm_chann));
    }
}

// --- Requests for the other editors ---

TEST_F(FileDialogs, TheOtherDialogsRaiseTheirRequestForTheWindowThatOpenedThem) {
    const struct {
        const QString& dialog;
        const char* file;
        Int16 ProgramState::*flag;
    } cases[] = {
        {forms::Form_open_menu, "data.dat", &ProgramState::File_Open_Req},
        {forms::Form_open_sig, "data.dat", &ProgramState::File_Open_Req},
        {forms::Form_save_menu, "new.dat", &ProgramState::File_Save_Req},
        {forms::Form_save_sig, "new.DAT", &ProgramState::File_Save_Req},
        {forms::Form_open_adj, "cal.ADJ", &ProgramState::Adj_Open_Req},
        {forms::Form_save_adj, "new.adj", &ProgramState::Adj_Save_Req},
    };
    // These dialogs do not read the file, so an empty "cal.ADJ" is enough. Upper-case suffixes
    // such as "new.DAT" and "cal.ADJ" are accepted as well.
    writeGoodFile("data.dat");
    write("cal.ADJ", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog.toStdString());
        state->File_Name = "/before.dat";
        dropRequests();
        const MemImage image = state->Mem_Image;
        // Opened for "frm_editor", so the request must name that window as its owner.
        FileDialog* d = open(c.dialog, QStringLiteral("frm_editor"));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        d->Text1->setText(c.file);
        d->Command_enter->click();

        // The dialog's own flag is set, and each of the other three stays at False_Flag.
        EXPECT_EQ((*state).*c.flag, True_Flag);
        EXPECT_EQ(state->File_Name, path(c.file));
        ASSERT_EQ(state->File_Requests.size(), 1u);
        EXPECT_EQ(state->File_Requests[0].owner.name, "frm_editor");
        // The owner keeps both the name and the window itself, so a later window of the same name
        // can be told apart.
        EXPECT_EQ(state->File_Requests[0].owner.window, main->host().form("frm_editor"));
        for (Int16 ProgramState::*other :
             {&ProgramState::File_Open_Req, &ProgramState::File_Save_Req,
              &ProgramState::Adj_Open_Req, &ProgramState::Adj_Save_Req})
            if (other != c.flag) {
                EXPECT_EQ((*state).*other, False_Flag);
            }
        EXPECT_FALSE(main->host().isLoaded(c.dialog));
        EXPECT_TRUE(prompts.shown().empty());
        // These dialogs leave the image alone; the owner editor does the file work.
        EXPECT_EQ(state->Mem_Image, image) << "the editor does the file work";
        deleteClosedWindows();
    }

    // At the root the folder and the name are joined as they stand.
    FileDialog* d = open(forms::Form_save_menu);
    d->Dir1->setPath("/");
    d->Text1->setText("x.dat");
    d->Command_enter->click();
    // The folder "/" and the name are joined with a slash, giving "//x.dat".
    EXPECT_EQ(state->File_Name, "//x.dat");
}

TEST_F(FileDialogs, OpeningAnOpenDialogForAnotherWindowKeepsItAsItIs) {
    FileDialog* first = open(forms::Form_open_menu, QStringLiteral("frm_option"));
    ASSERT_NE(first, nullptr);
    // Half-typed text shows whether showing the dialog again keeps the window as it was.
    first->Text1->setText("half typed");
    FileDialog* again = open(forms::Form_open_menu, QStringLiteral("frm_option_alt"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Text1->Text(), "half typed");
    // The same window is returned, and its opener moves to the latest asker.
    EXPECT_EQ(again->Opener(), "frm_option_alt") << "the request goes to the latest asker";
}

} // namespace
} // namespace zepha::test
