#pragma once

#include "shell/data_ref.h"

#include "link/link_engine.h"
#include "platform/bilingual_text.h"
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

#include <memory>

namespace zepha {

class ProgramFrame;

// What the whole-radio read and write windows share: the progress bar and label, Cancel and
// Help, the serial line and the engine, the failure report and the close guard.
class CommWindow : public Form {
    Q_OBJECT

public:
    void Form_Unload(bool& cancel) override;
    void Command_Cancel_Click();

    bool busy() const { return engine_->busy(); }
    link::LinkEngine& engine() { return *engine_; }

    ProgressBar* ProgressBar1;
    Label* Label_tr_count;
    CommandButton* Command_Cancel;
    CommandButton* Command_Help;

protected:
    CommWindow(const QString& name, FormHost& host, ProgramFrame& main, link::LinkProfile profile);
    ~CommWindow() override;

    // Places the window and sets the common captions; the caller adds its own.
    void loadCommon();
    // Refuses with the busy message while a transfer runs; true when the caller may start.
    bool refuseWhileBusy();
    // After a successful start: the label says it is connecting.
    void showConnecting();
    QString pick(const Bilingual& text) const;
    // The window's completion: called after the engine closed the port.
    virtual void completed() = 0;
    virtual void setOwnLoadedFlag(Int16 flag) = 0;

    ProgramFrame& main_;
    QWidget* actionButtonSlot_;

private:
    void failed();

    Owned<link::SerialLine> line_;
    Owned<link::LinkEngine> engine_;
};

} // namespace zepha
