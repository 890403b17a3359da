#include "platform/grid.h"

#include "platform/key_filter.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>
#include <utility>

namespace zepha {

namespace {

// Room beside a title in a column sized to it.
constexpr int Title_Padding = 12;
// Room beside the widest text of a column's cells.
constexpr int Cell_Padding = 4;

Qt::Alignment alignmentFor(QChar c) {
    if (c == QLatin1Char('^'))
        return Qt::AlignHCenter;
    if (c == QLatin1Char('>'))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

Grid::Grid(const QString& name, QWidget* parent) : Control<QTableWidget>(name, parent) {
    // Cells are edited only through overlays; the grid itself is a view with a current cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->viewport()->installEventFilter(this);
    }
    // The corner above the fixed column shows the title of row 0, column 0.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);

    // Connected after the view's own handlers: the cells have moved when these run.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);

    colAlign_.assign(2, Qt::AlignLeft);
    syncing_ = true;
    setRowCount(1);
    setColumnCount(1);
    syncing_ = false;
    fillHeaders();
    showCurrent();
}

bool Grid::validCell(int row, int col) const {
    return row >= 0 && row < Rows() && col >= 0 && col < Cols();
}

void Grid::setRows(int rows) {
    rows = std::max(rows, fixedRows_ + 1);
    if (overlayOpen_ && overlayRow_ >= rows)
        discardOverlay();
    syncing_ = true;
    setRowCount(rows - fixedRows_);
    syncing_ = false;
    row_ = std::min(row_, rows - 1);
    fillHeaders();
    showCurrent();
}

void Grid::setCols(int cols) {
    cols = std::max(cols, fixedCols_ + 1);
    if (overlayOpen_ && overlayCol_ >= cols)
        discardOverlay();
    colAlign_.resize(static_cast<std::size_t>(cols), Qt::AlignLeft);
    syncing_ = true;
    setColumnCount(cols - fixedCols_);
    syncing_ = false;
    col_ = std::min(col_, cols - 1);
    fillHeaders();
    showCurrent();
}

void Grid::setFixedRows(int fixed) {
    fixed = std::clamp(fixed, 0, 1);
    if (fixed != fixedRows_)
        regroup(fixed, fixedCols_);
}

void Grid::setFixedCols(int fixed) {
    fixed = std::clamp(fixed, 0, 1);
    if (fixed != fixedCols_)
        regroup(fixedRows_, fixed);
}

void Grid::regroup(int fixedRows, int fixedCols) {
    // The cells keep their texts; only which of them are titles changes. A new title row or
    // column needs a cell beyond it.
    const int rows = fixedRows != fixedRows_ ? std::max(Rows(), fixedRows + 1) : Rows();
    const int cols = fixedCols != fixedCols_ ? std::max(Cols(), fixedCols + 1) : Cols();
    std::vector<QString> texts;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.push_back(TextMatrix(r, c));
    discardOverlay();
    syncing_ = true;
    clear();
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    setRowCount(rows - fixedRows_);
    setColumnCount(cols - fixedCols_);
    syncing_ = false;
    row_ = std::clamp(row_, fixedRows_, rows - 1);
    col_ = std::clamp(col_, fixedCols_, cols - 1);
    fillHeaders();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            setTextMatrix(r, c, texts[static_cast<std::size_t>(r * cols + c)]);
    showCurrent();
}

void Grid::fillHeaders() {
    // Without items of their own, Qt's headers would show row and column numbers.
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    if (fixedRows_ > 0)
        for (int c = 0; c < columnCount(); ++c)
            if (horizontalHeaderItem(c) == nullptr)
                setHorizontalHeaderItem(c, makeItem(c + fixedCols_, QString()));
    if (fixedCols_ > 0)
        for (int r = 0; r < rowCount(); ++r)
            if (verticalHeaderItem(r) == nullptr)
                setVerticalHeaderItem(r, makeItem(0, QString()));
}

QTableWidgetItem* Grid::makeItem(int col, const QString& text) const {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const Qt::Alignment align = col >= 0 && col < static_cast<int>(colAlign_.size())
                                    ? colAlign_[static_cast<std::size_t>(col)]
                                    : Qt::AlignLeft;
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

void Grid::setFormatString(const QString& format) {
    const QStringList fields = format.split(QLatin1Char('|'));
    setCols(static_cast<int>(fields.size()));
    for (int c = 0; c < static_cast<int>(fields.size()); ++c) {
        QString title = fields[c];
        Qt::Alignment align = Qt::AlignLeft;
        if (!title.isEmpty() && QStringLiteral("<^>").contains(title.front())) {
            align = alignmentFor(title.front());
            title.remove(0, 1);
        }
        colAlign_[static_cast<std::size_t>(c)] = align;
        for (int r = 0; r < Rows(); ++r) {
            QTableWidgetItem* item = nullptr;
            if (r < fixedRows_ && c >= fixedCols_)
                item = horizontalHeaderItem(c - fixedCols_);
            else if (r >= fixedRows_ && c < fixedCols_)
                item = verticalHeaderItem(r - fixedRows_);
            else if (r >= fixedRows_)
                item = this->item(r - fixedRows_, c - fixedCols_);
            if (item != nullptr)
                item->setTextAlignment(align | Qt::AlignVCenter);
        }
        if (fixedRows_ > 0)
            setTextMatrix(0, c, title);
        const int width = horizontalHeader()->fontMetrics().horizontalAdvance(title) +
                          2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + Title_Padding;
        setColWidth(c, pixelsToTwips(width));
    }
}

void Grid::setRow(int row) {
    if (row < fixedRows_ || row >= Rows())
        return;
    moveCurrent(row, col_, true);
}

void Grid::setCol(int col) {
    if (col < 0 || col >= Cols())
        return;
    moveCurrent(row_, col, true);
}

void Grid::moveCurrent(int row, int col, bool byCode) {
    if (row == row_ && col == col_)
        return;
    const QPointer<Grid> self(this);
    const bool overlay = overlayOpen_;
    commitOverlay();
    if (!self)
        return;
    if (overlay && overlayKept_) {
        // The edit was refused: the cell being edited stays the current one.
        if (!byCode) {
            showCurrent();
            restoreView_ = pressed_;
        }
        return;
    }
    if (LeaveCell) {
        const auto handler = LeaveCell;
        handler();
        if (!self)
            return;
    }
    row_ = row;
    col_ = col;
    if (byCode)
        showCurrent();
    if (EnterCell) {
        const auto handler = EnterCell;
        handler();
    }
}

void Grid::showCurrent() {
    if (row_ < fixedRows_ || !validCell(row_, col_) || columnCount() == 0)
        return;
    // A move made by code leaves the view where it is.
    const bool autoScroll = hasAutoScroll();
    syncing_ = true;
    setAutoScroll(false);
    if (col_ < fixedCols_) {
        // On the row's title: the view's own cursor waits on the row's first cell, unselected,
        // for the keys to move on from.
        selectionModel()->setCurrentIndex(model()->index(row_ - fixedRows_, 0),
                                          QItemSelectionModel::Clear);
    } else {
        setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
    }
    setAutoScroll(autoScroll);
    syncing_ = false;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (syncing_ || !current.isValid())
        return;
    moveCurrent(current.row() + fixedRows_, current.column() + fixedCols_, false);
}

QString Grid::TextMatrix(int row, int col) const {
    if (!validCell(row, col))
        return {};
    const QTableWidgetItem* item = nullptr;
    if (row < fixedRows_ && col < fixedCols_)
        return corner_;
    if (row < fixedRows_)
        item = horizontalHeaderItem(col - fixedCols_);
    else if (col < fixedCols_)
        item = verticalHeaderItem(row - fixedRows_);
    else
        item = this->item(row - fixedRows_, col - fixedCols_);
    return item != nullptr ? item->text() : QString();
}

namespace {
// Where a cell keeps what it shows (see Shows).
constexpr int Shows_Role = Qt::UserRole + 1;
} // namespace

Shows Grid::cellShows(int row, int col) const {
    if (!validCell(row, col) || row < fixedRows_ || col < fixedCols_)
        return Shows::NoData;
    const QTableWidgetItem* cell = item(row - fixedRows_, col - fixedCols_);
    return cell != nullptr ? static_cast<Shows>(cell->data(Shows_Role).toInt()) : Shows::NoData;
}

void Grid::fillTextMatrix(int row, int col, const QString& text) {
    putText(row, col, text, Shows::Data);
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    putText(row, col, text, Shows::UsersChange);
}

void Grid::putText(int row, int col, const QString& text, Shows shows) {
    if (!validCell(row, col))
        return;
    if (row < fixedRows_ && col < fixedCols_) {
        corner_ = text;
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
        return;
    }
    if (row < fixedRows_ || col < fixedCols_) {
        QTableWidgetItem* title = row < fixedRows_ ? horizontalHeaderItem(col - fixedCols_)
                                                   : verticalHeaderItem(row - fixedRows_);
        if (title != nullptr) {
            title->setText(text);
        } else if (row < fixedRows_) {
            setHorizontalHeaderItem(col - fixedCols_, makeItem(col, text));
        } else {
            setVerticalHeaderItem(row - fixedRows_, makeItem(col, text));
        }
        return;
    }
    // The text and the mark in place at once: what the cell holds already is no change, and the
    // view repaints nothing for it (a show of the whole grid sets every cell).
    QTableWidgetItem* item = this->item(row - fixedRows_, col - fixedCols_);
    if (item == nullptr) {
        item = makeItem(col, text);
        item->setData(Shows_Role, static_cast<int>(shows));
        setItem(row - fixedRows_, col - fixedCols_, item);
        return;
    }
    item->setData(Shows_Role, static_cast<int>(shows));
    item->setText(text);
}

Grid::Batch::Batch(Grid& grid) : grid_(&grid) {
    ++grid.batches_;
}

Grid::Batch::~Batch() {
    if (!grid_ || --grid_->batches_ > 0 || !std::exchange(grid_->batchChanged_, false))
        return;
    Grid& g = *grid_;
    if (g.rowCount() > 0 && g.columnCount() > 0)
        g.QTableWidget::dataChanged(g.model()->index(0, 0),
                                    g.model()->index(g.rowCount() - 1, g.columnCount() - 1));
}

void Grid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QList<int>& roles) {
    // Cell by cell, every changed cell would mark its own small area, and each area would be
    // painted apart: a batch repaints the view once, at its end.
    if (batches_ > 0) {
        batchChanged_ = true;
        return;
    }
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

double Grid::ColWidth(int col) const {
    if (col < 0 || col >= Cols())
        return 0;
    if (col < fixedCols_)
        return pixelsToTwips(verticalHeader()->width());
    return pixelsToTwips(columnWidth(col - fixedCols_));
}

void Grid::setColWidth(int col, double twips) {
    if (col < 0 || col >= Cols())
        return;
    const int pixels = std::max(0, twipsToPixels(twips));
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col - fixedCols_, pixels);
}

void Grid::fitColWidth(int col, const QStringList& texts) {
    if (col < 0 || col >= Cols())
        return;
    // A cell draws its text inside the focus frame's margin on either side and the grid line.
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(t));
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int pixels = widest + 2 * margin + (showGrid() ? 1 : 0) + Cell_Padding;
    if (pixelsToTwips(pixels) > ColWidth(col))
        setColWidth(col, pixelsToTwips(pixels));
}

QRect Grid::cellRect(int row, int col) const {
    const QRect view = viewport()->geometry();
    int x = 0;
    int w = 0;
    if (col < fixedCols_) {
        x = verticalHeader()->geometry().x();
        w = verticalHeader()->width();
    } else {
        x = view.x() + columnViewportPosition(col - fixedCols_);
        w = columnWidth(col - fixedCols_);
    }
    int y = 0;
    int h = 0;
    if (row < fixedRows_) {
        y = horizontalHeader()->geometry().y();
        h = horizontalHeader()->height();
    } else {
        y = view.y() + rowViewportPosition(row - fixedRows_);
        h = rowHeight(row - fixedRows_);
    }
    return {x, y, w, h};
}

double Grid::CellLeft() const {
    return pixelsToTwips(cellRect(row_, col_).x());
}
double Grid::CellTop() const {
    return pixelsToTwips(cellRect(row_, col_).y());
}
double Grid::CellWidth() const {
    return pixelsToTwips(cellRect(row_, col_).width());
}
double Grid::CellHeight() const {
    return pixelsToTwips(cellRect(row_, col_).height());
}

int Grid::TopRow() const {
    return verticalScrollBar()->value() + fixedRows_;
}

void Grid::setTopRow(int row) {
    if (row < fixedRows_ || row >= Rows())
        return;
    verticalScrollBar()->setValue(row - fixedRows_);
}

void Grid::settle(QWidget* editor) {
    if (auto* state = dynamic_cast<FillState*>(editor)) {
        state->leaveOwed_ = false;
        state->refused_ = false;
    }
}

void Grid::openOverlay(QWidget& editor) {
    if (overlay_ && overlay_ != &editor)
        overlay_->hide();
    overlay_ = &editor;
    settle(&editor);
    if (std::find(editors_.begin(), editors_.end(), &editor) == editors_.end())
        editors_.emplace_back(&editor);
    // Installed again each time: the grid the editor was opened on last hears of it first.
    editor.installEventFilter(this);
    overlayOpen_ = true;
    overlayRow_ = row_;
    overlayCol_ = col_;
    outOfView_ = false;
    // The user edits what he sees: a cell code has moved to beyond the view comes into it.
    if (row_ >= fixedRows_ && col_ >= fixedCols_)
        scrollTo(model()->index(row_ - fixedRows_, col_ - fixedCols_));
    placeOverlay(editor);
    // A view too small to show any of the cell shows the editor once it can.
    if (overlayCellShown().isEmpty()) {
        outOfView_ = true;
        editor.hide();
        return;
    }
    editor.show();
    editor.raise();
}

QRect Grid::overlayCellShown() const {
    const QRect cell = cellRect(overlayRow_, overlayCol_);
    // Title cells stay in view; the others only inside the view's own area.
    const QRect view = viewport()->geometry();
    const QRect across = overlayCol_ < fixedCols_ ? verticalHeader()->geometry() : view;
    const QRect down = overlayRow_ < fixedRows_ ? horizontalHeader()->geometry() : view;
    return cell & QRect(QPoint(across.left(), down.top()), QPoint(across.right(), down.bottom()));
}

void Grid::placeOverlay(QWidget& editor) {
    const QRect cell = cellRect(overlayRow_, overlayCol_);
    QWidget* parent = editor.parentWidget();
    const QPoint at = parent != nullptr ? parent->mapFromGlobal(mapToGlobal(cell.topLeft()))
                                        : mapToGlobal(cell.topLeft());
    editor.setGeometry(QRect(at, cell.size()));
    // Only the part of the cell in view shows, as the cell's own text does.
    const QRect shown = overlayCellShown();
    if (shown == cell || shown.isEmpty())
        editor.clearMask();
    else
        editor.setMask(QRegion(shown.translated(-cell.topLeft())));
}

void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    // The view's size or its columns changed: the cells may have moved.
    followOverlay(false);
}

