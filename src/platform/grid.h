#pragma once

#include "platform/control.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace zepha {

// A grid of text cells. Rows and columns are counted from 0; the first FixedRows rows and
// FixedCols columns (0 or 1 each) are title cells that stay in view. The user never makes a
// title cell current; code may put the current cell on a row's title (setCol), which then shows
// no cell as current, and a click or an arrow key moves on from the row's first cell.
//
// Current cell: Row/Col, a cell of a row that is not fixed. Whenever it is about to change, by
// the user (mouse, arrow keys) or by code setting Row or Col, LeaveCell runs while Row/Col
// still name the cell being left; then the cell changes and EnterCell runs. Setting the cell
// that is already current runs nothing. A move made by code does not scroll the grid.
//
// Mouse: a press sets MouseRow/MouseCol to the cell under it (fixed cells included, -1 outside
// the cells) and may move the current cell; Click runs when the button is released. A double
// click runs DblClick in place of its second Click. Scroll runs whenever the grid scrolls.
// KeyPress sees each typed character before the grid does and may replace or refuse it.
//
// Overlay editors: openOverlay() lays a control of the same window over the current cell and ties
// it to that cell. It never stands over another cell: when the grid scrolls (or its cells move
// otherwise) it moves with its cell, hides while the cell is out of view (a drop-down list of it
// closes on a scroll) and comes back when the cell does; where only part of the cell is in view,
// only that part of it shows. While it shows, a keyboard focus the grid holds (from a click on a
// scroll bar, or since the editor hid) goes to it. Hidden or not, it stays open and commits only
// into its own cell. When the current cell is about to change, and on commitOverlay(),
// OverlayCommit runs with the overlay's cell (before LeaveCell) and the overlay closes. It runs for
// no other cell: a cell left with no editor open over it is never written. OverlayCommit may refuse
// the commit with keepOverlay(): the overlay then stays open over its cell, brought into view if it
// was out of it, and is refused as a box is (refuse(): the window's refused control, which every
// action stops at, with the keyboard back in it); a move that asked for the commit does not
// happen (no LeaveCell; the current cell stays). The refusal goes when the overlay commits,
// closes or opens again, or its value changes. When an overlay that holds the keyboard focus
// hides, by whatever code or key, the focus goes back to the grid, never on to the next control
// (a button the user did not choose).
class Grid : public Control<QTableWidget>, public FocusEvents {
    Q_OBJECT

public:
    explicit Grid(const QString& name, QWidget* parent = nullptr);

    // Counts include the fixed rows and columns. Fewer rows than the current row's number
    // make the last row current, without LeaveCell.
    int Rows() const { return rowCount() + fixedRows_; }
    void setRows(int rows);
    int Cols() const { return columnCount() + fixedCols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixed);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixed);

    // Column titles as "^Channel|^ Band |<Name": one field a column (fixed ones included), an
    // optional leading "<", "^" or ">" aligning the column left, centre or right. Sets the
    // column count, the texts of row 0, and each column's width to fit its title.
    void setFormatString(const QString& format);

    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);

    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }
    // Any cell's text, fixed cells included; empty outside the grid.
    QString TextMatrix(int row, int col) const;
    // A cell's text set by code acting on the user's change: the cell is the user's (see Shows).
    void setTextMatrix(int row, int col, const QString& text);
    // A cell's text from data: the cell holds data until code sets it again. A cell never filled
    // holds no data. Title cells hold none either way.
    void fillTextMatrix(int row, int col, const QString& text);
    Shows cellShows(int row, int col) const;

    // Many cells set at once (a show of the whole grid): while a batch lasts, a changed cell is
    // not repainted on its own; when the last batch ends, the view repaints once if any cell
    // changed. What the cells hold is set at once either way.
    class Batch {
    public:
        explicit Batch(Grid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        QPointer<Grid> grid_;
    };

    // Sizes and places in twips. The cell values are the current cell's, measured from the
    // grid's top left corner.
    double ColWidth(int col) const;
    void setColWidth(int col, double twips);
    // Widens the column, where needed, until a cell shows each of the texts whole.
    void fitColWidth(int col, const QStringList& texts);
    double CellLeft() const;
    double CellTop() const;
    double CellWidth() const;
    double CellHeight() const;

    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // The first row shown below the fixed rows.
    int TopRow() const;
    void setTopRow(int row);

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> Scroll;
    KeyPressHandler KeyPress;

    // Lays `editor` over the current cell (same size and place), scrolled into view first, shows
    // and raises it. The editor must be a widget of the grid's window; an overlay open before is
    // hidden.
    void openOverlay(QWidget& editor);
    bool overlayOpen() const { return overlayOpen_; }
    // The cell the overlay was opened on; -1 when none is open.
    int overlayRow() const { return overlayOpen_ ? overlayRow_ : -1; }
    int overlayCol() const { return overlayOpen_ ? overlayCol_ : -1; }
    QWidget* overlay() const { return overlayOpen_ ? overlay_.data() : nullptr; }
    // Runs OverlayCommit for the overlay's cell, then closes the overlay. Nothing when none is
    // open.
    void commitOverlay();
    // Closes the overlay without OverlayCommit: what it holds is dropped.
    void discardOverlay();
    // Only from OverlayCommit: the commit is refused. The overlay is not closed, the current
    // cell does not move, and once OverlayCommit has returned the overlay is refused (refuse()).
    void keepOverlay() { keepOverlay_ = true; }
    std::function<void(int row, int col)> OverlayCommit;

    void keyboardSearch(const QString& search) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void updateGeometries() override;
    void moveEvent(QMoveEvent* event) override;

private:
    // What a drop left in the editor went into its cell, or was discarded with it: no leave rule
    // of the editor is owed for it (see FillState::leaveOwed), and a refusal of what it held is
    // over.
    static void settle(QWidget* editor);
    // A cell's text and what it shows.
    void putText(int row, int col, const QString& text, Shows shows);
    bool validCell(int row, int col) const;
    void moveCurrent(int row, int col, bool byCode);
    void showCurrent();
    void regroup(int fixedRows, int fixedCols);
    void fillHeaders();
    QTableWidgetItem* makeItem(int col, const QString& text) const;
    QRect cellRect(int row, int col) const;
    void headerMouse(QObject* watched, QMouseEvent* event);
    void paintCorner(QWidget* corner);
    void overlayHidden(QWidget* editor);
    void scrolled();
    // What of the overlay's cell the grid shows now, in the grid's coordinates; empty when none.
    QRect overlayCellShown() const;
    void placeOverlay(QWidget& editor);
    // Lays the overlay on its cell where that is now, or hides it while the cell is out of
    // view; `scrolling` closes a drop-down list of it.
    void followOverlay(bool scrolling);
    void focusOverlay();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    QString corner_;
    std::vector<Qt::Alignment> colAlign_;
    bool syncing_ = false;
    bool pressed_ = false;
    bool skipClick_ = false;

    QPointer<QWidget> overlay_;
    std::vector<QPointer<QWidget>> editors_; // every widget opened as an overlay so far
    bool overlayOpen_ = false;
    bool keepOverlay_ = false;
    bool overlayKept_ = false; // the last commit was refused
    bool restoreView_ = false; // a refused move by the mouse: put the view back on release
    bool outOfView_ = false;   // the overlay is hidden because its cell is out of view
    int overlayRow_ = -1;
    int overlayCol_ = -1;
    int batches_ = 0;           // batches open now
    bool batchChanged_ = false; // a cell changed during them
};

} // namespace zepha
