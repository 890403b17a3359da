#include "platform/check_box.h"
#include "platform/frame.h"
#include "platform/option_button.h"

#include "support/qt_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha {
namespace {

TEST(CheckBox, ClickRunsWhenTheValueChangesByCodeOrByTheUser) {
    CheckBox box("Check_Beep");
    box.show();
    std::vector<int> clicks;
    box.Click = [&] { clicks.push_back(box.Value()); };

    box.setValue(0); // already 0
    box.setValue(1);
    box.setValue(1);
    box.setValue(7); // not a value
    box.setValue(2);
    QTest::mouseClick(&box, Qt::LeftButton); // a grayed box is ticked
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(&box, Qt::LeftButton);

    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 1, 0, 1}));
}

// Clearing every tick and then ticking the ones wanted, as a redisplay does, runs each box's
// Click once per change and so ends with the bits as they went in.
TEST(CheckBox, ClearingThenSettingRunsClickForEachChange) {
    CheckBox box("Check_radio");
    box.setValue(1);
    int clicks = 0;
    box.Click = [&] { ++clicks; };

    box.setValue(0);
    box.setValue(1);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.Value(), 1);
}

struct OptionGroup {
    OptionGroup() {
        frame.show();
        for (OptionButton* b : {&a, &b}) {
            b->Click = [this, b] { clicks.push_back(b->objectName().toStdString()); };
        }
    }
    Frame frame{"Frame_band"};
    OptionButton a{"Option_band_a", &frame};
    OptionButton b{"Option_band_b", &frame};
    std::vector<std::string> clicks;
};

TEST(OptionButton, ClickRunsWhenTheButtonBecomesSelected) {
    OptionGroup group;

    group.b.setValue(true);
    group.b.setValue(true);
    group.a.setValue(true);

    EXPECT_FALSE(group.b.Value());
    EXPECT_EQ(group.clicks, (std::vector<std::string>{"Option_band_b", "Option_band_a"}));
}

TEST(OptionButton, CodeMayClearEveryButtonOfAGroup) {
    OptionGroup group;
    group.a.setValue(true);
    group.clicks.clear();

    group.a.setValue(false);
    EXPECT_FALSE(group.a.Value());
    EXPECT_FALSE(group.b.Value());

    group.a.setValue(true); // selected again after being cleared
    QTest::mouseClick(&group.b, Qt::LeftButton);
    QTest::mouseClick(&group.b, Qt::LeftButton); // already selected

    EXPECT_TRUE(group.b.Value());
    EXPECT_FALSE(group.a.Value());
    EXPECT_EQ(group.clicks, (std::vector<std::string>{"Option_band_a", "Option_band_b"}));
}

} // namespace
} // namespace zepha
