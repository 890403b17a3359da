/*
 * Tests the form host through a Desk fixture: loading, reopening, refused and accepted unloads,
 * the close box, activation events, dialog forms and placement in twips. Every test records form
 * events into one shared Log and checks them through windowEvents, which drops the focus entries
 * of controls. Windows that close are deleted only after deleteClosedWindows runs, so tests call
 * it before counting windows or checking QPointers. The placement tests register a form whose
 * Form_Load positions it, then compare the MDI subwindow's pixel geometry with the twip values the
 * form reports.
 */
#include "platform/form_host.h"

#include "desk.h"
#include "support/prompt_recorder.h"
#include "support/qt_test.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zepha::test {
namespace {

// The window events of a log, without the focus events of controls.
Log windowEvents(const Log& log) {
    // Keeps entries with exactly one dot: "frm_a.load" stays, while a control entry such as
    // "frm_a.Text1.LostFocus" has two dots and is dropped.
    Log events;
    for (const std::string& entry : log) {
        if (std::count(entry.begin(), entry.end(), '.') == 1) {
            events.push_back(entry);
        }
    }
    return events;
}

class FormHostTest : public ::testing::Test {
protected:
    // Every test starts with the main window shown and active; if that fails, the test stops here.
    void SetUp() override { ASSERT_TRUE(showActive(desk.main)); }

    // findChildren searches the whole tree under the main window, so a closed window that has not
    // yet been deleted still counts.
    int openWindowsNamed(const QString& name) const {
        return static_cast<int>(desk.main.findChildren<Form*>(name).size());
    }

    Log log;
    PromptRecorder prompts;
    // Declared after log and prompts, so both are built before desk is made from them and
    // destroyed after it.
    Desk desk{prompts, log};
};

TEST_F(FormHostTest, LoadCreatesRunsFormLoadShowsAndActivates) {
    ProbeForm* form = desk.load("frm_a");

    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(desk.host.isLoaded("frm_a"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(desk.host.activeForm(), form);
    // No deactivate appears, because no other child was active before frm_a.
    EXPECT_EQ(windowEvents(log), (Log{"frm_a.load", "frm_a.activate"}));
}

// The window may show itself halfway through Form_Load; it is activated when Form_Load is done.
TEST_F(FormHostTest, ActivateFollowsFormLoadWhenTheWindowShowsItselfEarly) {
    // The factory gets the host and builds the form; log is captured by reference, so the form
    // writes into the fixture's log.
    desk.host.registerForm("frm_shown", FormKind::MdiChild, [&](FormHost& h) {
        auto form = std::make_unique<ProbeForm>("frm_shown", h, log);
        form->onLoad = [](ProbeForm& f) {
            // Showing the window during Form_Load must not activate it early: "shown" is expected
            // before "activate".
            f.Show();
            f.note("shown");
        };
        return form;
    });

    desk.load("frm_shown");

    EXPECT_EQ(windowEvents(log), (Log{"frm_shown.load", "frm_shown.shown", "frm_shown.activate"}));
}

TEST_F(FormHostTest, LoadingAnOpenWindowDoesNothing) {
    ProbeForm* form = desk.load("frm_a");
    desk.load("frm_b");
    // Cleared so that only the events of the second load of frm_a are checked, and there must be
    // none.
    log.clear();

    EXPECT_EQ(desk.load("frm_a"), form);

    EXPECT_EQ(windowEvents(log), Log{});
    EXPECT_EQ(openWindowsNamed("frm_a"), 1);
}

TEST_F(FormHostTest, AWindowNobodyRegisteredOpensNothing) {
    // For an unregistered name, Load and Reopen_Form return null and Unload reports true, since
    // there is nothing to keep.
    EXPECT_EQ(desk.host.Load("frm_FM"), nullptr);
    EXPECT_EQ(desk.host.Reopen_Form("frm_FM"), nullptr);
    EXPECT_TRUE(desk.host.Unload("frm_FM"));
    EXPECT_FALSE(desk.host.isLoaded("frm_FM"));
    EXPECT_TRUE(desk.area->subWindowList().isEmpty());
}

TEST_F(FormHostTest, ReopenGivesAFreshWindow) {
    QPointer<ProbeForm> first = desk.load("frm_a");
    first->Text1.setText("edited");
    log.clear();

    auto* second = dynamic_cast<ProbeForm*>(desk.host.Reopen_Form("frm_a"));
    // Deletes the old window, so first becomes null if Reopen_Form really replaced it.
    deleteClosedWindows();

    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull());
    // The new form starts empty, not with the "edited" text of the old one.
    EXPECT_EQ(second->Text1.Text(), "");
    EXPECT_EQ(openWindowsNamed("frm_a"), 1);
    EXPECT_EQ(windowEvents(log), (Log{"frm_a.unload", "frm_a.load", "frm_a.activate"}));
}

TEST_F(FormHostTest, RefusedUnloadKeepsTheWindowAndReopenLeavesItUnchanged) {
    const QPointer<ProbeForm> form = desk.load("frm_a");
    form->Text1.setText("edited");
    form->setLeft(1500);
    // While busy, each unload is refused with a warning prompt: one from Unload and one from
    // Reopen_Form, which gives two unload events and two prompts.
    form->busy = true;
    log.clear();

    EXPECT_FALSE(desk.host.Unload("frm_a"));
    // A refused reopen returns the same form, not a new one.
    EXPECT_EQ(desk.host.Reopen_Form("frm_a"), form);
    deleteClosedWindows();

    ASSERT_FALSE(form.isNull()) << "the window was closed";
    EXPECT_EQ(desk.form("frm_a"), form);
    EXPECT_EQ(form->Text1.Text(), "edited");
    EXPECT_EQ(form->Left(), 1500);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(windowEvents(log), (Log{"frm_a.unload", "frm_a.unload"}));
    const Prompt busy{"Read-write operating，don't close the window.,", "Operate prompt",
                      PromptIcon::Warning, PromptButtons::Ok};
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{busy, busy}));

