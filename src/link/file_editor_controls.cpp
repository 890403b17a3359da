/*
 * Fills the row's nine pointers by creating each control under its own name with the window passed
 * to it; until this runs, every pointer stays null.
 */
#include "link/file_editor_controls.h"

namespace zepha {

void FileEditorControls::buildFileEditorControls(QWidget& form) {
    ProgressBar1 = new ProgressBar("ProgressBar1", &form);
    Label_tr_count = new Label("Label_tr_count", &form);
    // The buttons are created in this order, which gives the row's tab order.
    Command_read = new CommandButton("Command_read", &form);
    Command_Write = new CommandButton("Command_Write", &form);
    Command_def = new CommandButton("Command_def", &form);
    Command_save = new CommandButton("Command_save", &form);
    Command_open = new CommandButton("Command_open", &form);
    Command_close = new CommandButton("Command_close", &form);
    Timer4 = new TimerControl("Timer4", &form);
}

} // namespace zepha
