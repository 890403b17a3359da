#pragma once

#include "platform/message_box_prompt.h"
#include "platform/prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace zepha::test {

// For tests on a real window system: shows every prompt as the program does, keeps its text,
// and presses OK once the box is the active window.
class AnsweredBoxes : public PromptService {
public:
    PromptAnswer show(const Prompt& prompt) override {
        shown.push_back(prompt.text);
        if (whileShown)
            whileShown(prompt.text);
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || QApplication::activeWindow() != box)
                return;
            poll->stop();
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(10);
        return boxes_.show(prompt);
    }

    std::vector<QString> shown;
    // Runs as each box comes up, before it is answered.
    std::function<void(const QString&)> whileShown;

private:
    MessageBoxPrompt boxes_;
};

} // namespace zepha::test
