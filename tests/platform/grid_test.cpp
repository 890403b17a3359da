#include "platform/grid.h"
#include "platform/text_box.h"
#include "platform/twips.h"

#include "support/qt_test.h"
#include "support/text_menus.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zepha::test {
namespace {

using Log = std::vector<std::string>;

// A window with a 20 x 6 grid (one title row, one title column) and a text box beside it to lay
// over its cells. Every grid event goes into the log with the cell the grid reports then.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        grid->setRows(20);
        grid->setCols(6);
        editor->hide();
        auto at = [this](const char* what) {
            return std::string(what) + " " + std::to_string(grid->Row()) + "," +
                   std::to_string(grid->Col());
        };
        grid->LeaveCell = [=, this] { log.push_back(at("Leave")); };
        grid->EnterCell = [=, this] { log.push_back(at("Enter")); };
        grid->Click = [this] {
            log.push_back("Click " + std::to_string(grid->MouseRow()) + "," +
                          std::to_string(grid->MouseCol()));
        };
        grid->DblClick = [this] {
            log.push_back("DblClick " + std::to_string(grid->MouseRow()) + "," +
                          std::to_string(grid->MouseCol()));
        };
        grid->OverlayCommit = [this](int r, int c) {
            log.push_back("Commit " + std::to_string(r) + "," + std::to_string(c) + " " +
                          editor->Text().toStdString());
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

public:
    // The middle of a cell that is not fixed, in the grid's viewport.
    QPoint middle(int row, int col) const {
        const QModelIndex index =
            grid->model()->index(row - grid->FixedRows(), col - grid->FixedCols());
        return grid->visualRect(index).center();
    }
    void click(int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, middle(row, col));
    }
    // As the window system delivers it: a click, then a press, the double click and a release.
    static void doubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    QWidget window;
    Grid* grid = new Grid("MSF_Chann", &window);
    TextBox* editor = new TextBox("Text_Edit", &window);
    Log log;
};

