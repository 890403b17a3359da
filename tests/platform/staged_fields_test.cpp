// A window's own stage with its bound controls: a replace shows the new bytes and stores nothing,
// a store puts one control (or one cell) into its own field at once and no other, Clear stores
// every control, and Default's bytes show as the user's change. Also through a view and a sink
// that carry more than the stage.
#include "platform/staged_fields.h"

#include "support/qt_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zepha {
namespace {

struct Stage {
    std::string name;
    int channel = 0;
    std::array<std::string, 2> cells{};
    bool operator==(const Stage&) const = default;
};

// What a page of two codes shows: the fields of the code the page is on.
struct Page {
    const Stage& stage;
    int code;
};
struct PageSink {
    Stage& stage;
    int code;
};

const Stage Read = {"HOME", 2, {"a", "b"}};

class StagedFieldsTest : public ::testing::Test {
protected:
    StagedFieldsTest() {
        list.AddItems({"1", "2", "3"});
        grid.setRows(3);
        grid.setCols(2);
        auto& b = plain.bindings();
        b.bind(
            &box, [](const Stage& s) { return QString::fromStdString(s.name); },
            [](Stage& s, const QString& t) { s.name = t.toStdString(); });
        b.bindItem(
            &list, [](const Stage& s) { return s.channel; },
            [](Stage& s, const int& item) { s.channel = item; });
        b.bindCells(
            &grid, {1, 2}, {1, 1},
            [](const Stage& s, int r, int) {
                return QString::fromStdString(s.cells[std::size_t(r - 1)]);
            },
            [](Stage& s, int r, int, const QString& t) {
                s.cells[std::size_t(r - 1)] = t.toStdString();
            });
    }

    TextBox box{"Text_name"};
    ComboBox list{"Combo_chann", nullptr, ComboStyle::DropdownList};
    Grid grid{"MSF_Cells"};
    StagedFields<Stage> plain{Stage{"OWN", 0, {"x", "y"}}};
};

TEST_F(StagedFieldsTest, AReplaceShowsAndAStoreTakesOneControlAtOnce) {
    plain.replace(Read);
    EXPECT_EQ(box.Text(), "HOME");
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "b");
    EXPECT_TRUE(box.holdsData());
    EXPECT_EQ(plain.stage(), Read) << "a show stores nothing";

    // Changed, but not yet accepted: the stage is as it was.
    box.setText("WORK");
    list.setListIndex(0);
    EXPECT_EQ(plain.stage(), Read);
    plain.store(&box);
    EXPECT_EQ(plain.stage(), (Stage{"WORK", 2, {"a", "b"}})) << "the list is not stored with it";

    grid.setTextMatrix(1, 1, "A");
    grid.setTextMatrix(2, 1, "B");
    plain.storeCell(&grid, 2, 1);
    EXPECT_EQ(plain.stage(), (Stage{"WORK", 2, {"a", "B"}}));

    // A show of one row puts back what the stage holds for it.
    plain.showRow(&grid, 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");

    // Clear, say: every control as it stands.
    plain.storeAll();
    EXPECT_EQ(plain.stage(), (Stage{"WORK", 0, {"a", "B"}}));

    // A replace of part of the window shows only that part.
    plain.replace(Stage{"FILE", 1, {"c", "d"}}, {&grid});
    EXPECT_EQ(grid.TextMatrix(1, 1), "c");
    EXPECT_EQ(box.Text(), "WORK");
}

// Default: bytes the user chose as a whole, shown as his change (his leave rule runs on each
// box), with no handler run and nothing stored but them; also where a control showed that value
// already.
TEST_F(StagedFieldsTest, ChosenBytesShowAsTheUsersChange) {
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    plain.replace(Read);
    ASSERT_TRUE(box.holdsData());
    const Stage chosen = {"HOME", 1, {"p", "q"}};
    plain.replaceByUser(chosen);
    EXPECT_EQ(plain.stage(), chosen);
    EXPECT_EQ(box.Text(), "HOME");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "p");
    EXPECT_TRUE(box.edited()) << "the name it showed already";
    EXPECT_TRUE(list.edited());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(grid.cellShows(1, 1), Shows::Data) << "a grid's cells show data";

    // A read afterwards is data again.
    plain.replace(Read);
    EXPECT_TRUE(box.holdsData());
    EXPECT_TRUE(list.holdsData());
}

TEST(StagedFields, AViewAndASinkReachTheFieldsOfThePageShown) {
    TextBox box{"Text_code"};
    int code = 0;
    // The window's own field the view and the sink read: the code its page shows.
    StagedFields<Stage, Page, PageSink, int> fields(
        Read,
        [](const Stage& s, const int& c) {
            return Page{s, c};
        },
        [](Stage& s, const int& c) {
            return PageSink{s, c};
        },
        code);
    fields.bindings().bind(
        &box,
        [](const Page& p) { return QString::fromStdString(p.stage.cells[std::size_t(p.code)]); },
        [](PageSink& p, const QString& t) {
            p.stage.cells[std::size_t(p.code)] = t.toStdString();
        });

    fields.show();
    EXPECT_EQ(box.Text(), "a");
    code = 1;
    fields.show();
    EXPECT_EQ(box.Text(), "b");
    box.setText("B2");
    fields.store(&box);
    EXPECT_EQ(fields.stage().cells, (std::array<std::string, 2>{"a", "B2"}));
}

} // namespace
} // namespace zepha
