#pragma once

#include "app/startup.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/options_alt/alt_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha::alt {

// The program's start state (option offsets, tone names; Freq_Low 400, Freq_High 471) and a
// stage of zeros, with the fields stored as a window's pack stores them.
class AltCore : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    int optionByte(const AltStage& st, int i) const { return st(i / 16, i % 16); }
    void setOption(int i, int v) { stage(i / 16, i % 16) = static_cast<Int16>(v); }
    std::vector<int> record(const AltStage& st, int first) const {
        std::vector<int> out;
        for (int k = 0; k < 32; ++k)
            out.push_back(st(first + k / 16, k % 16));
        return out;
    }
    void setRecord(int first, const std::vector<int>& bytes) {
        for (std::size_t k = 0; k < bytes.size(); ++k)
            stage(first + static_cast<int>(k) / 16, static_cast<int>(k) % 16) =
                static_cast<Int16>(bytes[k]);
    }

    // The defaults a fresh window shows, stored field by field as a pack with nothing read
    // stores them.
    void storeDefaultOptions(AltStage& st) const {
        for (int l = 0; l < Option_List_Count; ++l)
            storeListItem(s, st, static_cast<AltList>(l), altListDefault(static_cast<AltList>(l)));
        for (int c = 0; c < Check_Count; ++c) {
            const auto check = static_cast<AltCheck>(c);
            const bool ticked = check == AltCheck::Tdr || check == AltCheck::Chann_Menu ||
                                check == AltCheck::Chann_Init || check == AltCheck::Beep ||
                                check == AltCheck::Alarm_Sound || check == AltCheck::Radio ||
                                check == AltCheck::Ani;
            storeCheck(s, st, check, ticked ? 1 : 0);
        }
        storeBand(s, st, false);
        storeWorkMode(s, st, false);
        storeChannTotal(s, st, "128");
        storePwd(s, st, "730492");
        storeLimit(s, st, LimitField::Rx_Low, "400");
        storeLimit(s, st, LimitField::Rx_High, "470");
        storeLimit(s, st, LimitField::Tx_Low, "400");
        storeLimit(s, st, LimitField::Tx_High, "470");
    }
    void storeDefaultVfo(AltStage& st, int first, const std::string& freq) const {
        storeFreq(st, first, freq);
        for (int i = Vfo_List_First; i < Vfo_List_First + Vfo_List_Count; ++i) {
            const auto l = static_cast<AltList>(i);
            const int item = altListDefault(l);
            const std::string text = l == AltList::Offset ? altOffsetItem(item)
                                     : l == AltList::Rx_Tone || l == AltList::Tx_Tone ? "OFF"
                                                                                      : "";
            storeVfoList(st, first, l, item, text);
        }
    }
    // What a window that read nothing writes with the frequencies given: its defaults over rows
    // of 0.
    AltStage defaults(const std::string& freqA, const std::string& freqB) const {
        AltStage st;
        storeDefaultOptions(st);
        storeDefaultVfo(st, Store_Vfo_A_Row, freqA);
        storeDefaultVfo(st, Store_Vfo_B_Row, freqB);
        return st;
    }

    // As the user had changed every option control to what it shows: each field stored as the
    // rows show it.
    void storeOptionsAsShown(AltStage& st) const {
        const AltStage shown = st;
        for (int l = 0; l < Option_List_Count; ++l) {
            const auto list = static_cast<AltList>(l);
            storeListItem(s, st, list, listItem(s, shown, list));
        }
        for (int c = 0; c < Check_Count; ++c) {
            const auto check = static_cast<AltCheck>(c);
            storeCheck(s, st, check, checkValue(s, shown, check));
        }
        storeBand(s, st, bandB(s, shown));
        storeWorkMode(s, st, channMode(s, shown));
        storeChannTotal(s, st, channTotalText(s, shown));
        storePwd(s, st, pwdText(s, shown));
        for (LimitField f :
             {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low, LimitField::Tx_High})
            storeLimit(s, st, f, limitBoxText(s, shown, f));
    }
    // The same for the controls of one side's record.
    void storeVfoAsShown(AltStage& st, int first, VfoSide side, VfoFrom from) const {
        const AltStage shown = st;
        storeFreq(st, first, freqText(s, shown, first, side, from));
        for (int i = Vfo_List_First; i < Vfo_List_First + Vfo_List_Count; ++i) {
            const auto l = static_cast<AltList>(i);
            const VfoListShows v = vfoList(s, shown, first, l);
            storeVfoList(st, first, l, v.item, v.text);
        }
    }

    // The items of the lists of a record that share bytes 28..31: shift, code, squelch mode,
    // signalling, step, scrambler, power, width.
    std::vector<int> sharedByteItems(const AltStage& st, int first) const {
        std::vector<int> out;
        for (AltList l : {AltList::Sft_D, AltList::S_Info, AltList::Spmute, AltList::Optsig,
                          AltList::Step, AltList::Scr, AltList::Txp, AltList::Wn})
            out.push_back(vfoList(s, st, first, l).item);
        return out;
    }

    ProgramState s;
    AltStage stage;
};

} // namespace zepha::alt
