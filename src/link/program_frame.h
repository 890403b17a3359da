#pragma once

#include "link/link_services.h"
#include "shell/program_state.h"

#include <QString>

namespace zepha {

// What the windows ask of the main window they open in: the program state, the services of the
// link, the status bar, the main window's size, and what follows when a read or a file has just
// replaced the image.
class ProgramFrame {
public:
    virtual ProgramState& state() = 0;
    virtual const ProgramState& state() const = 0;
    // The serial line and timers of the windows that talk to the radio; only through a main
    // window they may change (a const window, its show, makes and opens no line).
    virtual const link::LinkServices& linkServices() = 0;
    // Status bar panels, numbered from 1.
    virtual void setPanelText(int panel, const QString& text) = 0;
    // Outer size of the main window and the size of its inside, in twips.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // A whole-radio read or a data file has just replaced Mem_Image: the program state taken
    // from it (the band limits) follows, then the open editors that show it show it afresh.
    virtual void imageReplaced() = 0;

protected:
    ProgramFrame() = default;
    ~ProgramFrame() = default;
};

} // namespace zepha