TEST_F(GridTest, EveryMoveLeavesTheOldCellThenEntersTheNewOne) {
    const struct {
        const char* name;
        std::function<void(GridTest&)> move;
        Log events;
    } cases[] = {
        {"mouse", [](GridTest& t) { t.click(3, 2); }, {"Leave 1,1", "Enter 3,2", "Click 3,2"}},
        {"arrow key",
         [](GridTest& t) { QTest::keyClick(t.grid, Qt::Key_Down); },
         {"Leave 1,1", "Enter 2,1"}},
        {"Row from code", [](GridTest& t) { t.grid->setRow(5); }, {"Leave 1,1", "Enter 5,1"}},
        {"Col from code", [](GridTest& t) { t.grid->setCol(4); }, {"Leave 1,1", "Enter 1,4"}},
        {"the current cell again", [](GridTest& t) { t.grid->setRow(1); }, {}},
        {"a title row", [](GridTest& t) { t.grid->setRow(0); }, {}},
        {"past the last row", [](GridTest& t) { t.grid->setRow(20); }, {}},
        {"click on the current cell", [](GridTest& t) { t.click(1, 1); }, {"Click 1,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setRow(1);
        grid->setCol(1);
        log.clear();
        c.move(*this);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(GridTest, ClicksOnTitlesReportTheirCellAndMoveNothing) {
    QHeaderView* top = grid->horizontalHeader();
    QHeaderView* side = grid->verticalHeader();
    const QPoint title3(top->sectionViewportPosition(2) + 5, top->height() / 2);
    const QPoint title4(side->width() / 2, side->sectionViewportPosition(3) + 5);

    QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, title3);
    doubleClick(side->viewport(), title4);
    doubleClick(grid->viewport(), middle(1, 1));

    EXPECT_EQ(log, (Log{"Click 0,3", "Click 4,0", "DblClick 4,0", "Click 1,1", "DblClick 1,1"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridTest, TitlesComeFromTheFormatStringAndKeepTheirCells) {
    grid->setFormatString("^FM  Channel|^ Receive Frequency (MHZ)|<Name");
    grid->setTextMatrix(2, 0, "1");
    grid->setTextMatrix(2, 1, "88.10000");
    grid->setTextMatrix(2, 2, "DJ");

    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->TextMatrix(0, 0), "FM  Channel");
    EXPECT_EQ(grid->TextMatrix(0, 1), " Receive Frequency (MHZ)");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Name");
    EXPECT_EQ(grid->TextMatrix(2, 0), "1");
    EXPECT_GT(grid->ColWidth(1), grid->ColWidth(2)) << "widths follow the titles";
    EXPECT_GE(grid->ColWidth(1),
              pixelsToTwips(grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                  " Receive Frequency (MHZ)")));
    EXPECT_EQ(grid->item(1, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(grid->item(1, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // Column 0 as an ordinary column: the texts stay in their cells, and it can be current.
    grid->setFixedCols(0);
    EXPECT_EQ(grid->TextMatrix(0, 0), "FM  Channel");
    EXPECT_EQ(grid->TextMatrix(2, 0), "1");
    EXPECT_EQ(grid->TextMatrix(2, 2), "DJ");
    grid->setCol(0);
    EXPECT_EQ(grid->Col(), 0);
    grid->setText("7");
    EXPECT_EQ(grid->TextMatrix(1, 0), "7");
    EXPECT_EQ(grid->TextMatrix(25, 0), "") << "outside the grid";
}

TEST_F(GridTest, OverlayLiesOverItsCellAndCommitsOnlyIntoIt) {
    grid->setRow(2);
    grid->setCol(3);
    grid->openOverlay(*editor);
    const QRect over(grid->mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))), editor->size());
    EXPECT_EQ(over, QRect(twipsToPixels(grid->CellLeft()), twipsToPixels(grid->CellTop()),
                          twipsToPixels(grid->CellWidth()), twipsToPixels(grid->CellHeight())));
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, "abc");
    log.clear();

    click(5, 1);                       // leaves the overlay's cell: committed there
    QTest::keyClick(grid, Qt::Key_Up); // leaves a cell with nothing open: nothing committed
    grid->commitOverlay();             // none open

    EXPECT_EQ(log, (Log{"Commit 2,3 abc", "Leave 2,3", "Enter 5,1", "Click 5,1", "Leave 5,1",
                        "Enter 4,1"}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(grid->overlayOpen());
    EXPECT_EQ(grid->overlayRow(), -1);
}

TEST_F(GridTest, OverlayCommitsOnRequestAndDiscardedOneNever) {
    grid->setRow(4);
    grid->openOverlay(*editor);
    editor->setText("kept");
    grid->commitOverlay();
    EXPECT_EQ(log, (Log{"Leave 1,1", "Enter 4,1", "Commit 4,1 kept"}));
    EXPECT_FALSE(editor->isVisible());

    // What a drop put into the editor goes with it, into the cell or nowhere: no leave rule of
    // the editor is owed for it afterwards.
    grid->openOverlay(*editor);
    dropText(*editor, "9");
    EXPECT_TRUE(editor->leaveOwed());
    grid->commitOverlay();
    EXPECT_FALSE(editor->leaveOwed());

    log.clear();
    grid->openOverlay(*editor);
    editor->setText("dropped");
    dropText(*editor, "9");
    grid->discardOverlay();
    EXPECT_FALSE(editor->leaveOwed());
    grid->setRow(6);
    grid->openOverlay(*editor);
    grid->setRows(5); // the overlay's row goes: so does the overlay
    EXPECT_EQ(log, (Log{"Leave 4,1", "Enter 6,1"}));
    EXPECT_FALSE(grid->overlayOpen());
    EXPECT_EQ(grid->Row(), 4) << "the last row becomes current";
}

TEST_F(GridTest, RefusedCommitKeepsTheOverlayAndTheCurrentCell) {
    grid->OverlayCommit = [this](int r, int c) {
        log.push_back("Commit " + std::to_string(r) + "," + std::to_string(c) + " " +
                      editor->Text().toStdString());
        if (editor->Text() == "bad")
            grid->keepOverlay();
    };
    grid->setRow(2);
    grid->setCol(3);
    grid->openOverlay(*editor);
    const QRect place = editor->geometry();
    editor->setText("bad");
    log.clear();

    click(5, 1);
    grid->setRow(7);
    EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(2, 3));
    EXPECT_EQ(std::pair(grid->currentRow(), grid->currentColumn()), std::pair(1, 2))
        << "the view stays on the cell being edited";
    for (const QTableWidgetItem* item : grid->selectedItems())
        EXPECT_EQ(std::pair(item->row(), item->column()), std::pair(1, 2))
            << "nothing else selected";
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->geometry(), place);
    EXPECT_EQ(grid->overlayRow(), 2);
    // Refused as a box is: marked, and with the keyboard back.
    EXPECT_TRUE(editor->refused());
    EXPECT_EQ(window.focusWidget(), editor);

    // Put right, it commits into its own cell and the grid moves.
    editor->setText("good");
    click(5, 1);
    EXPECT_EQ(log, (Log{"Commit 2,3 bad", "Click 5,1", "Commit 2,3 bad", "Commit 2,3 good",
                        "Leave 2,3", "Enter 5,1", "Click 5,1"}));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->Row(), 5);

    // The refusal lasts while the overlay holds what was refused: it goes with the overlay,
    // whether dropped or opened again elsewhere, and with the commit taken.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"discarded", [this] { grid->discardOverlay(); }},
        {"opened again", [this] { grid->openOverlay(*editor); }},
        {"taken",
         [this] {
             grid->OverlayCommit = nullptr;
             grid->commitOverlay();
         }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        grid->OverlayCommit = [this](int, int) { grid->keepOverlay(); };
        grid->openOverlay(*editor);
        editor->fill("bad");
        grid->commitOverlay();
        ASSERT_TRUE(editor->refused());
        end();
        EXPECT_FALSE(editor->refused());
    }
}

// Scrolled out of view and back, the overlay hides and comes back on its cell; a commit refused
// meanwhile brings the cell into view with the overlay, which keeps what it holds.
TEST_F(GridTest, OverlayFollowsItsCellOutOfViewAndBack) {
    grid->OverlayCommit = [this](int r, int c) {
        log.push_back("Commit " + std::to_string(r) + "," + std::to_string(c) + " " +
                      editor->Text().toStdString());
        if (editor->Text() == "bad")
            grid->keepOverlay();
    };
    auto onItsCell = [this] {
        return QRect(grid->mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))), editor->size()) ==
               QRect(twipsToPixels(grid->CellLeft()), twipsToPixels(grid->CellTop()),
                     twipsToPixels(grid->CellWidth()), twipsToPixels(grid->CellHeight()));
    };
    grid->setRow(3);
    grid->setCol(2);
    grid->openOverlay(*editor);
    editor->setText("bad");
    grid->setTopRow(2);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(onItsCell());
    grid->setTopRow(10);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(grid->overlayRow(), 3);

    log.clear();
    grid->commitOverlay();
    EXPECT_LE(grid->TopRow(), 3);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(onItsCell());
    EXPECT_EQ(editor->Text(), "bad");

    editor->setText("good");
    grid->setTopRow(10);
    grid->commitOverlay();
    EXPECT_EQ(log, (Log{"Commit 3,2 bad", "Commit 3,2 good"}));
    EXPECT_FALSE(grid->overlayOpen());
    EXPECT_TRUE(editor->isHidden());
}

