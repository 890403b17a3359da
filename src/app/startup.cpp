/*
 * Gives a ProgramState its start values in a fixed order: version, handshake, English texts, model
 * and tables, port, then the calibration defaults copied into Adj_Data. After that the radio rows
 * of the image are blanked, the option rows are zeroed, and the option and DTMF defaults are
 * written over them. The zeroing must come before Option_Default, because otherwise it would wipe
 * the defaults out.
 */
#include "app/startup.h"

#include "editors/calibration/adj_default.h"
#include "editors/dtmf/dtmf_default.h"
#include "editors/options/option_default.h"
#include "shell/five_tone.h"
#include "shell/frequency.h"
#include "shell/handshake.h"
#include "shell/language_text.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"
#include "shell/tone_tables.h"

namespace zepha {

void initStartupState(ProgramState& s) {
    s.Soft_Ver = Soft_Ver_Text;

    for (std::size_t i = 0; i < Comm_Entry_Code.size(); ++i)
        s.Comm_Handshake[i] = Comm_Entry_Code[i];
    // Written after the copy, so it replaces whatever the entry code put at index 7.
    s.Comm_Handshake[7] = Pkt_Ident_Req;

    // Set to 0 before Set_Language_Text, so the texts start out in English.
    s.Lang_Chn = 0;
    Set_Language_Text(s);

    s.Model_Index = Startup_Model_Index;
    s.Chann_Total = memmap::Chann_Count;

    Init_Tone_Table(s);
    Init_Option_Offsets(s);
    Init_Model_Table(s);
    setStartBands(s);

    s.Tone2_Ratio = Tone_Period_Tick_Ms;
    s.Comm_Port = 1;

    // Adj_Default fills Adj_Def only; the loop below copies all memmap::Adj_Rows rows of it into
    // the working Adj_Data.
    Adj_Default(s);
    for (int r = 0; r < memmap::Adj_Rows; ++r)
        for (int c = 0; c < 16; ++c)
            s.Adj_Data(r, c) = s.Adj_Def(r, c);

    for (int r = memmap::Image_Radio_Rows.first; r <= memmap::Image_Radio_Rows.last; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            s.Mem_Image(r, c) = memmap::Blank_Byte;
    // The option block starts as zeros, so that its bytes without a default (the transmit
    // limits among them) hold 0.
    for (int r = memmap::Option_Rows.first; r <= memmap::Option_Rows.last; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            s.Mem_Image(r, c) = 0;

    Option_Default(s);
    Dtmf_Default(s);
}

} // namespace zepha
