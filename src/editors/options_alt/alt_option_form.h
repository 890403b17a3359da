#pragma once

#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/options_alt/alt_option_form_controls.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/form.h"
#include "platform/staged_fields.h"
#include "shell/data_ref.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zepha {

class ProgramFrame;

// The alternative option editor: the radio's option block and its two VFO records, with the
// receive and transmit limits, side keys and backlight colours the options editor does not
// show. One design serves two windows (frm_Adj_Mod and frm_Adj_Tune), each with its own
// controls, transfer, staging rows and file requests.
//
// The window keeps its own stage: the bytes the last read or file load gave, in the layout a
// write and the file take, or the window's defaults before either. One table binds each control
// to its field of them; a read or a load shows them without running any control rule. Each
// accepted edit is stored at once (a pick, a click, a box left with a value its check accepts,
// and every control a rule changes with it), and Write and Save send the stage as it stands: what
// the window shows is what goes out, and what the user left alone goes back as it came.
class AltOptionForm : public Form, public AltOptionControls {
    Q_OBJECT

public:
    AltOptionForm(FormHost& host, ProgramFrame& main, const QString& name);
    ~AltOptionForm() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // Fills every list, and shows the defaults as the user's choice of every value, stored.
    void Load_Defaults();

    void Command_def_Click();
    void Command_close_Click();
    void Command_read_Click();
    void Command_Write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    // What a Write or a Save sends.
    const alt::AltStage& stage() const { return fields_.stage(); }
    bool busy() const { return link_->busy(); }
    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }
    // The window's own data shown afresh, as a read or a file load shows it.
    void showData() const override { fields_.show(); }

private:
    void wireHandlers();
    void placeWindow();

    // The list emptied and filled with its items, none chosen.
    void fillList(ComboBox* combo, alt::AltList l);

    // What the fields show from: the stage. What they store into: the stage.
    struct View {
        const ProgramState& s;
        const alt::AltStage& rows;
    };
    struct Sink {
        const ProgramState& s;
        alt::AltStage& rows;
    };
    // What they read beside the rows: the program state, for the option offsets.
    static View viewOf(const alt::AltStage& rows, const ProgramState& s) { return {s, rows}; }
    static Sink sinkOf(alt::AltStage& rows, const ProgramState& s) { return {s, rows}; }
    void bindFields();
    // New bytes from a read or a file, shown.
    void replaceStage(alt::AltStage rows);
    void takeChannTotal();
    // Stores what the control shows at once, as the user's edit.
    void store(const QWidget* control);
    // The box shows again what its field now holds: what was stored of what the user typed.
    void showStored(TextBox* box);
    // A list left with typed text and no item: its field stores that, and the list shows what
    // was stored.
    void listLeave(ComboBox* list);

    void channTotalRefused();
    void freqLeave(const VfoControls& v);
    void pwdLeave();
    void limitLeave(alt::LimitField field);
    alt::LimitTexts limitTexts() const;
    void showLimits(const alt::LimitTexts& t);
    TextBox* limitBox(alt::LimitField field) const;

    void readCompleted();
    void writeCompleted();
    QString pick(const Bilingual& text) const;
    void warn(const QString& text, const QString& title);
    void warn(const Bilingual& text, const Bilingual& title);

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;

    // The stage, and every control that shows a field of it, bound once.
    StagedFields<alt::AltStage, View, Sink, ProgramState> fields_;

    Owned<EditorLink> link_;
};

} // namespace zepha
