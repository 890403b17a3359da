#pragma once

#include "editors/tones/signal_link.h"
#include "link/editor_link.h"
#include "shell/program_state.h"

#include <QString>

#include <functional>
#include <vector>

namespace zepha {

class Form;
class Label;
class MDImain;
class ProgressBar;

namespace tones {

// What the two signalling editors share: their transfer (Read, Write, the progress and the
// reports), their file (Open, Save and the request poll) and the rules of Close. The window holds
// the data and hands over three routines.
class SignalEditor {
public:
    struct Hooks {
        // Packs the window's data into its staged rows and returns all of them, 16 values a row.
        std::function<std::vector<Int16>()> pack;
        // Staged rows (as many as pack returns) into the window's data, then shown.
        std::function<void(const std::vector<Int16>&)> unpackStage;
        // The replies of a completed read into the window's data, then shown.
        std::function<void(const RxTable&)> unpackReplies;
    };

    SignalEditor(Form& window, MDImain& main, const SignalArea& area, ProgressBar& progress,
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

    bool busy() const { return link_.busy(); }
    // The busy box when the transfer runs; true then.
    bool refuseWhileBusy();
    // Progress hidden at 0, label empty.
    void resetProgress();

private:
    QString pick(const char* en, const char* cn) const;
    void warn(const char* en, const char* cn, const char* enTitle);
    void readCompleted();
    void writeCompleted();
    void failed();

    Form& window_;
    MDImain& main_;
    ProgramState& s_;
    SignalArea area_;
    ProgressBar& progress_;
    Label& label_;
    Hooks hooks_;
    EditorLink link_;
};

} // namespace tones
} // namespace zepha
