#pragma once

#include "platform/bilingual_text.h"
#include "platform/command_button.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/text_box.h"
#include "shell/data_ref.h"
#include "shell/program_state.h"

#include <QPointer>

#include <functional>

#include <string>

namespace zepha {

struct FileDialogVariant;
class ProgramFrame;

// The file dialogs: one window design for the channel, option, signalling and calibration files,
// in an open and a save variant each. OK checks the typed name and builds File_Name from the
// folder shown and the name; an open dialog refuses a file that is not there, naming the kinds
// of file the window that reads it opens (file_kind.h). The channel-file pair then reads or
// writes the whole-image file itself; the other six hand the path on as a file request for the
// window that opened them (see link/file_request.h) and close.
class FileDialog : public Form {
    Q_OBJECT

public:
    FileDialog(FormHost& host, ProgramFrame& main, const FileDialogVariant& variant);
    ~FileDialog() override;

    void Form_Load() override;
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command_enter_Click();
    void Command_close_Click();

    // The window the dialog was opened for: it alone serves the request the dialog raises, and
    // the dialog closes when that window goes, whichever way it is closed. Null once it is gone.
    QString Opener() const { return openerName_; }
    const Form* OpenerWindow() const { return opener_; }
    void setOpener(const QString& name, Form* window);

    Label* Label_drive;
    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
    Label* Label_Name; // named "Label_name" in all but the channel and calibration open dialogs
    TextBox* Text1;
    CommandButton* Command_enter;
    CommandButton* Command_close;

private:
    void loadChannelData(const std::string& path);
    void saveChannelData(const std::string& path);

    bool openerGone() const;

    DataRef<ProgramFrame> main_;
    ProgramState& state_;
    const FileDialogVariant& variant_;
    QString openerName_;
    QPointer<Form> opener_;
    QMetaObject::Connection openerWatch_;
};

// Registers the eight file dialogs with the form host, as windows of their own, for the main
// window they open in (which a channel file that replaced the image tells).
void registerFileDialogs(FormHost& host, ProgramFrame& main);

// Opens the dialog for the open window named `opener`, or brings an open one forward, now for
// that window.
FileDialog* showFileDialog(FormHost& host, const QString& dialog, const QString& opener);

// The window's poll of its file requests (open, then save): a file chosen in its dialog ends
// the user's Open or Save, so what he left pending in the window since (a box, an editor over a
// cell) passes the commit gate first. When the gate stops, the requests waiting for the window
// are dropped unserved: nothing is loaded or saved, and the window shows what its check left.
void serveFileRequestsOf(Form& window, ProgramState& state, FileRequest open, FileRequest save,
                         const std::function<void()>& load, const std::function<void()>& store);

} // namespace zepha