void Grid::moveEvent(QMoveEvent* event) {
    QTableWidget::moveEvent(event);
    followOverlay(false);
}

void Grid::scrolled() {
    const QPointer<Grid> self(this);
    followOverlay(true);
    if (self && Scroll) {
        const auto handler = Scroll;
        handler();
    }
}

void Grid::followOverlay(bool scrolling) {
    if (!overlayOpen_ || !overlay_)
        return;
    QWidget& editor = *overlay_;
    // An open drop-down list would stay where it was, over other cells: it closes, as a click
    // outside it closes it.
    if (auto* list = qobject_cast<QComboBox*>(&editor);
        scrolling && list != nullptr && list->view() != nullptr && list->view()->isVisible())
        list->hidePopup();
    if (overlayCellShown().isEmpty()) {
        if (!editor.isHidden()) {
            outOfView_ = true;
            editor.hide();
        }
        return;
    }
    placeOverlay(editor);
    if (!outOfView_)
        return;
    outOfView_ = false;
    editor.show();
    editor.raise();
    focusOverlay();
}

void Grid::focusOverlay() {
    // The grid holds the focus only in the editor's stead (it took it when the editor hid, or
    // from a click on a scroll bar): the editor has it back, to type on.
    if (overlayOpen_ && overlay_ && overlay_->isVisible() && QApplication::focusWidget() == this)
        overlay_->setFocus(Qt::OtherFocusReason);
}

