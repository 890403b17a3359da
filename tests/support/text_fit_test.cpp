/*
 * Tests of cutTexts and misplacedControls on real platform controls. Each test builds a window,
 * shows it, measures it once as laid out, then changes a size, a geometry or a layout and checks
 * that the report names exactly the expected controls by their object-name paths. controlsOf and
 * placesOf turn a report into a QStringList, so a whole report is compared in one expectation.
 * Every window lives on the stack and owns the controls made with it as parent.
 */
#include "support/qt_test.h"
#include "support/text_fit.h"

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/command_button.h"
#include "platform/frame.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zepha::test {
namespace {

// Long enough that a third of the natural width of any control below cannot hold it.
const QString Long_Text = QStringLiteral("A Channel Disp Way 频率+信道号");

QStringList controlsOf(const std::vector<CutText>& cuts) {
    QStringList names;
    for (const CutText& c : cuts)
        names << c.control;
    return names;
}

// A window holding one control of each kind, each carrying the long text, laid out at their
// natural sizes: nothing is cut. Squeezed to a third of its natural width, each kind is reported
// with the text it cuts.
TEST(CutTexts, EachKindOfControlIsMeasuredByItsOwnTextRoom) {
    // Each case makes its control as a child of the given parent and hands it back; the window on
    // the stack deletes it.
    const struct {
        const char* kind;
        std::function<QWidget*(QWidget*)> make;
    } cases[] = {
        {"label",
         [](QWidget* p) {
             auto* c = new Label("c", p);
             c->setCaption(Long_Text);
             return c;
         }},
        {"button",
         [](QWidget* p) {
             auto* c = new CommandButton("c", p);
             c->setCaption(Long_Text);
             return c;
         }},
        {"check box",
         [](QWidget* p) {
             auto* c = new CheckBox("c", p);
             c->setCaption(Long_Text);
             return c;
         }},
        {"option button",
         [](QWidget* p) {
             auto* c = new OptionButton("c", p);
             c->setCaption(Long_Text);
             return c;
         }},
        {"frame",
         [](QWidget* p) {
             auto* c = new Frame("c", p);
             c->setCaption(Long_Text);
             return c;
         }},
        {"list with a text part",
         [](QWidget* p) {
             auto* c = new ComboBox("c", p);
             c->AddItem("1");
             c->AddItem(Long_Text);
             // The current text is the short "1", so only the rule that the widest item decides
             // can report this list.
             c->setListIndex(0);
             return c;
         }},
        {"list only",
         [](QWidget* p) {
             auto* c = new ComboBox("c", p, ComboStyle::DropdownList);
             c->AddItem(Long_Text);
             c->AddItem("1");
             // Here the long item comes first and the short one is current, so the order of items
             // does not hide it.
             c->setListIndex(1);
             return c;
         }},
        {"text box",
         [](QWidget* p) {
             // Its own hint knows nothing of its text.
             auto* c = new TextBox("c", p);
             c->setText(Long_Text);
             c->setMinimumWidth(c->fontMetrics().horizontalAdvance(Long_Text) + 20);
             return c;
         }},
        {"tab strip",
         [](QWidget* p) {
             auto* c = new QTabBar(p);
             c->setObjectName("c");
             c->addTab("1");
             c->addTab(Long_Text);
             return c;
         }},
        {"text box with a longest text",
         [](QWidget* p) {
             auto* c = new TextBox("c", p);
             c->setText("1");
             // The current text fits; the widest of the longest texts is what must be reported.
             c->setLongestTexts({"2", Long_Text});
             return c;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        window.setObjectName("w");
        QWidget* control = c.make(&window);
        // expandedTo keeps the minimum width set by the text box case, which its size hint would
        // undercut.
        control->resize(control->sizeHint().expandedTo(control->minimumSizeHint()));
        // The 10-pixel margin keeps the window from clipping the control, which would count as a
        // cut of its own.
        window.resize(control->size() + QSize(10, 10));
        window.show();
        EXPECT_TRUE(cutTexts(window).empty()) << ::testing::PrintToString(cutTexts(window));

        control->setMinimumWidth(0);
        // A third of the width, e.g. 300 pixels down to 100, which is too narrow for Long_Text.
        control->resize(control->width() / 3, control->height());
        const std::vector<CutText> cuts = cutTexts(window);
        ASSERT_EQ(cuts.size(), 1u) << ::testing::PrintToString(cuts);
        // The path joins the window's object name and the control's: "w" then "c".
        EXPECT_EQ(cuts[0].control, "w/c");
        EXPECT_EQ(cuts[0].text, Long_Text);
        EXPECT_GT(cuts[0].need.width(), cuts[0].room.width());
    }
}

TEST(CutTexts, ShortTextBoxIsCutInHeightToo) {
    QWidget window;
    TextBox box("box", &window);
    box.setText("145.00000");
    // Half a line high, e.g. 8 pixels for a 16-pixel line, so the height is cut even where the
    // width fits.
    box.setGeometry(0, 0, 200, box.fontMetrics().height() / 2);
    window.show();
    ASSERT_EQ(cutTexts(window).size(), 1u);
    EXPECT_LT(cutTexts(window)[0].room.height(), cutTexts(window)[0].need.height());
}

// A control its parent does not show whole is cut, whatever its text; inside a scroll area the
// rest can be scrolled to. Hidden controls count for nothing.
TEST(CutTexts, ClippedByItsParentUnlessItScrolls) {
    QWidget window;
    window.setObjectName("w");
    window.resize(300, 200);
    auto* frame = new QWidget(&window);
    frame->setObjectName("frame");
    frame->setGeometry(0, 0, 100, 50);
    auto* list = new ComboBox("list", frame);
    list->AddItem("OFF");
    // From x 60 at width 80 the list reaches x 140, past the frame's 100, so the frame clips it
    // although "OFF" fits.
    list->setGeometry(60, 10, 80, list->sizeHint().height());
    auto* hidden = new Label("hidden", &window);
    hidden->setCaption(Long_Text);
    // Would be cut at 5 by 5 pixels, but it is hidden, so it is not reported.
    hidden->setGeometry(0, 100, 5, 5);
    hidden->hide();

    auto* scroll = new QScrollArea(&window);
    scroll->setGeometry(0, 60, 100, 50);
    auto* inside = new QWidget;
    inside->resize(400, 400);
    auto* far = new Label("far", inside);
    far->setCaption(Long_Text);
    // At (200, 300) in 400 by 400 contents seen through a 100 by 50 view: out of sight, yet
    // scrollable, so not reported.
    far->move(200, 300);
    far->resize(far->sizeHint());
    scroll->setWidget(inside);
    window.show();

    const std::vector<CutText> cuts = cutTexts(window);
    EXPECT_EQ(controlsOf(cuts), QStringList{"w/frame/list (clipped)"});
}

TEST(CutTexts, GridTitlesAndCellsOneReportAColumn) {
    QWidget window;
    window.setObjectName("w");
    window.resize(600, 300);
    auto* grid = new Grid("grid", &window);
    grid->setGeometry(0, 0, 600, 300);
    grid->setFixedRows(1);
    grid->setRows(4);
    grid->setFormatString("^No|^Name|^CTCSS/DCS Dec");
    for (int r = 1; r < 4; ++r)
        grid->setTextMatrix(r, 1, "WWWWWWWWWWWW");
    window.show();
    EXPECT_EQ(controlsOf(cutTexts(window)), QStringList{"w/grid cell 1,1"});

    // Fits column 1 to that text, so no cell is cut any more.
    grid->fitColWidth(1, {"WWWWWWWWWWWW"});
    EXPECT_TRUE(cutTexts(window).empty());
    grid->setColWidth(2, 150);
    EXPECT_EQ(controlsOf(cutTexts(window)), QStringList{"w/grid title 2"});
}

TEST(CutTexts, ChildWindowMustFitTheMdiArea) {
    QMdiArea area;
    area.resize(400, 300);
    auto* form = new QWidget;
    form->setObjectName("child");
    QMdiSubWindow* sub = area.addSubWindow(form);
    area.show();
    // From x 10 at width 200 it ends at 210, inside the 400-pixel area.
    sub->setGeometry(10, 10, 200, 150);
    EXPECT_TRUE(cutTexts(*form).empty());
    // From x 250 at width 200 it ends at 450, past the area's 400, so the window itself is
    // reported.
    sub->setGeometry(250, 10, 200, 150);
    EXPECT_EQ(controlsOf(cutTexts(*form)), QStringList{"child (window)"});
}

TEST(CutTexts, WindowOfItsOwnMustFitTheGivenSize) {
    QWidget dialog;
    dialog.setObjectName("dialog");
    dialog.resize(500, 300);
    // Not shown: only the window's size counts against the given one, 500 wide within 1024 but not
    // within 400.
    EXPECT_TRUE(cutTexts(dialog, QSize(1024, 768)).empty());
    EXPECT_EQ(controlsOf(cutTexts(dialog, QSize(400, 768))), QStringList{"dialog (window)"});
}

// An empty other means the control lies outside its frame's inside; otherwise it covers that
// control.
QStringList placesOf(const std::vector<Misplaced>& found) {
    QStringList out;
    for (const Misplaced& m : found)
        out << (m.other.isEmpty() ? m.control + QStringLiteral(" outside")
                                  : m.control + QStringLiteral(" over ") + m.other);
    return out;
}

// A frame with a title and a label and a box laid out in it, a progress bar and a text beside it
// on the window: nothing is misplaced. A label left at its frame's corner covers the title; a
// bar moved over the text covers it; a control pushed past its frame's edge lies outside; the
// parts of a list and a grid, and hidden controls, count for nothing.
TEST(MisplacedControls, OutsideItsFrameOrOverAnother) {
    QWidget window;
    window.setObjectName("w");
    auto* frame = new Frame("frame", &window);
    frame->setCaption("Work Mode");
    auto* label = new Label("label", frame);
    label->setCaption("CHT");
    auto* list = new ComboBox("list", frame);
    list->AddItem("OFF");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(label);
    row->addWidget(list);
    auto* grid = new Grid("grid", &window);
    grid->setRows(3);
    auto* bar = new QProgressBar(&window);
    bar->setObjectName("bar");
    auto* text = new Label("text", &window);
    text->setCaption("Connecting with transceiver. ");
    auto* hidden = new Label("hidden", &window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(frame);
    column->addWidget(grid);
    column->addWidget(bar);
    column->addWidget(text);
    window.show();
    // Put exactly over the text, then hidden: a control that is not shown covers nothing.
    hidden->setGeometry(text->geometry());
    hidden->hide();
    // Waits until the window is exposed, so that both layouts have set every geometry before the
    // first measurement.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(misplacedControls(window).empty())
        << ::testing::PrintToString(misplacedControls(window));

    // Out of the layout, the move is not undone; at (0, 0) the label lies over the frame's title.
    row->removeWidget(label);
    label->move(0, 0);
    EXPECT_EQ(placesOf(misplacedControls(window)), QStringList{"w/frame/label outside"});
    // Back in the row, and the layout run at once, so the next step starts from clean places.
    row->insertWidget(0, label);
    row->invalidate();
    row->activate();
    ASSERT_TRUE(misplacedControls(window).empty());

    // Half the list past the frame's right edge, while the row still holds it.
    list->move(frame->width() - list->width() / 2, list->y());
    EXPECT_EQ(placesOf(misplacedControls(window)), QStringList{"w/frame/list outside"});
    row->invalidate();
    row->activate();

    // Out of the column, the bar stays where it is moved; it is reported as covering the text.
    column->removeWidget(bar);
    bar->move(text->pos());
    EXPECT_EQ(placesOf(misplacedControls(window)), QStringList{"w/bar over w/text"});
}

} // namespace
} // namespace zepha::test
