#include "link/file_dialog.h"

#include "link/chann_file.h"
#include "link/file_kind.h"
#include "link/file_messages.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "link/whole_radio.h"
#include "platform/form_host.h"
#include "platform/prompt.h"
#include "platform/twips_layout.h"
#include "shell/text.h"

#include <QScreen>

#include <filesystem>
#include <utility>

namespace zepha {

enum class FileWork {
    LoadChannels, // the whole-image file, read by the dialog itself
    SaveChannels, // written by the dialog itself
    Request,      // handed on to the opener
};

// What tells the dialogs apart. Texts are as the user sees them, trailing blanks included.
struct FileDialogVariant {
    const char* name;
    bool open;
    const char* suffix; // accepted as it stands and in capitals
    const char* nameLabel;
    Bilingual caption;
    Bilingual invalid;       // the typed name holds a character no file name may hold
    Bilingual suffixWarning; // the typed name does not end in the suffix
    FileWork work;
    FileRequest request; // raised by FileWork::Request
};

namespace {

constexpr const char* Open_Suffix_Cn = "无效的文件后缀名！";
constexpr const char* Save_Suffix_Cn = "建议不要修改系统默认的文件后缀名！";
constexpr const char* Open_Invalid_Cn = "打开文件名无效 ";
constexpr const char* Save_Invalid_Cn = "保存文件所需要的文件名无效 ";

const FileDialogVariant Variants[] = {
    {"Form_open_chann",
     true,
     ".dat",
     "Label_Name",
     {.en = "Open File", .cn = "打开文件"},
     {.en = "Open the file name is nullity ", .cn = Open_Invalid_Cn},
     {.en = "Nullity file suffix name.", .cn = Open_Suffix_Cn},
     FileWork::LoadChannels,
     FileRequest::AdjOpen},
    {"Form_save_chann",
     false,
     ".dat",
     "Label_name",
     {.en = "Save File", .cn = "保存文件"},
     {.en = "Store the file name is nullity. ", .cn = Save_Invalid_Cn},
     {.en = "Advice don't modify file suffix name of system default ！", .cn = Save_Suffix_Cn},
     FileWork::SaveChannels,
     FileRequest::AdjSave},
    {"Form_open_menu",
     true,
     ".dat",
     "Label_name",
     {.en = "Open Optional File", .cn = "打开文件"},
     {.en = "Open the file name is nullity. ", .cn = Open_Invalid_Cn},
     {.en = "Nullity file suffix name.", .cn = Open_Suffix_Cn},
     FileWork::Request,
     FileRequest::Open},
    {"Form_save_menu",
     false,
     ".dat",
     "Label_name",
     {.en = "Save File ", .cn = "保存文件"},
     {.en = "Store the file name is nullity.", .cn = Save_Invalid_Cn},
     {.en = "Advice don't modify file suffix name of system default.", .cn = Save_Suffix_Cn},
     FileWork::Request,
     FileRequest::Save},
    {"Form_open_sig",
     true,
     ".dat",
     "Label_name",
     {.en = "Open Signal File", .cn = "打开文件"},
     {.en = "Open the file name is nullity. ", .cn = Open_Invalid_Cn},
     {.en = "Nullity file suffix name !", .cn = Open_Suffix_Cn},
     FileWork::Request,
     FileRequest::Open},
    {"Form_save_sig",
     false,
     ".dat",
     "Label_name",
     {.en = "Save File ", .cn = "保存文件"},
     {.en = "Store the file name is nullity.", .cn = Save_Invalid_Cn},
     {.en = "Advice don't modify file suffix name of system default.", .cn = Save_Suffix_Cn},
     FileWork::Request,
     FileRequest::Save},
    {"Form_open_adj",
     true,
     ".adj",
     "Label_Name",
     {.en = "Open Adjust File", .cn = "打开调整参数文件"},
     {.en = "Open the file name of channel parameter is nullity ", .cn = "打开信道参数文件名无效 "},
     {.en = "Nullity file suffix name of adjust parameter.", .cn = "无效的调整参数文件后缀名！"},
     FileWork::Request,
     FileRequest::AdjOpen},
    {"Form_save_adj",
     false,
     ".adj",
     "Label_name",
     {.en = "Save Adjust File", .cn = "保存调整参数文件"},
     {.en = "Store the file name of adjust parameter need is nullity. ",
      .cn = "保存调整参数所需要的文件名无效 "},
     {.en = "Advice don't modify file suffix name of system default ！", .cn = Save_Suffix_Cn},
     FileWork::Request,
     FileRequest::AdjSave},
};

// Client area and control places, in twips (left, top, width, height).
constexpr QSize Client_Size{6195, 5145};
constexpr QRect Label_drive_Place{240, 240, 975, 255};
constexpr QRect Drive1_Place{1320, 240, 1695, 300};
constexpr QRect Dir1_Place{240, 720, 5775, 1770};
constexpr QRect File1_Place{240, 2520, 5775, 1650};
constexpr QRect Label_Name_Place{240, 4560, 1095, 255};
constexpr QRect Text1_Place{1440, 4560, 1695, 270};
constexpr QRect Command_enter_Place{3480, 4440, 975, 495};
constexpr QRect Command_close_Place{4920, 4440, 975, 495};

// Characters a file name may not hold.
const QString Refused_Characters = QStringLiteral("*$\\/#");

} // namespace

FileDialog::FileDialog(FormHost& host, ProgramFrame& main, const FileDialogVariant& variant)
    : Form(QString::fromLatin1(variant.name), host), Label_drive(new Label("Label_drive", this)),
      Drive1(new DriveListBox("Drive1", this)), Dir1(new DirListBox("Dir1", this)),
      File1(new FileListBox("File1", this)),
      Label_Name(new Label(QString::fromLatin1(variant.nameLabel), this)),
      Text1(new TextBox("Text1", this)), Command_enter(new CommandButton("Command_enter", this)),
      Command_close(new CommandButton("Command_close", this)), main_(main), state_(main.state()),
      variant_(variant) {
    // A window of fixed size: the design's, or larger where a text needs more room.
    auto* places = new TwipsLayout(this, Client_Size);
    places->setSizeConstraint(QLayout::SetFixedSize);
    places->addWidget(Label_drive, Label_drive_Place);
    places->addWidget(Drive1, Drive1_Place);
    places->addWidget(Dir1, Dir1_Place);
    places->addWidget(File1, File1_Place);
    places->addWidget(Label_Name, Label_Name_Place);
    places->addWidget(Text1, Text1_Place);
    places->addWidget(Command_enter, Command_enter_Place);
    places->addWidget(Command_close, Command_close_Place);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, Drive1);
    setTabOrder(Drive1, Text1);
    setTabOrder(Text1, Command_enter);
    setTabOrder(Command_enter, Command_close);

