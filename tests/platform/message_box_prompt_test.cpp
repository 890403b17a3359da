/*
 * Checks that MessageBoxPrompt::show builds a message box with the prompt's text, title, icon and
 * standard buttons, and returns the answer of the button pressed. Each BoxCase row runs through
 * the one parameterized test. The hook from whenMessageBoxShows records what the open box shows,
 * then answers it by clicking the named button or by pressing Escape.
 */
#include "platform/message_box_prompt.h"

#include "desk.h"
#include "support/qt_test.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

// One row: the prompt given, the buttons and icon the box must show, how it is answered, and the
// PromptAnswer expected.
struct BoxCase {
    std::string name;
    Prompt prompt;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::Icon expectedIcon;
    QMessageBox::StandardButton press; // NoButton: Escape
    PromptAnswer expected;

    friend void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }
};

class MessageBoxPromptTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxPromptTest, ShowsThePromptAndReturnsTheButtonPressed) {
    const BoxCase& c = GetParam();
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The hook runs while show() is still waiting on the box, so every capture is filled in before
    // show returns and the checks below read them.
    whenMessageBoxShows([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        buttons = box.standardButtons();
        icon = box.icon();
        // Escape returns the box's escape answer. With Ok alone that is Ok ("escape_on_ok_only");
        // with OkCancel it is Cancel ("escape_cancels").
        if (c.press == QMessageBox::NoButton) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            box.button(c.press)->click();
        }
    });

    MessageBoxPrompt prompt;
    const PromptAnswer answer = prompt.show(c.prompt);

    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(text, c.prompt.text);
    EXPECT_EQ(title, c.prompt.title);
    EXPECT_EQ(buttons, c.expectedButtons);
    EXPECT_EQ(icon, c.expectedIcon);
}

using MB = QMessageBox;

// Each case is named by its name field in the test output.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxPromptTest,
    ::testing::Values(
        BoxCase{"warning_ok",
                {"当前工作频率超出范围 ！", "操作提示", PromptIcon::Warning, PromptButtons::Ok},
                MB::Ok,
                MB::Warning,
                MB::Ok,
                PromptAnswer::Ok},
        BoxCase{"escape_on_ok_only",
                {"此时系统信息不可用", "", PromptIcon::None, PromptButtons::Ok},
                MB::Ok,
                MB::NoIcon,
                MB::NoButton,
                PromptAnswer::Ok},
        BoxCase{"question_no",
                {"Clear?", "Operate Prompt", PromptIcon::Question, PromptButtons::YesNo},
                MB::Yes | MB::No,
                MB::Question,
                MB::No,
                PromptAnswer::No},
        BoxCase{"escape_cancels",
                {"Save?", "Operate Prompt", PromptIcon::Information, PromptButtons::OkCancel},
                MB::Ok | MB::Cancel,
                MB::Information,
                MB::NoButton,
                PromptAnswer::Cancel},
        BoxCase{"retry",
                {"fault", "t", PromptIcon::Critical, PromptButtons::AbortRetryIgnore},
                MB::Abort | MB::Retry | MB::Ignore,
                MB::Critical,
                MB::Retry,
                PromptAnswer::Retry}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zepha::test
