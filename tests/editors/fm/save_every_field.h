#pragma once

#include "editors/fm/fm_block.h"

namespace zepha::fm {

// Grid row `row` and the four boxes stored as the user gave every one of them, on the stage's
// own bytes: the radio's own limit bytes stay as they stand.
inline void saveEveryField(FmStage& stage, int row, const FmCells& cells,
                           const LimitTexts& limits) {
    Store_Freq(stage, row - 1, cells.freq, cells.name);
    Store_Name(stage, row - 1, cells.name);
    for (LimitBox box : {LimitBox::A_Low, LimitBox::A_High, LimitBox::B_Low, LimitBox::B_High})
        Store_Limit(stage, box, limits[static_cast<std::size_t>(box)]);
}

} // namespace zepha::fm