    const QString suffix = QString::fromLatin1(variant.suffix);
    File1->setPattern(QLatin1Char('*') + suffix + QStringLiteral(";*") + suffix.toUpper());
    Text1->setText(QLatin1Char('*') + suffix);

    Drive1->Change = [this] { Drive1_Change(); };
    Dir1->Change = [this] { Dir1_Change(); };
    File1->Click = [this] { File1_Click(); };
    Command_enter->Click = [this] { Command_enter_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
}

FileDialog::~FileDialog() = default;

void FileDialog::Form_Load() {
    const FileDialogVariant& v = variant_;
    setCaption(pick(v.caption));
    Label_drive->setCaption(pick({.en = "Drive:", .cn = "驱动器："}));
    Label_Name->setCaption(v.open ? pick({.en = "Open File:", .cn = "打开文件名："})
                                  : pick({.en = "Save File:", .cn = "保存文件名："}));
    Command_enter->setCaption(pick({.en = "Confirm", .cn = "确  定"}));
    Command_close->setCaption(pick({.en = "Cancel", .cn = "取  消"}));

    // A fixed window of its own with a close box only, centred on the screen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    layout()->activate();
    if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    if (v.work != FileWork::Request)
        Show();
}

void FileDialog::Drive1_Change() {
    Dir1->setPath(Drive1->Drive());
    File1->setPath(Dir1->Path());
}

void FileDialog::Dir1_Change() {
    File1->setPath(Dir1->Path());
}

void FileDialog::File1_Click() {
    Text1->setText(File1->FileName());
}

void FileDialog::Command_enter_Click() {
    const FileDialogVariant& v = variant_;
    // The window this choice was for has closed: the dialog goes the way it would have gone with
    // it, and nothing is left waiting for a window that will never take it.
    if (v.work == FileWork::Request && openerGone()) {
        Unload();
        return;
    }
    const std::string typed = Text1->Text().toStdString();
    const QString name = qs(std::string(trimBlanks(typed)));
    for (QChar c : name) {
        if (Refused_Characters.contains(c)) {
            warn(v.invalid);
            return;
        }
    }
    const QString suffix = QString::fromLatin1(v.suffix);
    const QString tail = name.right(suffix.size());
    if (tail != suffix && tail != suffix.toUpper()) {
        warn(v.suffixWarning);
        return;
    }
    const std::string path = (Dir1->Path() + QLatin1Char('/') + name).toStdString();

    // An open dialog takes only a file that is there, and stays open for another choice.
    std::error_code ec;
    if (v.open && !std::filesystem::exists(path, ec)) {
        DataFileError missing{DataFileError::Kind::Missing, path, 0, {}};
        // What the window that reads the file opens: the dialog itself reads File > Open's.
        const std::string reader =
            v.work == FileWork::Request ? openerName_.toStdString() : std::string(v.name);
        const FileKinds kinds = kindsOpenedIn(reader);
        missing.wanted.assign(kinds.begin(), kinds.end());
        warn(qs(dataFileErrorText(missing, state_.chinese())));
        return;
    }

    switch (v.work) {
    case FileWork::LoadChannels:
        loadChannelData(path);
        break;
    case FileWork::SaveChannels:
        saveChannelData(path);
        break;
    case FileWork::Request:
        raiseFileRequest(state_, v.request, path, {openerName_.toStdString(), opener_.data()});
        Unload();
        break;
    }
}

void FileDialog::Command_close_Click() {
    Unload();
}

void FileDialog::saveChannelData(const std::string& path) {
    // A value an editor refused still stands in its box: the file gets nothing the editors do
    // not show.
    if (!host().commitPending(forms::Image_Editors))
        return;
    // Requests still waiting keep their own paths.
    state_.File_Name = path;
    if (const auto error = saveChannFile(state_, path)) {
        warn(qs(dataFileErrorText(*error, state_.chinese())));
        return;
    }
    warn(link::Msg_File_Saved);
    Unload();
}

void FileDialog::loadChannelData(const std::string& path) {
    // The load replaces what the image editors hold: a value one of them refused, still standing
    // in its box, stops it with its message.
    if (!host().commitPending(forms::Image_Editors))
        return;
    state_.File_Name = path;
    // The file is read whole first: a bad one leaves the image as it was.
    if (const auto error = loadChannFile(state_, path)) {
        warn(qs(dataFileErrorText(*error, state_.chinese())));
        return;
    }
    // What the channel editor shows as empty is empty from now on.
    Clear_Empty_Channs(state_);
    // The band limits follow the file, and the open editors show it behind the box already;
    // then they load it afresh.
    main_->imageReplaced();
    warn(link::Msg_File_Loaded);

    const std::pair<Int16 ProgramState::*, const QString*> editors[] = {
        {&ProgramState::Chann_Loaded, &forms::frm_chann},
        {&ProgramState::Option_Loaded, &forms::frm_option},
        {&ProgramState::Dtmf_Loaded, &forms::frm_dtmf},
    };
    for (const auto& [loaded, name] : editors)
        if (state_.*loaded == True_Flag)
            host().reload(*name);
    host().Load(forms::frm_chann);
    Unload();
}

void registerFileDialogs(FormHost& host, ProgramFrame& main) {
    for (const FileDialogVariant& v : Variants)
        host.registerForm(QString::fromLatin1(v.name), FormKind::Dialog,
                          [&main, &v](FormHost& h) -> std::unique_ptr<Form> {
                              return std::make_unique<FileDialog>(h, main, v);
                          });
}

bool FileDialog::openerGone() const {
    return !opener_ || host().form(openerName_) != opener_;
}

void FileDialog::setOpener(const QString& name, Form* window) {
    openerName_ = name;
    opener_ = window;
    disconnect(openerWatch_);
    if (window == nullptr)
        return;

    // Once per window: the requests raised for it are withdrawn as it goes, before another
    // window can take its place.
    constexpr const char* Watched = "fileRequestsWatched";
    if (!window->property(Watched).toBool()) {
        window->setProperty(Watched, true);
        ProgramState& s = state_;
        const void* gone = window;
        connect(window, &QObject::destroyed, &host(),
                [&s, gone] { withdrawFileRequests(s, gone); });
    }
    // The window goes once its unload is through; the dialog follows it, unless another window
    // has taken the dialog over meanwhile.
    openerWatch_ = connect(
        window, &QObject::destroyed, this,
        [this] {
            if (!opener_ && host().form(objectName()) == this)
                Unload();
        },
        Qt::QueuedConnection);
}

FileDialog* showFileDialog(FormHost& host, const QString& dialog, const QString& opener) {
    auto* d = qobject_cast<FileDialog*>(host.Load(dialog));
    if (d == nullptr)
        return nullptr;
    d->setOpener(opener, host.form(opener));
    d->Show();
    return d;
}

void serveFileRequestsOf(Form& window, ProgramState& state, FileRequest open, FileRequest save,
                         const std::function<void()>& load, const std::function<void()>& store) {
    const FileRequestOwner me{window.objectName().toStdString(), &window};
    if (!fileRequestWaits(state, open, me) && !fileRequestWaits(state, save, me))
        return;
    if (!window.host().commitPending(window)) {
        // The file the user chose is not forgotten without a word.
        auto drop = [&](FileRequest request, const Bilingual& said) {
            if (!takeFileRequest(state, request, me))
                return;
            window.warn(window.pick(said) + qs(state.File_Name), Title_Operate_Capital_Prompt);
        };
        drop(open, {.en = "The edit being made was not taken; nothing was loaded: ",
                    .cn = "正在编辑的内容未被接受，未调入任何数据："});
        drop(save, {.en = "The edit being made was not taken; nothing was saved: ",
                    .cn = "正在编辑的内容未被接受，未保存任何数据："});
        return;
    }
    serveFileRequests(state, me, open, save, load, store);
}

} // namespace zepha
