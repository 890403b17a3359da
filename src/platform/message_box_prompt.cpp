#include "platform/message_box_prompt.h"

#include "platform/window_activation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace zepha {

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(PromptButtons buttons) {
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

PromptAnswer answerOf(int button, PromptButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    case QMessageBox::Abort:
        return PromptAnswer::Abort;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Ignore:
        return PromptAnswer::Ignore;
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    default:
        return firstAnswer(buttons);
    }
}

// QMessageBox wraps a text wider than a narrow limit, which can leave the last word or mark of a
// line alone on the next (" ！"). A line of up to Whole_Line_Width pixels stays whole: the text is
// at least as wide as its widest line up to that width, and longer lines wrap there, so that the
// box stays over a main window of 1024 pixels.
void keepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    constexpr int Whole_Line_Width = 640;
    label->setMinimumWidth(std::min(widest + 2, Whole_Line_Width));
}

} // namespace

PromptAnswer MessageBoxPrompt::show(const Prompt& prompt) {
    QPointer<QWidget> covered = QApplication::activeWindow();
    QMessageBox box(boxIcon(prompt.icon), prompt.title, prompt.text, boxButtons(prompt.buttons),
                    covered);
    keepLinesWhole(box);
    const int pressed = box.exec();
    // The caller may move the focus or show the next box right after this one: both need its
    // window active again, or the window would put its own idea of the focus back later, or the
    // next box would cover no window.
    QPointer<QWidget> next = ActivationAfterPrompt::window();
    if (!next || !next->isVisible())
        next = covered;
    if (next && next->isVisible())
        activateAndWait(next);
    return answerOf(pressed, prompt.buttons);
}

} // namespace zepha
