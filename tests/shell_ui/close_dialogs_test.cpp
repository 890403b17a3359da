// An editor's Close takes its file dialogs with it: those of an editor that takes all of them go
// whichever window opened them (the main window's File menu, another editor, the editor itself);
// those of an editor that takes only its own stay open when another window opened them.
#include "support/main_window_fixture.h"

#include "app/named_openers.h"
#include "link/file_dialog.h"
#include "link/form_names.h"
#include "platform/command_button.h"

#include <QTest>

#include <string>

namespace zepha::test {
namespace {

class CloseDialogs : public MainWindowTest {};

TEST_F(CloseDialogs, CloseTakesItsDialogsWhicheverWindowOpenedThem) {
    // Who opens the dialog: a menu entry of the main window, or the open window of that name.
    struct Opener {
        const char* menu = nullptr;
        const char* window = nullptr;
        const char* windowOpens = nullptr; // the --open name of that window, when not the editor
    };
    const struct {
        const char* editor; // --open name
        QString form;
        QString dialog;
        Opener opener;
        bool goes;
    } cases[] = {
        {"channels", forms::frm_chann, forms::Form_open_chann, {.menu = "File_Open"}, true},
        {"channels", forms::frm_chann, forms::Form_save_chann, {.menu = "File_save"}, true},
        {"channels", forms::frm_chann, forms::Form_open_chann, {.window = "frm_chann"}, true},
        {"options",
         forms::frm_option,
         forms::Form_open_menu,
         {.window = "frm_Adj_Mod", .windowOpens = "alt-mod"},
         true},
        {"options", forms::frm_option, forms::Form_save_menu, {.window = "frm_option"}, true},
        {"dtmf",
         forms::frm_dtmf,
         forms::Form_save_menu,
         {.window = "frm_Adj_Tune", .windowOpens = "alt-tune"},
         true},
        {"calibration",
         forms::frm_Adj_Txp,
         forms::Form_open_adj,
         {.window = "frm_FM", .windowOpens = "fm"},
         true},
        {"calibration", forms::frm_Adj_Txp, forms::Form_save_adj, {.window = "frm_Adj_Txp"}, true},
        {"fm",
         forms::frm_FM,
         forms::Form_open_adj,
         {.window = "frm_Adj_Txp", .windowOpens = "calibration"},
         false},
        {"fm", forms::frm_FM, forms::Form_save_adj, {.window = "frm_FM"}, true},
        {"alt-mod",
         forms::frm_Adj_Mod,
         forms::Form_open_menu,
         {.window = "frm_Adj_Tune", .windowOpens = "alt-tune"},
         false},
        {"alt-mod",
         forms::frm_Adj_Mod,
         forms::Form_save_menu,
         {.window = "frm_option", .windowOpens = "options"},
         false},
        {"alt-mod", forms::frm_Adj_Mod, forms::Form_open_menu, {.window = "frm_Adj_Mod"}, true},
        {"two-tone",
         forms::frm_2tone,
         forms::Form_open_sig,
         {.window = "frm_5tone", .windowOpens = "five-tone"},
         false},
        {"two-tone", forms::frm_2tone, forms::Form_save_sig, {.window = "frm_2tone"}, true},
        {"five-tone",
         forms::frm_5tone,
         forms::Form_open_sig,
         {.window = "frm_2tone", .windowOpens = "two-tone"},
         false},
        {"five-tone", forms::frm_5tone, forms::Form_save_sig, {.window = "frm_5tone"}, true},
    };
    for (const auto& c : cases) {
        const std::string by = c.opener.menu != nullptr ? c.opener.menu : c.opener.window;
        SCOPED_TRACE(std::string(c.editor) + ", " + c.dialog.toStdString() + " opened by " + by);
        openNamed(*main, {c.editor});
        ASSERT_TRUE(main->host().isLoaded(c.form));
        if (c.opener.windowOpens != nullptr)
            openNamed(*main, {c.opener.windowOpens});
        if (c.opener.menu != nullptr)
            action(c.opener.menu)->trigger();
        else
            ASSERT_NE(showFileDialog(main->host(), c.dialog, c.opener.window), nullptr);
        ASSERT_TRUE(main->host().isLoaded(c.dialog));

        auto* close = main->host().form(c.form)->findChild<CommandButton*>("Command_close");
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        deleteClosedWindows();
        EXPECT_FALSE(main->host().isLoaded(c.form));
        EXPECT_EQ(main->host().isLoaded(c.dialog), !c.goes);

        for (const QString& left :
             {c.dialog, QString(c.opener.window != nullptr ? c.opener.window : "")})
            if (!left.isEmpty() && main->host().isLoaded(left))
                main->host().Unload(left);
        deleteClosedWindows();
    }
}

} // namespace
} // namespace zepha::test