void Grid::commitOverlay() {
    if (!overlayOpen_)
        return;
    const QPointer<Grid> self(this);
    const QPointer<QWidget> editor = overlay_;
    const bool outOfView = std::exchange(outOfView_, false);
    overlayOpen_ = false;
    keepOverlay_ = false;
    overlayKept_ = false;
    if (OverlayCommit) {
        const auto handler = OverlayCommit;
        handler(overlayRow_, overlayCol_);
        if (!self)
            return;
    }
    if (keepOverlay_) {
        keepOverlay_ = false;
        if (editor && !overlayOpen_) {
            overlay_ = editor;
            overlayOpen_ = true;
            overlayKept_ = true;
            outOfView_ = outOfView;
            // The user sees what was refused: the cell comes into view, and the editor with it.
            if (outOfView) {
                scrollTo(model()->index(overlayRow_ - fixedRows_, overlayCol_ - fixedCols_));
                followOverlay(true);
            }
            refuse(*editor);
        }
        return;
    }
    // The commit may have opened the same editor again, over another cell.
    if (editor && !(overlayOpen_ && overlay_ == editor)) {
        editor->hide();
        settle(editor);
    }
}

void Grid::discardOverlay() {
    if (!overlayOpen_)
        return;
    overlayOpen_ = false;
    outOfView_ = false;
    if (overlay_) {
        overlay_->hide();
        settle(overlay_);
    }
}

