#pragma once

#include "editors/tones/signal_link.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/command_button.h"
#include "platform/timer_control.h"
#include "shell/data_ref.h"
#include "shell/program_state.h"
#include "shell/table.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace zepha {

class Form;
class Label;
class ProgramFrame;
class ProgressBar;

namespace tones {

// What the two signalling editors share: their transfer (Read, Write, the progress and the
// reports), their file (Open, Save and the request poll) and the rules of Close. The window owns
// its stage (the rows it sends, every accepted edit stored into them at once): Write and Save
// ask it for them, and a read or a file hands it the bytes that replace them.
class SignalEditor {
public:
    struct Hooks {
        // The staged rows as they stand, 16 values a row (what the user left pending in the
        // window has passed the commit gate before a Write or a Save gets here).
        std::function<std::vector<Int16>()> stage;
        // A file's rows in place of the staged ones: all of them, or the first rows of an older
        // file, which replace only those rows.
        std::function<void(const std::vector<Int16>&)> replaceFromFile;
        // The replies of a completed read in place of the staged rows.
        std::function<void(const RxTable&)> replaceFromRead;
    };

    SignalEditor(Form& window, ProgramFrame& main, const SignalArea& area, ProgressBar& progress,
                 Label& label, Hooks hooks);
    ~SignalEditor();
    SignalEditor(const SignalEditor&) = delete;
    SignalEditor& operator=(const SignalEditor&) = delete;

    // The buttons.
    void Command_read_Click();
    void Command_Write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();
    // The close box: refused while the transfer runs.
    void Form_Unload(bool& cancel);
    // The file request poll.
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    // The window's Read, Write, Open, Save and Close buttons and its file request poll (Timer4)
    // run these routines; Default stays the window's own.
    template <class Window> void wireButtons(Window& w) {
        w.Command_read->Click = [this] { Command_read_Click(); };
        w.Command_Write->Click = [this] { Command_Write_Click(); };
        w.Command_save->Click = [this] { Command_save_Click(); };
        w.Command_open->Click = [this] { Command_open_Click(); };
        w.Command_close->Click = [this] { Command_close_Click(); };
        w.Timer4->Timer = [this] { Timer4_Timer(); };
    }

    bool busy() const { return link_.busy(); }
    // The busy box when the transfer runs; true then.
    bool refuseWhileBusy();
    // Progress hidden at 0, label empty.
    void resetProgress();

private:
    QString pick(const Bilingual& text) const;
    void warn(const Bilingual& text, const Bilingual& title);
    void readCompleted();
    void writeCompleted();
    void failed();

    Form& window_;
    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    SignalArea area_;
    ProgressBar& progress_;
    Label& label_;
    Hooks hooks_;
    EditorLink link_;
};

// Staged rows, 16 values a row, to and from the list the hooks hand over.
template <std::size_t Rows> std::vector<Int16> stageValues(const Table<Int16, Rows, 16>& stage) {
    std::vector<Int16> values;
    for (int r = 0; r < stage.rows; ++r)
        for (int c = 0; c < stage.cols; ++c)
            values.push_back(stage(r, c));
    return values;
}

// The first rows of the stage, as many as the values fill; the rest stay.
template <std::size_t Rows>
void setStage(Table<Int16, Rows, 16>& stage, const std::vector<Int16>& values) {
    const int rows = std::min(stage.rows, static_cast<int>(values.size()) / stage.cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < stage.cols; ++c)
            stage(r, c) = values[static_cast<std::size_t>(r * stage.cols + c)];
}

} // namespace tones
} // namespace zepha
