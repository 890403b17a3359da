#include "platform/twips_layout.h"

#include "desk.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/twips.h"
#include "support/prompt_recorder.h"
#include "support/qt_test.h"
#include "support/text_fit.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

QRect pixels(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A small design in twips: a caption with a box beside it and a button beside that, a list
// reaching the right margin below them, and a second caption under the list.
//
//   [Label1      ] [Text1   ]  [Command1]
//   [List1                             ]
//   [Label2      ]
class TwipsDesign : public ::testing::Test {
protected:
    TwipsDesign() {
        window.setObjectName("w");
        places = new TwipsLayout(&window, QSize(4500, 3000));
        places->setSizeConstraint(QLayout::SetFixedSize);
        places->addWidget(&Label1, QRect(240, 240, 1200, 255));
        places->addWidget(&Text1, QRect(1560, 240, 1200, 360));
        places->addWidget(&Command1, QRect(3000, 180, 1200, 420));
        places->addWidget(&List1, QRect(240, 840, 4020, 1200));
        places->addWidget(&Label2, QRect(240, 2280, 1200, 255));
        Label1.setCaption("Name:");
        Label2.setCaption("Drive:");
        Command1.setCaption("OK");
    }

    void show() {
        window.show();
        places->activate();
    }

    QWidget window;
    TwipsLayout* places;
    Label Label1{"Label1"};
    TextBox Text1{"Text1"};
    CommandButton Command1{"Command1"};
    QListWidget List1;
    Label Label2{"Label2"};
};

TEST_F(TwipsDesign, TextsThatFitKeepTheDesign) {
    show();
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(Label1.geometry(), pixels(240, 240, 1200, 255));
    EXPECT_EQ(Text1.geometry(), pixels(1560, 240, 1200, 360));
    EXPECT_EQ(Command1.geometry(), pixels(3000, 180, 1200, 420));
    EXPECT_EQ(List1.geometry(), pixels(240, 840, 4020, 1200));
    EXPECT_EQ(Label2.geometry(), pixels(240, 2280, 1200, 255));
}

// A caption longer than its place: it grows, the box and button beside it move along by as much,
// the window widens but keeps its right margin, and the list that reached that margin still
// does. A taller caption pushes down what stands below it only.
TEST_F(TwipsDesign, GrowingControlsPushWhatStandsBesideAndBelowThem) {
    show();
    const QRect text = Text1.geometry();
    const QRect button = Command1.geometry();
    const int margin = window.width() - List1.geometry().right();

    Label1.setCaption("Open this file, please:");
    Label2.setCaption("Drive\nor folder:");
    places->activate();

    const int grown = Label1.width() - twipsToPixels(1200);
    ASSERT_GT(grown, 0);
    EXPECT_EQ(Text1.geometry(), text.translated(grown, 0));
    EXPECT_EQ(Command1.geometry(), button.translated(grown, 0));
    EXPECT_EQ(window.width(), Command1.x() + Command1.width() + twipsToPixels(4500 - 4260))
        << "the narrowest margin of the design";
    EXPECT_EQ(window.width() - List1.geometry().right(), margin);
    EXPECT_EQ(List1.y(), twipsToPixels(840)) << "a wider caption moves nothing below it";
    EXPECT_EQ(Label2.height(), Label2.sizeHint().height());
    EXPECT_EQ(window.height(), twipsToPixels(3000) + Label2.height() - twipsToPixels(255));
    const std::vector<CutText> cuts = cutTexts(window);
    EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
}

TEST_F(TwipsDesign, HiddenControlPushesNothing) {
    Label1.setCaption("Open this file, please:");
    Label1.hide();
    show();
    EXPECT_EQ(Text1.geometry(), pixels(1560, 240, 1200, 360));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

// Windows of the form host: grown to show their controls when they open and whenever a text
// grows later, kept within the MDI area, and scrolled when they cannot fit it.
class SizedForm : public Form {
public:
    SizedForm(const QString& name, FormHost& host, QSize least) : Form(name, host), least_(least) {
        // In a group of their own, as the editors hold their fields.
        auto* inner = new QVBoxLayout(&Frame1);
        inner->addWidget(&Caption1);
        inner->addWidget(&Combo1);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&Frame1);
        layout->addWidget(&Block);
        Block.setMinimumSize(least);
    }
    void Form_Load() override {
        setCaption(objectName());
        // Sized in twips as if the font were small, before the lists are filled.
        setWidth(1500);
        setHeight(1500);
        setLeft(3000);
        setTop(3000);
        Combo1.AddItem("1");
        Combo1.AddItem("KB DTMFST + Send ANI DTMFST");
        Combo1.setListIndex(0);
        Caption1.setCaption("Time Out Timer(TOT)[S]");
    }

    Frame Frame1{"Frame1", this};
    Label Caption1{"Caption1", &Frame1};
    ComboBox Combo1{"Combo1", &Frame1};
    QWidget Block{this};

private:
    QSize least_;
};

class FormFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(desk.main));
        for (const auto& [name, least] :
             {std::pair{"frm_small", QSize(10, 10)}, std::pair{"frm_huge", QSize(3000, 2000)}}) {
            desk.host.registerForm(name, FormKind::MdiChild,
                                   [least = least, name = name](FormHost& h) {
                                       return std::make_unique<SizedForm>(name, h, least);
                                   });
        }
    }

    QRect area() const { return desk.area->viewport()->rect(); }

    Log log;
    PromptRecorder prompts;
    Desk desk{prompts, log};
};