TEST_F(GridTest, MovesByCodeLeaveTheViewWhereItIs) {
    grid->setRows(200);
    int scrolls = 0;
    grid->Scroll = [&] { ++scrolls; };

    grid->setRow(190);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_EQ(scrolls, 0);

    grid->setTopRow(50);
    EXPECT_EQ(grid->TopRow(), 50);
    EXPECT_EQ(scrolls, 1);

    // The user's moves bring the current cell into view.
    grid->setRow(40);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 39);
    EXPECT_EQ(grid->TopRow(), 39);
}

TEST_F(GridTest, KeyPressSeesTypedKeysAndTypingMovesNothing) {
    grid->setTextMatrix(3, 1, "B");
    std::vector<int> keys;
    grid->KeyPress = [&](int& key) { keys.push_back(key); };

    QTest::keyClicks(grid, "bB");

    EXPECT_EQ(keys, (std::vector<int>{'b', 'B'}));
    EXPECT_EQ(grid->Row(), 1) << "no jump to a cell that starts with the typed text";
}

// What a cell shows follows the last way its text was set, also when the text stays the same.
TEST_F(GridTest, ACellShowsWhatItsLastSetGaveIt) {
    const struct {
        const char* step;
        bool fill; // from data, or the code acting on the user's change
        const char* text;
        Shows after;
    } steps[] = {
        {"filled", true, "145.00000", Shows::Data},
        {"filled again alike", true, "145.00000", Shows::Data},
        {"changed to the same text", false, "145.00000", Shows::UsersChange},
        {"changed again", false, "150.00000", Shows::UsersChange},
        {"filled with the changed text", true, "150.00000", Shows::Data},
        {"filled empty", true, "", Shows::Data},
    };
    EXPECT_EQ(grid->cellShows(2, 3), Shows::NoData) << "never set";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.fill)
            grid->fillTextMatrix(2, 3, s.text);
        else
            grid->setTextMatrix(2, 3, s.text);
        EXPECT_EQ(grid->TextMatrix(2, 3), s.text);
        EXPECT_EQ(grid->cellShows(2, 3), s.after);
        EXPECT_EQ(grid->cellShows(2, 4), Shows::NoData) << "a cell beside it";
    }
    // Titles hold their text and no data.
    grid->fillTextMatrix(0, 3, "Band");
    grid->fillTextMatrix(2, 0, "1");
    EXPECT_EQ(grid->TextMatrix(0, 3), "Band");
    EXPECT_EQ(grid->TextMatrix(2, 0), "1");
    EXPECT_EQ(grid->cellShows(0, 3), Shows::NoData);
    EXPECT_EQ(grid->cellShows(2, 0), Shows::NoData);
}

// Cells set in a batch hold their texts at once, and the view shows them once the last batch
// has ended, wherever they are in view.
TEST_F(GridTest, CellsSetInABatchAreRepaintedWhenItEnds) {
    for (int r = 1; r < 20; ++r)
        grid->fillTextMatrix(r, 2, "old");
    QCoreApplication::processEvents();

    class PaintLog : public QObject {
    public:
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } paints;
    grid->viewport()->installEventFilter(&paints);
    const QModelIndex first = grid->model()->index(0, 1);
    const QModelIndex last = grid->model()->index(4, 1);
    {
        const Grid::Batch outer(*grid);
        {
            const Grid::Batch inner(*grid);
            for (int r = 1; r <= 5; ++r)
                grid->fillTextMatrix(r, 2, "new");
        }
        EXPECT_EQ(grid->TextMatrix(1, 2), "new") << "held at once";
        EXPECT_EQ(grid->cellShows(1, 2), Shows::Data);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return paints.painted.contains(grid->visualRect(first)) &&
               paints.painted.contains(grid->visualRect(last));
    }));
    grid->viewport()->removeEventFilter(&paints);
}

} // namespace
} // namespace zepha::test
