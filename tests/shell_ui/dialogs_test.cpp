/*
 * Tests the main window's dialogs and its exit through the MainWindowTest fixture. Each test opens
 * a dialog from a menu action or a main-window handler, fetches it from the form host by its form
 * name, drives its controls, then checks the program state, status panel and which forms stay
 * loaded. The port and model dialogs commit to state only on confirm, and a language switch
 * reaches dialogs opened afterwards. Exit is refused while any child window's unload cancels, and
 * it closes every loaded form once none does.
 */
#include "support/main_window_fixture.h"

#include "app/form_setup.h"
#include "app/form_type.h"
#include "app/frm_about.h"

#include <QTest>

namespace zepha::test {
namespace {

using PortDialog = MainWindowTest;

TEST_F(PortDialog, ConfirmAndCancel) {
    action("proc_setup")->trigger();
    auto* dialog = main->host().form<Form_setup>(forms::Form_setup);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Caption(), "Communication Port Setup");
    // Option[i] stands for port i+1: the default Comm_Port 1 selects Option[0] and shows "COM1",
    // while Option[7] gives port 8 and "COM8".
    EXPECT_TRUE(dialog->Option[0]->Value());
    for (int i = 1; i < 8; ++i)
        EXPECT_FALSE(dialog->Option[static_cast<std::size_t>(i)]->Value());

    // Cancel changes nothing.
    dialog->Option[7]->setValue(true);
    // Command1 acts as Cancel: it unloads the dialog and leaves Comm_Port and panel 3 as they
    // were, though Option[7] was set.
    dialog->Command1_Click();
    EXPECT_FALSE(main->host().isLoaded(forms::Form_setup));
    EXPECT_EQ(state->Comm_Port, 1);
    EXPECT_EQ(panel(3), "COM1");

    // Opening it while it is open keeps its selection.
    action("proc_setup")->trigger();
    dialog = main->host().form<Form_setup>(forms::Form_setup);
    dialog->Option[7]->click();
    // A second trigger while the dialog is loaded returns the same instance, so the unconfirmed
    // click on Option[7] survives.
    action("proc_setup")->trigger();
    EXPECT_EQ(main->host().form<Form_setup>(forms::Form_setup), dialog);
    EXPECT_TRUE(dialog->Option[7]->Value());

    dialog->Command_ok->click();
    EXPECT_FALSE(main->host().isLoaded(forms::Form_setup));
    EXPECT_EQ(state->Comm_Port, 8);
    EXPECT_EQ(panel(3), "COM8");

