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
// stage of zeros. Values made here count as changed by the user; decoded ones as not.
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

    // The defaults a fresh window shows, as the codec sees them.
    OptionValues defaultOptions() const {
        OptionValues o;
        for (int l = 0; l < Option_List_Count; ++l)
            o.lists[static_cast<std::size_t>(l)] = altListDefault(static_cast<AltList>(l));
        for (AltCheck c : {AltCheck::Tdr, AltCheck::Chann_Menu, AltCheck::Chann_Init,
                           AltCheck::Beep, AltCheck::Alarm_Sound, AltCheck::Radio, AltCheck::Ani})
            o.check(c) = 1;
        o.channTotal = "128";
        o.pwd = "730492";
        o.rxLow = o.txLow = "400";
        o.rxHigh = o.txHigh = "470";
        return o;
    }
    VfoValues defaultVfo(const std::string& freq) const {
        VfoValues v;
        v.freq = freq;
        for (int l = Vfo_List_First; l < Vfo_List_First + Vfo_List_Count; ++l)
            v.list(static_cast<AltList>(l)) = altListDefault(static_cast<AltList>(l));
        v.offsetText = altOffsetItem(v.list(AltList::Offset));
        v.rxToneText = v.txToneText = "OFF";
        return v;
    }

    // The pack of a window that read nothing, every control changed: the controls alone.
    AltStage store(const OptionValues& o, const VfoValues& a, const VfoValues& b) const {
        return packStage(s, AltStage{}, o, a, b);
    }
    // As the user had changed every control to what it shows.
    static OptionValues changed(OptionValues o) {
        o.edits = OptionEdits{};
        return o;
    }
    static VfoValues changed(VfoValues v) {
        v.edits = VfoEdits{};
        return v;
    }

    ProgramState s;
    AltStage stage;
};

} // namespace zepha::alt
