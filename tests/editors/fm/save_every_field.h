#pragma once

#include "editors/fm/fm_block.h"

namespace zepha::fm {

// Grid row `row` and the four boxes packed as the user gave every one of them, on the stage's
// own bytes: the radio's own limit bytes stay as they stand.
inline void saveEveryField(FmStage& stage, int row, const FmCells& cells,
                           const LimitTexts& limits) {
    const FmStage base = stage;
    Save_FM_Row(stage, base, row, cells, RowEdits{}, limits, {true, true, true, true});
}

} // namespace zepha::fm
