#pragma once

#include "platform/message_box_prompt.h"
#include "platform/prompt.h"
#include "support/qt_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace zepha::test {

// For tests on a real window system: shows every prompt as the program does, keeps its text,
// and presses OK once the box holds the keyboard (holdsKeyboard), as a user answers it.
class AnsweredBoxes : public PromptService {
public:
    // How OK is pressed: by the button's own click(), or as the user does it, by a click of the
    // mouse on it or the Enter key in the box, so that everything a user's answer runs inside
    // the box's event loop runs.
    enum class Press { Click, Mouse, Enter };

    explicit AnsweredBoxes(Press press = Press::Click) : press_(press) {}

    PromptAnswer show(const Prompt& prompt) override {
        shown.push_back(prompt.text);
        if (whileShown)
            whileShown(prompt.text);
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, press = press_] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !holdsKeyboard(*box))
                return;
            poll->stop();
            poll->deleteLater();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            switch (press) {
            case Press::Click:
                ok->click();
                break;
            case Press::Mouse:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Press::Enter:
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                break;
            }
        });
        poll->start(10);
        return boxes_.show(prompt);
    }

    std::vector<QString> shown;
    // Runs as each box comes up, before it is answered.
    std::function<void(const QString&)> whileShown;

private:
    Press press_;
    MessageBoxPrompt boxes_;
};

} // namespace zepha::test