    form->busy = false;
    EXPECT_TRUE(desk.host.Unload("frm_a"));
    EXPECT_FALSE(desk.host.isLoaded("frm_a"));
}

TEST_F(FormHostTest, CloseBoxGoesThroughFormUnload) {
    ProbeForm* form = desk.load("frm_a");
    QMdiSubWindow* frame = desk.area->subWindowList().front();
    form->busy = true;

    // The close box runs the same unload rule, so close() returns false while the form is busy.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(desk.host.isLoaded("frm_a"));
    EXPECT_EQ(prompts.shown().size(), 1u);

    form->busy = false;
    EXPECT_TRUE(frame->close());
    deleteClosedWindows();
    EXPECT_FALSE(desk.host.isLoaded("frm_a"));
    EXPECT_EQ(openWindowsNamed("frm_a"), 0);
}

// Command_close's Click unloads its own window while the button is still being pressed.
TEST_F(FormHostTest, WindowMayUnloadItselfFromItsOwnHandler) {
    ProbeForm* form = desk.load("frm_a");

    // The handler unloads the form while the click is still being delivered to that form's button.
    QTest::mouseClick(&form->Command_close, Qt::LeftButton);
    deleteClosedWindows();

    EXPECT_FALSE(desk.host.isLoaded("frm_a"));
    EXPECT_EQ(openWindowsNamed("frm_a"), 0);
}

