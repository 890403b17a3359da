#include "editors/tones/signal_window.h"

#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QScrollBar>

namespace zepha::tones {

void fitGrid(Grid* grid) {
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->Cols(); ++c)
        width += twipsToPixels(grid->ColWidth(c));
    grid->setMinimumWidth(width);
    int height = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() +
                 grid->horizontalScrollBar()->sizeHint().height();
    height += (grid->Rows() - 1) * grid->verticalHeader()->defaultSectionSize();
    grid->setMinimumHeight(height);
}

void guardPicker(ComboBox* list, QString& saved, bool takeFocusBack) {
    list->Click = [list, &saved] { saved = list->Text(); };
    list->GotFocus = [list, &saved] { saved = list->Text(); };
    list->KeyPress = [](int& key) { key = 0; };
    list->Change = [list, &saved, takeFocusBack] {
        if (list->Text() == saved)
            return;
        if (takeFocusBack) {
            // Taking the focus must not make the typed text the one to restore.
            const QString keep = saved;
            list->setFocus();
            saved = keep;
        }
        list->setText(saved);
        // The item that text names is the chosen one again.
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == saved)
                list->setListIndex(i);
    };
}

} // namespace zepha::tones
