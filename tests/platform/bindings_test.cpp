// A window's table of controls bound to their fields: a show fills them all and stores nothing,
// a store takes one control into its own field and nothing else.
#include "platform/bindings.h"
#include "platform/frame.h"

#include "support/qt_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zepha {
namespace {

// The fields of a small record, as a codec would give and take them.
struct Record {
    int channel = 0;   // a list item
    std::string name;  // a text
    int beep = 0;      // a check box
    bool wide = false; // the pair Option_wide / Option_narrow
    std::array<std::array<std::string, 2>, 2> cells{};
};

class BindingsTest : public ::testing::Test {
protected:
    BindingsTest() {
        list.AddItems({"1", "2", "3"});
        grid.setRows(3);
        grid.setCols(3);
        b.bindItem(
            &list, [](const Record& r) { return r.channel; },
            [](Record& r, const int& v) { r.channel = v; });
        b.bind(
            &box, [](const Record& r) { return QString::fromStdString(r.name); },
            [](Record& r, const QString& v) { r.name = v.toStdString(); });
        b.bind(
            &check, [](const Record& r) { return r.beep; },
            [](Record& r, const int& v) { r.beep = v; });
        b.bind(
            &wide, [](const Record& r) { return r.wide; },
            [](Record& r, const bool& on) {
                if (on)
                    r.wide = true;
            });
        b.bind(
            &narrow, [](const Record& r) { return !r.wide; },
            [](Record& r, const bool& on) {
                if (on)
                    r.wide = false;
            });
        b.bindCells(
            &grid, {1, 2}, {1, 2},
            [](const Record& r, int row, int col) {
                return QString::fromStdString(r.cells[std::size_t(row - 1)][std::size_t(col - 1)]);
            },
            [](Record& r, int row, int col, const QString& v) {
                r.cells[std::size_t(row - 1)][std::size_t(col - 1)] = v.toStdString();
            });
    }

    ComboBox list{"Combo_chann", nullptr, ComboStyle::DropdownList};
    TextBox box{"Text_name"};
    CheckBox check{"Check_Beep"};
    Frame frame{"Frame_wn"};
    OptionButton wide{"Option_wide", &frame};
    OptionButton narrow{"Option_narrow", &frame};
    Grid grid{"MSF_Cells"};
    Bindings<Record> b;
};

const Record Read = {2, "HOME", 1, false, {{{"a", "b"}, {"c", "d"}}}};

TEST_F(BindingsTest, AShowFillsEveryControlAndStoresNothing) {
    b.show(Read);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(box.Text(), "HOME");
    EXPECT_EQ(check.Value(), 1);
    EXPECT_TRUE(narrow.Value());
    EXPECT_EQ(grid.TextMatrix(2, 1), "c");
    for (QWidget* w : b.controls())
        EXPECT_TRUE(b.isBound(w));
    EXPECT_FALSE(list.edited() || box.edited() || check.edited() || wide.edited());
    EXPECT_EQ(grid.cellShows(1, 1), Shows::Data);
}

// A show that keeps what a check refused fills every other control, and leaves the refused one
// as the user left it; one the user changed and the check took is shown afresh.
TEST_F(BindingsTest, AShowCanKeepTheControlsWhoseRefusedValueStands) {
    b.show(Read);
    box.setText("WORK");
    Record other = Read;
    other.channel = 0;
    other.name = "AWAY";
    other.beep = 0;
    refuse(box);
    b.showAllButRefused(other);
    EXPECT_EQ(box.Text(), "WORK");
    EXPECT_TRUE(box.edited());
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(check.Value(), 0);
    box.setText("WORK2"); // changed again: no longer the value the check refused
    b.showAllButRefused(other);
    EXPECT_EQ(box.Text(), "AWAY");
    EXPECT_TRUE(box.holdsData());
}

// A store takes the one control (a grid cell: the one cell) into its own field; every other
// field stays as the record holds it, also one the control's show stood in for.
TEST_F(BindingsTest, AStoreTakesOneControlIntoItsOwnFieldOnly) {
    b.show(Read);
    box.setText("WORK");
    wide.setValue(true);
    grid.setTextMatrix(1, 2, "B");

    Record r = Read;
    r.channel = 9; // not what the list shows: no store of the list, so it stays
    b.store(&box, r);
    EXPECT_EQ(r.name, "WORK");
    EXPECT_FALSE(r.wide);
    b.store(&wide, r);
    b.store(&narrow, r); // the button not selected stores nothing
    EXPECT_TRUE(r.wide);
    b.storeCell(&grid, 1, 2, r);
    EXPECT_EQ(r.cells[0][1], "B");
    EXPECT_EQ(r.cells[0][0], "a");
    EXPECT_EQ(r.channel, 9);
    EXPECT_EQ(r.beep, Read.beep);
}

// A store of a control no row binds would lose the user's edit without a word: it stops the
// program, so that a test meets it at once.
TEST_F(BindingsTest, AStoreOfAControlNeverBoundStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TextBox stray{"Text_stray"};
    Record r;
    EXPECT_DEATH(b.store(&stray, r), "a store of Text_stray");
    EXPECT_DEATH(b.storeCell(&grid, 0, 0, r), "a store of " + grid.objectName().toStdString());
    b.store(&box, r); // a bound control stores, and nothing stops
}

} // namespace
} // namespace zepha
