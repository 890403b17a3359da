/*
 * Registers each program window with the main window's FormHost under its forms:: name and kind,
 * giving the host a factory that builds the window from the host and the main window. Form_type is
 * the only window in this file registered as a Dialog. The file dialogs are registered through
 * registerFileDialogs. Each factory captures main by reference, so main must outlive any call to
 * these factories.
 */
#include "app/window_registry.h"

#include "app/form_setup.h"
#include "app/form_type.h"
#include "app/frm_about.h"
#include "app/mdi_main.h"
#include "editors/calibration/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_alt/alt_option_form.h"
#include "editors/two_tone/frm_2tone.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"

#include <memory>

namespace zepha {

namespace {

// W must be constructible from (FormHost&, MDImain&); each call of the factory makes a new W.
template <class W> void add(MDImain& main, const QString& name, FormKind kind) {
    main.host().registerForm(name, kind, [&main](FormHost& host) -> std::unique_ptr<Form> {
        return std::make_unique<W>(host, main);
    });
}

} // namespace

void registerProgramWindows(MDImain& main) {
    add<Form_setup>(main, forms::Form_setup, FormKind::MdiChild);
    add<Form_type>(main, forms::Form_type, FormKind::Dialog);
    add<frmAbout>(main, forms::frmAbout, FormKind::MdiChild);
    add<Form_Comm_Read>(main, forms::Form_Comm_Read, FormKind::MdiChild);
    add<Form_Comm_Write>(main, forms::Form_Comm_Write, FormKind::MdiChild);
    registerFileDialogs(main.host(), main);
    add<frm_chann>(main, forms::frm_chann, FormKind::MdiChild);
    add<frm_option>(main, forms::frm_option, FormKind::MdiChild);
    add<frm_dtmf>(main, forms::frm_dtmf, FormKind::MdiChild);
    add<frm_2tone>(main, forms::frm_2tone, FormKind::MdiChild);
    add<frm_FM>(main, forms::frm_FM, FormKind::MdiChild);
    add<frm_Adj_Txp>(main, forms::frm_Adj_Txp, FormKind::MdiChild);
    add<frm_5tone>(main, forms::frm_5tone, FormKind::MdiChild);
    // The two alternative option editors: one design, a window of each name.
    for (const QString& name : {forms::frm_Adj_Mod, forms::frm_Adj_Tune})
        main.host().registerForm(name, FormKind::MdiChild,
                                 [&main, name](FormHost& host) -> std::unique_ptr<Form> {
                                     // name is captured by value because the loop variable refers
                                     // into an initializer list that ends with the loop; each
                                     // factory passes its own window name on to AltOptionForm.
                                     return std::make_unique<AltOptionForm>(host, main, name);
                                 });
}

} // namespace zepha
