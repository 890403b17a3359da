#include "editors/tones/signal_window.h"

#include "link/program_frame.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/progress_bar.h"
#include "platform/tab_strip.h"
#include "platform/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace zepha::tones {

namespace {

// What the window and its page take beside a grid as wide as the page, in pixels.
constexpr int Window_Room = 48;
constexpr int Progress_Width = 160;

} // namespace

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

void scrollWithinMain(Grid* grid, const ProgramFrame& main) {
    const int room = twipsToPixels(main.ScaleWidth()) - Window_Room;
    grid->setMinimumWidth(std::min(grid->minimumWidth(), room));
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons, ProgressBar* bar, Label* label) {
    auto* row = new QHBoxLayout;
    for (QWidget* button : buttons)
        row->addWidget(button);
    row->addSpacing(12);
    bar->setFixedWidth(Progress_Width);
    row->addWidget(bar);
    row->addWidget(label, 1);
    return row;
}

void layOutPages(Form* window, TabStrip* tabs, QStackedLayout* pages, QLayout* buttons) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addLayout(pages, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

void growAndCentre(Form& window, const ProgramFrame& main) {
    const QSize frame =
        QSize(twipsToPixels(window.Width()), twipsToPixels(window.Height())) - window.size();
    const QSize need = window.minimumSizeHint() + frame;
    window.setWidth(std::max(window.Width(), pixelsToTwips(need.width())));
    window.setHeight(std::max(window.Height(), pixelsToTwips(need.height())));
    window.setLeft(std::max(0.0, (main.ScaleWidth() - window.Width()) / 2));
    window.setTop(std::max(0.0, (main.ScaleHeight() - window.Height()) / 2));
}

void guardPicker(ComboBox* list, QString& saved, bool takeFocusBack, std::function<void()> chosen) {
    // Putting back the item the typing undid chooses nothing: the field keeps what it held.
    auto restoring = std::make_shared<bool>(false);
    list->Click = [list, &saved, restoring, chosen = std::move(chosen)] {
        saved = list->Text();
        if (chosen && !*restoring)
            chosen();
    };
    list->GotFocus = [list, &saved] { saved = list->Text(); };
    // Typed keys are thrown away, and so are a paste and a drop: the text that saved holds is
    // the focused list's, which a drop onto another list would be given back in its place.
    list->chooseOnly();
    list->Change = [list, &saved, takeFocusBack, restoring] {
        if (list->Text() == saved)
            return;
        if (takeFocusBack) {
            // Taking the focus must not make the typed text the one to restore.
            const QString keep = saved;
            list->setFocus();
            saved = keep;
        }
        *restoring = true;
        list->setText(saved);
        // The item that text names is the chosen one again.
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == saved)
                list->setListIndex(i);
        *restoring = false;
    };
}

} // namespace zepha::tones