TEST_F(FormFit, WindowGrowsToShowItsControlsWithinTheArea) {
    // Fitted as it opens, not a moment later.
    auto* form = dynamic_cast<SizedForm*>(desk.host.Load("frm_small"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(cutTexts(*form).empty()) << ::testing::PrintToString(cutTexts(*form));
    EXPECT_GT(form->Width(), 1500);
    EXPECT_TRUE(area().contains(qobject_cast<QMdiSubWindow*>(form->parentWidget())->geometry()));

    // A caption set later gets its room too.
    form->Caption1.setCaption("A caption much longer than anything the window held when it opened");
    QCoreApplication::processEvents();
    EXPECT_TRUE(cutTexts(*form).empty()) << ::testing::PrintToString(cutTexts(*form));
}

TEST_F(FormFit, WindowTooLargeForTheAreaScrolls) {
    auto* form = dynamic_cast<SizedForm*>(desk.host.Load("frm_huge"));
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* frame = desk.area->subWindowList().front();
    EXPECT_TRUE(area().contains(frame->geometry()));
    auto* scroll = qobject_cast<QScrollArea*>(frame->widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), form);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(cutTexts(*form).empty()) << ::testing::PrintToString(cutTexts(*form));

    // Still the same window to the host and the user: its caption, its activation, its close.
    EXPECT_EQ(frame->windowTitle(), "frm_huge");
    form->setCaption("renamed");
    EXPECT_EQ(frame->windowTitle(), "renamed");
    EXPECT_EQ(desk.host.activeForm(), form);
    EXPECT_DOUBLE_EQ(form->Width(), pixelsToTwips(frame->width()));
    // Its close box closes it through the host, as every window's does.
    EXPECT_TRUE(frame->close());
    deleteClosedWindows();
    EXPECT_FALSE(desk.host.isLoaded("frm_huge"));
    EXPECT_TRUE(desk.area->subWindowList().isEmpty());
}

// The edge of fitting: a window whose controls need exactly the area fills it and does not
// scroll; one pixel more, across or down, and it scrolls.
TEST_F(FormFit, AWindowThatJustFitsFillsTheAreaAndOnePixelMoreScrolls) {
    QSize least(400, 300);
    desk.host.registerForm("frm_edge", FormKind::MdiChild, [&least](FormHost& h) {
        return std::make_unique<SizedForm>("frm_edge", h, least);
    });
    // What the window needs beside its block, and what its frame takes, from one that fits.
    auto* probe = dynamic_cast<SizedForm*>(desk.host.Load("frm_edge"));
    ASSERT_NE(probe, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* frame = desk.area->subWindowList().front();
    ASSERT_EQ(qobject_cast<QScrollArea*>(frame->widget()), nullptr);
    const QSize beside = probe->minimumSizeHint() - least;
    const QSize framing = frame->size() - probe->size();
    desk.host.Unload("frm_edge");
    deleteClosedWindows();
    const QSize exact = area().size() - framing - beside;

    const struct {
        const char* name;
        QSize more;
        bool scrolls;
    } cases[] = {
        {"exactly the area", {0, 0}, false},
        {"one pixel wider", {1, 0}, true},
        {"one pixel taller", {0, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        least = exact + c.more;
        auto* form = dynamic_cast<SizedForm*>(desk.host.Load("frm_edge"));
        ASSERT_NE(form, nullptr);
        QCoreApplication::processEvents();
        frame = desk.area->subWindowList().front();
        EXPECT_EQ(qobject_cast<QScrollArea*>(frame->widget()) != nullptr, c.scrolls);
        EXPECT_EQ(frame->geometry(), area());
        if (!c.scrolls) {
            EXPECT_EQ(form->size(), form->minimumSizeHint());
        }
        desk.host.Unload("frm_edge");
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
