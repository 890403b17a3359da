// Saves into places that cannot take them: a full disk, a read-only folder (a new file, or a
// writable file in it), a read-only file. Every window that saves a file says why, leaves the
// old file as it was and leaves no temporary file behind.

#include "support/main_window_fixture.h"

#include "editors/calibration/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/data_file.h"
#include "link/file_dialog.h"
#include "support/as_ordinary_user.h"
#include "support/file_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zepha::test {
namespace {

namespace fs = std::filesystem;

// A disk with little room: a tmpfs of its own in a mount namespace of this test program alone, so
// that nothing outside sees it and it goes with the program. Made while the program starts, before
// it has a second thread. Only root may make one; otherwise files are held to a small size
// instead, which fails a write part of the way through just the same.
class SmallDisk {
public:
    SmallDisk() {
        char folder[] = "/tmp/zepha-small-disk-XXXXXX";
        if (::geteuid() != 0 || ::mkdtemp(folder) == nullptr)
            return;
        if (::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("zepha-small-disk", folder, "tmpfs", 0, "size=64k,mode=0777") == 0) {
            path_ = folder;
        } else {
            ::rmdir(folder);
        }
    }
    ~SmallDisk() {
        if (path_.empty())
            return;
        ::umount2(path_.c_str(), MNT_DETACH);
        ::rmdir(path_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const SmallDisk smallDisk;

// Files may grow to `bytes` only while this lives.
class SmallFiles {
public:
    explicit SmallFiles(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFiles() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

// A window that saves a file: how it opens (on the folder, for a dialog that shows one), and how
// a save into that folder is made in it.
struct SaveRow {
    const char* name;
    std::function<Form*(MDImain&, const std::string& folder)> open;
    std::function<void(MDImain&, Form&, const std::string& folder, const std::string& name)> save;
};

template <class W>
std::function<Form*(MDImain&, const std::string&)> editor(void (MDImain::*open)(),
                                                          const QString& form) {
    return [open, form](MDImain& main, const std::string&) -> Form* {
        (main.*open)();
        return main.host().form<W>(form);
    };
}

// The editors save to File_Name when their request comes.
template <class W>
std::function<void(MDImain&, Form&, const std::string&, const std::string&)> saveTo() {
    return [](MDImain& main, Form& f, const std::string& folder, const std::string& name) {
        main.state().File_Name = folder + "/" + name;
        static_cast<W&>(f).Save_To_File();
    };
}

const std::vector<SaveRow>& saveRows() {
    static const std::vector<SaveRow> rows = {
        // The channel file dialog writes the file itself, into the folder it shows.
        {"channel_file_dialog",
         [](MDImain& main, const std::string& folder) -> Form* {
             const QString before = QDir::currentPath();
             QDir::setCurrent(QString::fromStdString(folder));
             main.File_save_Click();
             QDir::setCurrent(before);
             return main.host().form(forms::Form_save_chann);
         },
         [](MDImain&, Form& f, const std::string&, const std::string& name) {
             auto& d = static_cast<FileDialog&>(f);
             d.Text1->setText(QString::fromStdString(name));
             d.Command_enter->click();
         }},
        {"channel_editor", editor<frm_chann>(&MDImain::Channel_edit_Click, forms::frm_chann),
         saveTo<frm_chann>()},
        {"options", editor<frm_option>(&MDImain::Optional_edit_Click, forms::frm_option),
         saveTo<frm_option>()},
        {"fm", editor<frm_FM>(&MDImain::Open_FM_Editor, forms::frm_FM), saveTo<frm_FM>()},
        {"two_tone", editor<frm_2tone>(&MDImain::Open_2Tone_Editor, forms::frm_2tone),
         saveTo<frm_2tone>()},
        {"five_tone", editor<frm_5tone>(&MDImain::Open_5Tone_Editor, forms::frm_5tone),
         saveTo<frm_5tone>()},
        {"calibration", editor<frm_Adj_Txp>(&MDImain::Adj_Edit_Click, forms::frm_Adj_Txp),
         saveTo<frm_Adj_Txp>()},
        {"alt_mod", editor<AltOptionForm>(&MDImain::Open_Adj_Mod_Editor, forms::frm_Adj_Mod),
         saveTo<AltOptionForm>()},
        {"alt_tune", editor<AltOptionForm>(&MDImain::Open_Adj_Tune_Editor, forms::frm_Adj_Tune),
         saveTo<AltOptionForm>()},
    };
    return rows;
}

enum class Fault { FullDisk, ReadOnlyFolder, WritableFileInReadOnlyFolder, ReadOnlyFile };

struct FaultRow {
    Fault fault;
    const char* name;
    const char* saveAs; // the name the save is made under, beside the old file
};
constexpr FaultRow Faults[] = {
    {Fault::FullDisk, "full_disk", "old.dat"},
    {Fault::ReadOnlyFolder, "read_only_folder", "new.dat"},
    {Fault::WritableFileInReadOnlyFolder, "writable_file_in_read_only_folder", "old.dat"},
    {Fault::ReadOnlyFile, "read_only_file", "old.dat"},
};

struct Case {
    const SaveRow* row;
    const FaultRow* fault;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.row->name << " " << c.fault->name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.row->name) + "_" + info.param.fault->name;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const SaveRow& row : saveRows())
        for (const FaultRow& f : Faults)
            all.push_back({&row, &f});
    return all;
}

const std::string Old_Text = " 1  2  3 \r\n";
const std::string File = "old.dat";

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

class FileFaults : public MainWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // Every user may come in (the permission faults save as an ordinary user).
        fs::permissions(temp.path().toStdString(), fs::perms::all);
    }
    void TearDown() override {
        // Whatever a case made read-only must go with the test.
        for (const auto& e : fs::recursive_directory_iterator(temp.path().toStdString()))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        if (!folder.empty() && folder != temp.path().toStdString())
            for (const auto& e : fs::directory_iterator(folder))
                fs::remove_all(e.path());
        MainWindowTest::TearDown();
    }

    void writeOld(const fs::path& p) { std::ofstream(p, std::ios::binary) << Old_Text; }

    // Fills what room the small disk has left.
    static void fill(const fs::path& filler) {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(1024, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
            out.flush();
    }

    QTemporaryDir temp;
    std::string folder;
};

// The save says why it failed, leaves the old file as it was and makes no file.
TEST_P(FileFaults, SayWhyKeepTheOldFileAndLeaveNothingBehind) {
    const Case& c = GetParam();
    folder = temp.path().toStdString() + "/files";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);

    if (c.fault->fault == Fault::FullDisk && !smallDisk.path().empty())
        folder = smallDisk.path();
    writeOld(folder + "/" + File);
    Form* w = c.row->open(*main, folder);
    ASSERT_NE(w, nullptr);
    prompts.clear();

    constexpr fs::perms Read_Only =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms Read_Only_Folder =
        Read_Only | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    std::string reason;
    switch (c.fault->fault) {
    case Fault::FullDisk:
        if (!smallDisk.path().empty()) {
            fill(folder + "/filler");
            c.row->save(*main, *w, folder, c.fault->saveAs);
            reason = "There is no space left on the disk.";
        } else {
            // The size limit of an ordinary user's run: the system's own words for it.
            const SmallFiles small(100);
            c.row->save(*main, *w, folder, c.fault->saveAs);
            reason = "File too large.";
        }
        break;
    case Fault::ReadOnlyFolder:
    case Fault::WritableFileInReadOnlyFolder: {
        if (c.fault->fault == Fault::WritableFileInReadOnlyFolder)
            fs::permissions(folder + "/" + File, Read_Only | fs::perms::owner_write |
                                                     fs::perms::group_write |
                                                     fs::perms::others_write);
        fs::permissions(folder, Read_Only_Folder);
        const AsOrdinaryUser user;
        ASSERT_TRUE(user.ok());
        c.row->save(*main, *w, folder, c.fault->saveAs);
        reason = "You have no permission to write in its folder.";
        break;
    }
    case Fault::ReadOnlyFile: {
        fs::permissions(folder + "/" + File, Read_Only);
        const AsOrdinaryUser user;
        ASSERT_TRUE(user.ok());
        c.row->save(*main, *w, folder, c.fault->saveAs);
        reason = "The file is read-only.";
        break;
    }
    }

    const std::string path = folder + "/" + c.fault->saveAs;
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().text.toStdString(),
              "The file cannot be written; nothing was saved: " + path + "\n" + reason);
    EXPECT_EQ(readAll(folder + "/" + File), Old_Text) << "the old file changed";
    std::set<std::string> expected{File};
    if (fs::exists(folder + "/filler"))
        expected.insert("filler");
    EXPECT_EQ(namesIn(folder), expected) << "something was left behind";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FileFaults, ::testing::ValuesIn(cases()), caseName);

} // namespace
} // namespace zepha::test