    // The next opening selects the chosen port, in the current language.
    main->Language_chn_Click();
    action("proc_setup")->trigger();
    dialog = main->host().form<Form_setup>(forms::Form_setup);
    EXPECT_EQ(dialog->Caption(), "通讯端口设置");
    EXPECT_EQ(dialog->Command_ok->Caption(), "确 定");
    EXPECT_TRUE(dialog->Option[7]->Value());
    EXPECT_FALSE(dialog->Option[0]->Value());
}

TEST_F(PortDialog, PlacedInTheMiddleThirdOfTheMainWindow) {
    main->proc_setup_Click();
    auto* dialog = main->host().form<Form_setup>(forms::Form_setup);
    ASSERT_NE(dialog, nullptr);
    // Each size is about a third of the main window's scale area, within 30 units.
    EXPECT_NEAR(dialog->Width(), main->ScaleWidth() / 3, 30);
    EXPECT_NEAR(dialog->Height(), main->ScaleHeight() / 3, 30);
    // Top is the vertically centred position raised by 500.
    EXPECT_NEAR(dialog->Top(), (main->ScaleHeight() - dialog->Height()) / 2 - 500, 30);
}

using ModelDialog = MainWindowTest;

TEST_F(ModelDialog, LimitsAreSetAtLoadAndOnConfirm) {
    state->Freq_Low = 130;
    state->Freq_High = 180;
    main->Open_Model_Dialog();
    auto* dialog = main->host().form<Form_type>(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Combo_type->ListCount(), 7);
    EXPECT_EQ(dialog->Combo_type->Text(), "TQ41-UHF3");
    // Each limit is right-aligned in five characters, so 400 and 471 read "  400 --  471".
    EXPECT_EQ(dialog->Label_band->Caption(), "  400 --  471");
    // Loading the dialog has already overwritten the 130..180 limits set before it opened.
    EXPECT_EQ(state->Freq_Low, 400);
    EXPECT_EQ(state->Freq_High, 471);

    // Cancelled: the limits set at load stay, the model does not change.
    dialog->Combo_type->setListIndex(0);
    // Picking an item updates the band label at once; state changes only on confirm.
    EXPECT_EQ(dialog->Label_band->Caption(), "  136 --  175");
    dialog->Command_Cancel_Click();
    EXPECT_EQ(state->Freq_Low, 400);
    // Model index 3 is the TQ41-UHF3 entry selected at load.
    EXPECT_EQ(state->Model_Index, 3);

    main->Open_Model_Dialog();
    dialog = main->host().form<Form_type>(forms::Form_type);
    dialog->Combo_type->setListIndex(6);
    dialog->Command_enter_Click();
    EXPECT_EQ(state->Model_Index, 6);
    EXPECT_EQ(state->Freq_Low, 66);
    EXPECT_EQ(state->Freq_High, 89);
}

TEST_F(ModelDialog, TypingPutsTheChosenNameBack) {
    main->Open_Model_Dialog();
    auto* dialog = main->host().form<Form_type>(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    dialog->Combo_type->setListIndex(4);
    // Free text is refused: the combo puts back the name of the item at index 4.
    dialog->Combo_type->setText("TQ41-XYZ");
    EXPECT_EQ(dialog->Combo_type->Text(), "TQ41-UHF4");
    dialog->Command_enter_Click();
    EXPECT_EQ(state->Model_Index, 4);
    EXPECT_EQ(state->Freq_High, 521);
}

using AboutBox = MainWindowTest;

TEST_F(AboutBox, TextsFollowTheLanguageWhenOpened) {
    main->about_Click();
    auto* box = main->host().form<frmAbout>(forms::frmAbout);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->cmdOk->Caption(), "Confirm");
    EXPECT_EQ(box->lblVersion->Caption(), "Version Ver13.04.11");

    // A box left open keeps its texts after a switch.
    main->Language_chn_Click();
    // Captions are set when the box loads, so one already open keeps its English text.
    EXPECT_EQ(box->cmdOk->Caption(), "Confirm");
    box->cmdSysInfo_Click();
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The system-info prompt reads the language at click time, so it is in Chinese although the
    // buttons are not.
    EXPECT_EQ(prompts.shown()[0], (Prompt{"此时系统信息不可用", "", PromptIcon::None}));
    EXPECT_TRUE(main->host().isLoaded(forms::frmAbout));

    box->cmdOk_Click();
    EXPECT_FALSE(main->host().isLoaded(forms::frmAbout));
    main->about_Click();
    box = main->host().form<frmAbout>(forms::frmAbout);
    EXPECT_EQ(box->cmdOk->Caption(), "确定");
    EXPECT_EQ(box->cmdSysInfo->Caption(), "系统信息(&S)...");
}

// A window that refuses to close while "busy", standing in for an editor with a running transfer.
class BusyWindow : public Form {
public:
    explicit BusyWindow(FormHost& host) : Form("Busy", host) {}
    // Setting cancel while busy vetoes the unload, which is what makes exit stop.
    void Form_Unload(bool& cancel) override { cancel = busy; }
    bool busy = true;
};

using Exit = MainWindowTest;

TEST_F(Exit, RefusedWhileAWindowIsBusy) {
    // The factory replaces the real option editor with BusyWindow, so the cast further down holds.
    main->host().registerForm(forms::frm_option, FormKind::MdiChild,
                              [](FormHost& h) { return std::make_unique<BusyWindow>(h); });
    main->Open_Option_Editor();
    ASSERT_TRUE(main->host().isLoaded(forms::frm_option));

    action("File_exit")->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->host().isLoaded(forms::frm_option));
    main->close(); // the close box too
    EXPECT_TRUE(main->isVisible());

    static_cast<BusyWindow*>(main->host().form(forms::frm_option))->busy = false;
    // Opening the port dialog as well checks that a successful exit unloads every form, not only
    // the busy one.
    main->proc_setup_Click();
    EXPECT_TRUE(main->exitProgram());
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(main->host().isLoaded(forms::frm_option));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_setup));
}

TEST_F(Exit, EntriesWithoutWindowsDoNothing) {
    for (const char* name : {"File_New", "File_saveas"})
        action(name)->trigger();
    main->Open_FM_Editor();
    main->Open_2Tone_Editor();
    EXPECT_TRUE(main->isVisible());
    // None of these entries may raise a prompt or close the main window.
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
} // namespace zepha::test