TEST_F(FormHostTest, UnloadStopsTheWindowsTimers) {
    ProbeForm* form = desk.load("frm_a");
    // Gives the timer a 1 ms interval; after Unload it must report itself disabled.
    form->Timer1.setInterval(1);

    ASSERT_TRUE(desk.host.Unload("frm_a"));

    EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(FormHostTest, ActivateRunsOnlyWhenTheActiveChildChanges) {
    desk.load("frm_a");
    desk.load("frm_b");
    QList<QMdiSubWindow*> frames = desk.area->subWindowList();

    desk.area->setActiveSubWindow(frames[0]);
    // Activating the child that is already active adds no events.
    desk.area->setActiveSubWindow(frames[0]);
    desk.area->setActiveSubWindow(frames[1]);
    // Unloading the active child logs its unload but no deactivate, then activates the other
    // child.
    desk.host.Unload("frm_b"); // the other child becomes active

    EXPECT_EQ(windowEvents(log), (Log{"frm_a.load", "frm_a.activate",                     //
                                      "frm_b.load", "frm_a.deactivate", "frm_b.activate", //
                                      "frm_b.deactivate", "frm_a.activate",               //
                                      "frm_a.deactivate", "frm_b.activate",               //
                                      "frm_b.unload", "frm_a.activate"}));
}

TEST_F(FormHostTest, DialogWindowStandsOutsideTheMdiAreaAndShowsWhenAsked) {
    // A dialog form loads hidden, as a top-level window outside the MDI area.
    ProbeForm* dialog = desk.load("frm_dialog");

    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(desk.area->subWindowList().isEmpty());

    dialog->Show();
    EXPECT_TRUE(dialog->isVisible());

    EXPECT_TRUE(desk.host.Unload("frm_dialog"));
    deleteClosedWindows();
    EXPECT_EQ(openWindowsNamed("frm_dialog"), 0);
}

struct PlacementCase {
    std::string name;
    std::function<void(ProbeForm&)> place;
    // Compared with the subwindow's geometry, which is in pixels.
    QRect expected; // in pixels, within the MDI area

    // Lets gtest print a failing case by its name.
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

class FormPlacement : public FormHostTest, public ::testing::WithParamInterface<PlacementCase> {};

// The main window is 1200 x 900 pixels inside (18000 x 13500 twips) and its MDI area fills it.
TEST_P(FormPlacement, ChildPlacesItselfInTwipsFromTheMainWindow) {
    const PlacementCase& c = GetParam();
    // 15 twips per pixel: 1200 x 900 pixels is 18000 x 13500 twips.
    ASSERT_EQ(desk.host.ScaleWidth(), 18000);
    ASSERT_EQ(desk.host.ScaleHeight(), 13500);
    ASSERT_GE(desk.host.Width(), desk.host.ScaleWidth());

    desk.host.registerForm("frm_placed", FormKind::MdiChild, [&](FormHost& h) {
        auto form = std::make_unique<ProbeForm>("frm_placed", h, log);
        form->onLoad = c.place;
        return form;
    });
    ProbeForm* form = desk.load("frm_placed");

    EXPECT_EQ(desk.area->subWindowList().front()->geometry(), c.expected);
    // Width and Top are read back from the pixel geometry, so they are rounded to whole pixels
    // times 15.
    EXPECT_EQ(form->Width(), c.expected.width() * 15);
    EXPECT_EQ(form->Top(), c.expected.y() * 15);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormPlacement,
                         ::testing::Values(
                             // A third of the MDI area, centred and 500 twips higher.
                             PlacementCase{"third_of_area",
                                           [](ProbeForm& f) {
                                               const FormHost& h = f.host();
                                               f.setWidth(h.ScaleWidth() / 3);
                                               f.setHeight(h.ScaleHeight() / 3);
                                               f.setLeft((h.ScaleWidth() - f.Width()) / 2);
                                               // (13500 - 4500) / 2 - 500 = 4000 twips, which
                                               // rounds to 267 pixels, so Top() reads back 267 * 15
                                               // = 4005, not 4000.
                                               f.setTop((h.ScaleHeight() - f.Height()) / 2 - 500);
                                           },
                                           // 6000 x 4500 twips; top 4000 twips = 266.7 pixels
                                           QRect(400, 267, 400, 300)},
                             // Sized from the outer window (1200 x 900 on this platform, whose
                             // frames are 0 or a few pixels), centred in the MDI area.
                             PlacementCase{"share_of_main_window",
                                           [](ProbeForm& f) {
                                               const FormHost& h = f.host();
                                               // Width() reads back as 811 * 15 = 12165 twips, and
                                               // the Left step below uses that value.
                                               f.setWidth(18000 / 1.48); // 810.8 pixels
                                               f.setHeight(13500 / 1.3); // 692.3 pixels
                                               f.setLeft((h.ScaleWidth() - f.Width()) /
                                                         2); // (18000 - 12165) / 2
                                               // Height reads back as 692 * 15 = 10380 twips, so
                                               // the top is (13500 - 10380) / 2 = 1560 twips, which
                                               // is 104 pixels.
                                               f.setTop((h.ScaleHeight() - f.Height()) /
                                                        2); // (13500 - 10380) / 2
                                           },
                                           QRect(195, 104, 811, 692)}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zepha::test
