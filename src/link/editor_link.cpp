/*
 * Drives an editor window's serial transfers. Each link owns a serial line and a LinkEngine, turns
 * the engine's events into the window's progress bar, label and warnings and the caller's done
 * callbacks, and guards the window's file dialogs and closing while a transfer runs. With a fixed
 * profile, the line and engine are made once in the constructor; with a profile chosen at start,
 * prepare() rebuilds both before every read or write. read() and write() record the direction in
 * writing_, which decides on completion whether done_.read or done_.write runs.
 */
#include "link/editor_link.h"

#include "link/file_dialog.h"
#include "link/link_messages.h"
#include "link/port_error_box.h"
#include "link/program_frame.h"
#include "platform/form.h"
#include "platform/form_host.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/prompt.h"
#include "platform/timer_control.h"

#include <utility>

namespace zepha {

// A fixed profile: the line and engine exist from construction, and prepare() leaves them as they
// are.
EditorLink::EditorLink(Form& window, ProgramFrame& main, link::LinkProfile profile,
                       ProgressBar& bar, Label& label, Files files, Done done,
                       PortErrorText portError, BarAtStart barAtStart)
    : EditorLink(window, main, bar, label, std::move(files), std::move(done), portError,
                 barAtStart) {
    line_ = main.linkServices().makeLine();
    makeEngine(std::move(profile));
}

// The profile is only stored. No line or engine exists until prepare() builds them at the first
// read or write, which is why the destructor and closePort() check for null.
EditorLink::EditorLink(Form& window, ProgramFrame& main, ProfileAtStart profile, ProgressBar& bar,
                       Label& label, Files files, Done done, PortErrorText portError)
    : EditorLink(window, main, bar, label, std::move(files), std::move(done), portError,
                 BarAtStart::Shown) {
    profileAtStart_ = std::move(profile);
}

EditorLink::EditorLink(Form& window, ProgramFrame& main, ProgressBar& bar, Label& label,
                       Files files, Done done, PortErrorText portError, BarAtStart barAtStart)
    : window_(window), main_(main), bar_(bar), label_(label), files_(std::move(files)),
      done_(std::move(done)), portError_(portError), barAtStart_(barAtStart) {}

// The window drops its pointer to the engine before the engine is stopped and destroyed.
EditorLink::~EditorLink() {
    window_.setBusySource(nullptr);
    // The transfer ends with its window.
    if (engine_)
        engine_->stop();
    if (line_)
        line_->close();
}

void EditorLink::makeEngine(link::LinkProfile profile) {
    link::LinkEngine::Events events;
    events.status = [this](const std::string& text) { main_.setPanelText(2, qs(text)); };
    events.progress = [this](int percent, const std::string& text) {
        bar_.setVisible(true);
        bar_.setValue(percent);
        label_.setCaption(qs(text));
    };
    // writing_ was set by read() or write() before the start, so the callback matches the transfer
    // that finished; a missing callback is skipped.
    events.completed = [this] {
        const auto& done = writing_ ? done_.write : done_.read;
        if (done)
            done();
    };
    // Only FailReport::A gets the connect-failure warning; done_.failed runs for every report.
    events.failed = [this](link::FailReport report) {
        if (report == link::FailReport::A)
            window_.warn(link::Msg_Fail_Connect, Title_Operate_Small_Prompt);
        if (done_.failed)
            done_.failed();
    };
    // The device and the system's reason on a second line.
    events.portError = [this] {
        showPortError(window_.prompt(), portError_.text, line_->openFault(),
                      main_.state().chinese(), portError_.title);
    };
    engine_ = std::make_unique<link::LinkEngine>(
        main_.state(), *line_, *main_.linkServices().timers, std::move(profile), std::move(events));
    // Exit asks the window before it closes any.
    window_.setBusySource(engine_.get());
}

// Returns true at once for a fixed profile. Otherwise it discards the old engine and line and
// rebuilds both from the profile, so each transfer gets a fresh line. Without a line maker or
// timers, it sets Port_Err, warns with the port error text and refuses.
bool EditorLink::prepare() {
    if (!profileAtStart_.profile)
        return true;
    const link::LinkServices& services = main_.linkServices();
    if (!services.makeLine || services.timers == nullptr) {
        main_.state().Port_Err = True_Flag;
        window_.warn(portError_.text, portError_.title);
        return false;
    }
    // The engine goes before the line it listens to.
    window_.setBusySource(nullptr);
    engine_.reset();
    line_.reset();
    line_ = services.makeLine();
    // The optional line hook may wrap or replace the fresh line before the engine is built on it.
    if (profileAtStart_.line)
        line_ = profileAtStart_.line(std::move(line_));
    makeEngine(profileAtStart_.profile());
    return true;
}

bool EditorLink::refuse(const Bilingual& warning) {
    if (!busy())
        return false;
    window_.warn(warning, Title_Operate_Small_Prompt);
    return true;
}

bool EditorLink::refuseWhileBusy() {
    return refuse(link::Msg_Busy);
}

bool EditorLink::read() {
    if (refuseWhileBusy() || !prepare())
        return false;
    // The completed event reads this flag, so it is set before the start.
    writing_ = false;
    if (!engine_->startRead())
        return false;
    showConnecting();
    return true;
}

bool EditorLink::write(std::vector<link::WriteFrame> plan) {
    if (refuseWhileBusy() || !prepare())
        return false;
    writing_ = true;
    if (!engine_->startWrite(std::move(plan)))
        return false;
    showConnecting();
    return true;
}

// Called only after a successful start. The bar is shown here only when barAtStart_ is Shown;
// otherwise the first progress event makes it visible.
void EditorLink::showConnecting() {
    if (barAtStart_ == BarAtStart::Shown)
        bar_.setVisible(true);
    bar_.setValue(0);
    label_.setCaption(window_.pick(link::Label_Connecting));
}

void EditorLink::closePort() {
    if (line_ && line_->isOpen())
        line_->close();
}

void EditorLink::unload(bool& cancel, const Bilingual& warning) {
    // A running transfer is never cut off half-way, whichever way the window is closed.
    if (refuse(warning)) {
        cancel = true;
        return;
    }
    closePort();
    serveSavesOnClose();
}

// When onlySavesWaitFor holds for this window, the handler of its Timer4 poll runs at once.
void EditorLink::serveSavesOnClose() {
    if (!onlySavesWaitFor(main_.state(), &window_))
        return;
    auto* poll = window_.findChild<TimerControl*>(QStringLiteral("Timer4"));
    if (poll != nullptr && poll->Timer)
        poll->Timer();
}

void EditorLink::resetProgress() {
    bar_.setVisible(false);
    bar_.setValue(0);
    label_.setCaption(QString());
}

void EditorLink::showReadComplete(const Bilingual& label, const Bilingual& message) {
    bar_.setVisible(true);
    bar_.setValue(100);
    label_.setCaption(window_.pick(label));
    window_.warn(message, Title_Operate_Capital_Prompt);
}

void EditorLink::showWriteComplete(const Bilingual& message, const Bilingual& label) {
    window_.warn(message, Title_Operate_Capital_Prompt);
    label_.setCaption(window_.pick(label));
}

void EditorLink::openFileDialog(const QString& dialog) {
    if (refuseWhileBusy())
        return;
    showFileDialog(window_.host(), dialog, window_.objectName());
}

void EditorLink::showOpenDialog() {
    openFileDialog(files_.openDialog);
}

void EditorLink::showSaveDialog() {
    openFileDialog(files_.saveDialog);
}

void EditorLink::serveFileRequests(const std::function<void()>& load,
                                   const std::function<void()>& store) {
    // While a transfer runs, pending open and save requests are left for a later call.
    if (busy())
        return;
    serveFileRequestsOf(window_, main_.state(), files_.openRequest, files_.saveRequest, load,
                        store);
}

void EditorLink::close(const Bilingual& warning) {
    if (refuse(warning))
        return;
    closeWindow();
}

void EditorLink::closeWindow() {
    closePort();
    // The window takes this link with it when it unloads: only locals from there on.
    FormHost& host = window_.host();
    const Form* me = &window_;
    const Files files = files_;
    if (!window_.Close())
        return;
    for (const QString& name : {files.openDialog, files.saveDialog}) {
        if (name.isEmpty())
            continue;
        auto* d = host.form<FileDialog>(name);
        // With Dialogs::All, both named dialogs are unloaded; otherwise only one whose opener is
        // this window, so a dialog serving another window stays open.
        if (files.closeWith == Dialogs::All || (d != nullptr && d->OpenerWindow() == me))
            host.Unload(name);
    }
}

} // namespace zepha
