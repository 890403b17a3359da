/*
 * Ties one signalling window's Read, Write, Open, Save and Close to an EditorLink, which runs the
 * transfer and the file dialogs and calls back readCompleted, writeCompleted or failed. The editor
 * reaches the window's stage only through Hooks: Write and Save take hooks_.stage(), and a
 * completed read or a loaded file hands its values to replaceFromRead or replaceFromFile. Timer4's
 * poll lets the link run Load_From_File or Save_To_File for a pending file request. Write, Close
 * and the close box are refused while the link is busy.
 */
#include "editors/tones/signal_editor.h"

#include "editors/tones/sig_file.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/prompt.h"

namespace zepha::tones {

namespace {

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

namespace {

// The area's link profile, plus a callback that puts an accepted identification's texts into the
// main window's panels 8, 10, 2, 4 and 6; the lambda holds main by reference, so main must outlive
// the link.
link::LinkProfile profileOf(const SignalArea& area, ProgramFrame& main) {
    link::LinkProfile profile = signalLinkProfile(area);
    profile.identified = [&main](std::span<const Byte> ident, ProgramState& s) {
        const IdentTexts t = signalIdentified(ident, s);
        main.setPanelText(8, qs(t.panel8));
        main.setPanelText(10, qs(t.panel10));
        main.setPanelText(2, qs(t.panel2));
        main.setPanelText(4, qs(t.panel4));
        main.setPanelText(6, qs(t.panel6));
    };
    return profile;
}

} // namespace

// link_ is the last member declared, so hooks_, progress_ and label_ already exist when its Done
// callbacks, which use this, can run.
SignalEditor::SignalEditor(Form& window, ProgramFrame& main, const SignalArea& area,
                           ProgressBar& progress, Label& label, Hooks hooks)
    : window_(window), main_(main), s_(main.state()), area_(area), progress_(progress),
      label_(label), hooks_(std::move(hooks)),
      // The file dialogs this editor opened go with it; another editor's stay.
      link_(window, main, profileOf(area, main), progress, label,
            EditorLink::Files{forms::Form_open_sig, forms::Form_save_sig, FileRequest::Open,
                              FileRequest::Save, EditorLink::Dialogs::OpenedHere},
            EditorLink::Done{.read = [this] { readCompleted(); },
                             .write = [this] { writeCompleted(); },
                             .failed = [this] { failed(); }}) {}

SignalEditor::~SignalEditor() = default;

QString SignalEditor::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

void SignalEditor::warn(const Bilingual& text, const Bilingual& title) {
    window_.prompt().MsgBox(pick(text), PromptIcon::Warning, pick(title));
}

bool SignalEditor::refuseWhileBusy() {
    return link_.refuseWhileBusy();
}

void SignalEditor::resetProgress() {
    link_.resetProgress();
}

// ---- Transfer ----

void SignalEditor::Command_read_Click() {
    link_.read();
}

// The plan copies the stage as it stands at the press, so edits made during the transfer are not
// sent.
void SignalEditor::Command_Write_Click() {
    if (refuseWhileBusy())
        return;
    // Taken even when the port then fails; a retry sends these rows again.
    link_.write(signalWritePlan(area_, hooks_.stage()));
}

// The replies replace the stage through the hook first; only then do the progress (100) and the
// report show.
void SignalEditor::readCompleted() {
    hooks_.replaceFromRead(link_.engine().replies());
    progress_.setVisible(true);
    progress_.setValue(100);
    label_.setCaption(
        pick({.en = "Read Signal parameters in gear. ", .cn = "信令参数读出正常 ！"}));
    warn({.en = "Complete reading the data from transceiver.", .cn = "从对讲机中读取数据完毕 ！"},
         Title_Operate_Prompt);
}

void SignalEditor::writeCompleted() {
    warn({.en = "Complete writing Signal parameters to the transceiver.",
          .cn = "向对讲机写入信令参数完毕 ！"},
         Title_Operate_Prompt);
    label_.setCaption(
        pick({.en = "Complete writing Signal parameters ", .cn = "信令参数写入完毕 ！"}));
}

void SignalEditor::failed() {
    // Reported in the window only; the status bar keeps what the identification put there.
    warn(link::Msg_Fail_Connect, Title_Operate_prompt);
    progress_.setValue(0);
    label_.setCaption(pick({.en = "Communication fault.", .cn = "与对讲机通讯故障 ！"}));
}

// ---- Window ----

void SignalEditor::Command_close_Click() {
    if (refuseWhileBusy())
        return;
    link_.closeWindow();
}

// Setting cancel keeps the window open while a transfer runs; otherwise the port is closed before
// the link serves saves on close.
void SignalEditor::Form_Unload(bool& cancel) {
    if (refuseWhileBusy()) {
        cancel = true;
        return;
    }
    link_.closePort();
    link_.serveSavesOnClose();
}

// ---- File ----

void SignalEditor::Command_open_Click() {
    link_.showOpenDialog();
}

void SignalEditor::Command_save_Click() {
    link_.showSaveDialog();
}

void SignalEditor::Timer4_Timer() {
    link_.serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

// loadSigFile is given area_.writeRows, so a file with another editor's row count is refused. For
// example, the five-tone editor (144 rows) refuses a 48-row two-tone file; on refusal the error is
// shown and the stage is left untouched.
void SignalEditor::Load_From_File() {
    const SigFileRead read = loadSigFile(s_->File_Name, area_.writeRows);
    if (read.error) {
        window_.prompt().MsgBox(qs(dataFileErrorText(*read.error, s_->chinese())),
                                PromptIcon::Warning, pick(Title_Operate_Prompt));
        return;
    }
    hooks_.replaceFromFile(read.values);
    warn({.en = "Succeed fold the Signal parameters from file.", .cn = "信令参数从文件调入成功 ！"},
         Title_Operate_Prompt);
    resetProgress();
}

// On a failed write the error text replaces the success box; the stage is not changed either way.
void SignalEditor::Save_To_File() {
    if (const auto error = saveSigFile(s_->File_Name, hooks_.stage())) {
        window_.prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                                pick(Title_Operate_Prompt));
        return;
    }
    warn({.en = "Complete storing Signal parameters.", .cn = "信令参数保存完毕 ！"},
         Title_Operate_Prompt);
}

} // namespace zepha::tones
