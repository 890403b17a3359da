#pragma once

#include "link/file_request.h"
#include "link/link_engine.h"
#include "link/link_messages.h"
#include "platform/bilingual_text.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zepha {

class Form;
class Label;
class ProgramFrame;
class ProgressBar;

// The port error box of an editor window.
struct PortErrorText {
    Bilingual text = link::Msg_Port_Error_Options;
    Bilingual title = Title_Operate_Prompt;
};

// The link of an editor window that talks to the radio by itself: its serial line and its engine
// (which holds the busy state, the pause before a retry included), the progress in the window's
// own bar and label, the link texts in status panel 2 of the main window, and the busy rule that
// the window's buttons and its unload share. One per window, made with the window.
class EditorLink {
public:
    // Which file dialogs go with the window on Close: all of them, or those it opened.
    enum class Dialogs { All, OpenedHere };
    // The window's own file: the dialogs its Open and Save show, the requests those raise, and
    // which of the two dialogs go with the window when it closes.
    struct Files {
        QString openDialog;
        QString saveDialog;
        FileRequest openRequest = FileRequest::Open;
        FileRequest saveRequest = FileRequest::Save;
        Dialogs closeWith = Dialogs::All;
    };

    // What the window does when its transfer ends, given when the link is made and run by the
    // link alone: nothing else calls them, a const window least of all.
    struct Done {
        // Run once the engine has finished and closed the port; a read is unpacked by then.
        std::function<void()> read = nullptr;
        std::function<void()> write = nullptr;
        // Run when the transfer failed for good, after the failure report of the window's
        // profile (report A: the failure box; the engine then writes status panel 2).
        std::function<void()> failed = nullptr;
    };

    EditorLink(Form& window, ProgramFrame& main, link::LinkProfile profile, ProgressBar& bar,
               Label& label, Files files, Done done, PortErrorText portError = {});
    ~EditorLink();
    EditorLink(const EditorLink&) = delete;
    EditorLink& operator=(const EditorLink&) = delete;

    bool busy() const { return engine_->busy(); }
    link::LinkEngine& engine() { return *engine_; }

    // A button that would disturb the running transfer: the busy message; true when refused.
    bool refuseWhileBusy();

    // The Read and Write buttons: refused while busy; once started, the progress bar shows 0 and
    // the label that the radio is being called. A write sends the frames as they are now, also
    // when it has to start again. False when nothing started.
    bool read();
    bool write(std::vector<link::WriteFrame> plan);

    void closePort();
    // The window's Form_Unload: refused (cancel set) with `warning` while the transfer runs, else
    // the port closes and a save waiting for the window is served (serveSavesOnClose).
    void unload(bool& cancel, const Bilingual& warning = link::Msg_Close_Refused);
    // The window is closing: a save the user confirmed in its dialog that the poll has not yet
    // served is served now by the window's own poll (Timer4), never lost; a file chosen to be
    // opened in it is dropped.
    void serveSavesOnClose();
    // Progress bar hidden at 0, label empty.
    void resetProgress();
    // A completed read: the bar full, `label` beside it, then the message that the read is
    // complete.
    void showReadComplete(const Bilingual& label,
                          const Bilingual& message = link::Msg_Read_Complete);
    // A completed write: `message`, then `label` beside the bar.
    void showWriteComplete(const Bilingual& message, const Bilingual& label);

    // Open or Save: the window's file dialog opens on its behalf; refused while busy.
    void showOpenDialog();
    void showSaveDialog();
    // The file request poll (Timer4): a request this window's dialog raised is served, open
    // before save; none while the transfer runs, so that it waits for the transfer's end.
    void serveFileRequests(const std::function<void()>& load, const std::function<void()>& store);

    // The Close button: refused with `warning` while the transfer runs, else closeWindow.
    void close(const Bilingual& warning = link::Msg_Close_Refused);
    // Close, once the window's own busy rule let it: the port closes, the window unloads (it
    // may refuse), and then its file dialogs go too, as Files says.
    void closeWindow();

private:
    // `warning` while the transfer runs; true then.
    bool refuse(const Bilingual& warning);
    QString pick(const Bilingual& text) const;
    void warn(const Bilingual& message, const Bilingual& title);
    void showConnecting();
    void openFileDialog(const QString& dialog);

    Form& window_;
    ProgramFrame& main_;
    ProgressBar& bar_;
    Label& label_;
    Files files_;
    Done done_;
    PortErrorText portError_;
    std::unique_ptr<link::SerialLine> line_;
    std::unique_ptr<link::LinkEngine> engine_;
    bool writing_ = false;
};

} // namespace zepha