void Grid::keyPressEvent(QKeyEvent* event) {
    key_filter::keyPress(KeyPress, event, [this](QKeyEvent* e) {
        // On a row's title, Right goes on to the row's first cell, where the view's own cursor
        // waits already and so would move past it.
        if (col_ < fixedCols_ && row_ >= fixedRows_ && fixedCols_ < Cols() &&
            e->key() == Qt::Key_Right && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            moveCurrent(row_, fixedCols_, true);
            scrollTo(currentIndex());
            e->accept();
            return;
        }
        QTableWidget::keyPressEvent(e);
    });
}

void Grid::inputMethodEvent(QInputMethodEvent* event) {
    key_filter::inputMethod(KeyPress, event,
                            [this](QInputMethodEvent* e) { QTableWidget::inputMethodEvent(e); });
}

void Grid::keyboardSearch(const QString&) {
    // Typing does not jump to a cell that starts with the typed text.
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        const int r = rowAt(at.y());
        const int c = columnAt(at.x());
        mouseRow_ = r < 0 ? -1 : r + fixedRows_;
        mouseCol_ = c < 0 ? -1 : c + fixedCols_;
        pressed_ = true;
    }
    const QPointer<Grid> self(this);
    QTableWidget::mousePressEvent(event);
    // A press on the cell the view's cursor waits on changes no view cell: the move from a
    // row's title is made here.
    if (self && event->button() == Qt::LeftButton && col_ < fixedCols_ && mouseRow_ >= fixedRows_ &&
        mouseCol_ >= fixedCols_)
        moveCurrent(mouseRow_, mouseCol_, false);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<Grid> self(this);
    QTableWidget::mouseReleaseEvent(event);
    if (!self)
        return;
    if (restoreView_) {
        // The press selected the cell it refused to move to.
        restoreView_ = false;
        showCurrent();
    }
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (skipClick_) {
        skipClick_ = false;
        return;
    }
    if (Click) {
        const auto handler = Click;
        handler();
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointer<Grid> self(this);
    QTableWidget::mouseDoubleClickEvent(event);
    if (!self || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int r = rowAt(at.y());
    const int c = columnAt(at.x());
    mouseRow_ = r < 0 ? -1 : r + fixedRows_;
    mouseCol_ = c < 0 ? -1 : c + fixedCols_;
    pressed_ = true;
    skipClick_ = true;
    if (DblClick) {
        const auto handler = DblClick;
        handler();
    }
}

void Grid::headerMouse(QObject* watched, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (!pressed_)
            return;
        pressed_ = false;
        if (skipClick_) {
            skipClick_ = false;
        } else if (Click) {
            const auto handler = Click;
            handler();
        }
        return;
    }
    const QPoint at = event->position().toPoint();
    if (watched == horizontalHeader()->viewport()) {
        const int c = horizontalHeader()->logicalIndexAt(at.x());
        mouseRow_ = 0;
        mouseCol_ = c < 0 ? -1 : c + fixedCols_;
    } else if (watched == verticalHeader()->viewport()) {
        const int r = verticalHeader()->logicalIndexAt(at.y());
        mouseRow_ = r < 0 ? -1 : r + fixedRows_;
        mouseCol_ = 0;
    } else {
        mouseRow_ = 0;
        mouseCol_ = 0;
    }
    pressed_ = true;
    if (event->type() == QEvent::MouseButtonDblClick) {
        skipClick_ = true;
        if (DblClick) {
            const auto handler = DblClick;
            handler();
        }
    }
}

