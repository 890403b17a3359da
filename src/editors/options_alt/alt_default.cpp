/*
 * Builds the stage Default leaves by sending each default through the same store routine its
 * control uses, so every byte lands where and how a user's change would put it. The option lists
 * and check boxes are walked by enum index, then band, mode, channel count, password and the four
 * limits, and last each side's record at its stored rows. Bytes that no store writes keep what the
 * caller's rows held.
 */
#include "editors/options_alt/alt_default.h"

#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_lists.h"

#include <string>

namespace zepha::alt {

namespace {

constexpr const char* Default_Pwd = "730492";

// The check boxes Default ticks; it clears the others.
bool tickedByDefault(AltCheck c) {
    switch (c) {
    case AltCheck::Tdr:
    case AltCheck::Chann_Menu:
    case AltCheck::Chann_Init:
    case AltCheck::Beep:
    case AltCheck::Alarm_Sound:
    case AltCheck::Radio:
    case AltCheck::Ani:
        return true;
    case AltCheck::Chann_Syn:
    case AltCheck::Alarm_Tq7old:
    case AltCheck::Lock:
    case AltCheck::Autolk:
    case AltCheck::Bcl:
    case AltCheck::Comp:
        break;
    }
    return false;
}

// The text a record's list shows for its item, where its store reads the text.
std::string vfoItemText(const ProgramState& s, AltList l, int item) {
    switch (l) {
    case AltList::Offset:
        return altOffsetItem(item);
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        return altToneItem(s, item);
    default:
        break;
    }
    return {};
}

void defaultSide(const ProgramState& s, AltStage& rows, int first, VfoSide side) {
    storeFreq(rows, first, defaultFreqText(s, side));
    // Walks Txp through S_Info, the record's lists, offset and tones among them; the offset's
    // default item 12 gives 12 x 50 kHz, text "00.600", which its store reads back.
    for (int i = Vfo_List_First; i < Vfo_List_First + Vfo_List_Count; ++i) {
        const auto l = static_cast<AltList>(i);
        const int item = altListDefault(l);
        storeVfoList(rows, first, l, item, vfoItemText(s, l, item));
    }
}

} // namespace

AltStage defaultStage(const ProgramState& s, AltStage rows) {
    for (int i = 0; i < Option_List_Count; ++i) {
        const auto l = static_cast<AltList>(i);
        storeListItem(s, rows, l, altListDefault(l));
    }
    for (int i = 0; i < Check_Count; ++i) {
        const auto c = static_cast<AltCheck>(i);
        storeCheck(s, rows, c, tickedByDefault(c) ? 1 : 0);
    }
    storeBand(s, rows, false);
    storeWorkMode(s, rows, false);
    // The count goes in as text, since storeChannTotal parses the box's text the way a typed entry
    // is parsed.
    storeChannTotal(s, rows, std::to_string(s.Chann_Total));
    storePwd(s, rows, Default_Pwd);
    const std::string low = limitText(s.Freq_Low);
    const std::string high = limitText(s.Freq_High - 1);
    storeLimit(s, rows, LimitField::Rx_Low, low);
    storeLimit(s, rows, LimitField::Rx_High, high);
    storeLimit(s, rows, LimitField::Tx_Low, low);
    storeLimit(s, rows, LimitField::Tx_High, high);
    defaultSide(s, rows, Store_Vfo_A_Row, VfoSide::A);
    defaultSide(s, rows, Store_Vfo_B_Row, VfoSide::B);
    return rows;
}

} // namespace zepha::alt
