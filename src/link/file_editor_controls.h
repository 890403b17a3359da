#pragma once

// The row the editors that read, write and keep files show below their pages: Read, Write,
// Default, Save, Open and Close, the transfer's progress bar and its count, and the timer that
// polls the file requests. Each such window's controls take it in; each lays it out and
// captions it in its own way.

#include "platform/command_button.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/timer_control.h"

#include <QWidget>

namespace zepha {

struct FileEditorControls {
    // Builds the row as children of the window, the buttons in tab order.
    void buildFileEditorControls(QWidget& form);

    ProgressBar* ProgressBar1 = nullptr;
    Label* Label_tr_count = nullptr;
    CommandButton* Command_read = nullptr;
    CommandButton* Command_Write = nullptr;
    CommandButton* Command_def = nullptr;
    CommandButton* Command_save = nullptr;
    CommandButton* Command_open = nullptr;
    CommandButton* Command_close = nullptr;
    TimerControl* Timer4 = nullptr;
};

} // namespace zepha
