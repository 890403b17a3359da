#pragma once

#include "editors/options/frm_option_controls.h"
#include "editors/options/option_block.h"
#include "editors/options/option_rules.h"
#include "link/editor_link.h"
#include "platform/bilingual_text.h"
#include "platform/bindings.h"
#include "platform/form.h"
#include "shell/data_ref.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zepha {

class ProgramFrame;

// The optional features editor: the option block and the two VFO records of the image. Each
// control is bound once to its field of the image (fields_): the display fills every control from
// the image and changes none of it; every accepted edit of the user stores its control through
// that table at once, into its own field's bytes only.
class frm_option : public Form, public FrmOptionControls {
    Q_OBJECT

public:
    frm_option(FormHost& host, ProgramFrame& main);
    ~frm_option() override;

    void Form_Load() override;
    void Form_Activate() override;
    void showData() const override;
    void Form_Unload(bool& cancel) override;

    // Shows the image in every field. Showing stores nothing and runs no check: the bytes stay
    // as they are until the user changes the field that shows them.
    // With keepRefused, a value a check refused stays as the user typed it (see showAllButRefused).
    void Disp_Option(const ProgramState& s, bool keepRefused = false) const;

    // The controls bound to the fields they show.
    std::vector<QWidget*> boundControls() const override { return fields_.controls(); }

    void Command_def_Click();
    void Command_close_Click();

    // The editor's own transfer and option file, which the window carries as designed but no
    // control offers and nothing calls: its Read and Write buttons stay hidden, nothing opens
    // its file dialogs, and Timer4, which would serve their requests, is never started.
    void Command_read_Click();
    void Command_Write_Click();
    void Show_Open_Dialog();
    void Show_Save_Dialog();
    void Timer4_Timer();
    void Load_From_File();
    void Save_To_File();

    bool busy() const { return link_->busy(); }

private:
    void Init_Option_Lists();
    void wireHandlers();
    void wireSide(const VfoSideControls& v);

    void bindFields();
    void bindSide(const VfoSideControls& v);
    void showImage() const;
    void bandClick(const VfoSideControls& v);
    void freqCheck(const VfoSideControls& v);
    void toneLookup(ComboBox* tone);
    void channTotalRefused();

    void readCompleted();
    void writeCompleted();
    QString pick(const Bilingual& text) const;

    DataRef<ProgramFrame> main_;
    DataRef<ProgramState> s_;
    // Every control that shows a field, bound to it once.
    Bindings<ProgramState> fields_;

    Owned<EditorLink> link_;
};

} // namespace zepha