void Grid::paintCorner(QWidget* corner) {
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner_;
    option.textAlignment =
        (colAlign_.empty() ? Qt::AlignLeft : colAlign_.front()) | Qt::AlignVCenter;
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
}

void Grid::overlayHidden(QWidget* editor) {
    // Qt would pass the focus on to the next control in the tab order right after this event.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != editor && !editor->isAncestorOf(focus)))
        return;
    // Not into a grid that is going out of sight with the editor (a page being switched).
    if (!window()->isVisible() || !isVisibleTo(window()) || !isEnabled() ||
        window() != editor->window())
        return;
    setFocus(Qt::OtherFocusReason);
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    // A press on a scroll bar has given the grid the focus by now.
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == verticalScrollBar() || watched == horizontalScrollBar()))
        focusOverlay();
    if (event->type() == QEvent::Hide) {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor != nullptr && editor != this &&
            std::find(editors_.begin(), editors_.end(), editor) != editors_.end())
            overlayHidden(editor);
    }
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    const bool header = watched == horizontalHeader()->viewport() ||
                        watched == verticalHeader()->viewport() ||
                        (corner != nullptr && corner->parent() == this);
    if (header) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const QPointer<Grid> self(this);
            headerMouse(watched, static_cast<QMouseEvent*>(event));
            if (!self)
                return true;
            break;
        }
        case QEvent::Paint:
            if (corner != nullptr) {
                paintCorner(corner);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace zepha
