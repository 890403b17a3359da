#pragma once

#include "link/comm_window.h"

namespace zepha {

// "Read from radio": reads radio 0x0000-0x17FF into the image and opens the channel editor.
class Form_Comm_Read : public CommWindow {
    Q_OBJECT

public:
    Form_Comm_Read(FormHost& host, ProgramFrame& main);

    void Form_Load() override;
    void Command_read_Click();

    CommandButton* Command_read;

protected:
    void completed() override;
    void setOwnLoadedFlag(Int16 flag) override;
};

// "Write to radio": writes the main memory rows of the image to the radio.
class Form_Comm_Write : public CommWindow {
    Q_OBJECT

public:
    Form_Comm_Write(FormHost& host, ProgramFrame& main);

    void Form_Load() override;
    void Command_Write_Click();

    CommandButton* Command_Write;

protected:
    void completed() override;
    void setOwnLoadedFlag(Int16 flag) override;
};

} // namespace zepha
