#pragma once

#include "app/mdi_main.h"
#include "platform/form_host.h"
#include "support/prompt_recorder.h"
#include "support/qt_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

namespace zepha::test {

// A started main window on a 1024 x 768 screen, with prompts recorded.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_unique<ProgramState>();
        main = std::make_unique<MDImain>(*state, prompts);
        main->startUp(QSize(1024, 768));
    }
    void TearDown() override {
        main.reset();
        deleteClosedWindows();
    }

    QAction* action(const char* name) const { return main->findChild<QAction*>(name); }
    QString panel(int p) const { return main->panelText(p); }
    // The texts of the prompts shown so far, in order.
    std::vector<QString> promptTexts() const {
        std::vector<QString> texts;
        for (const Prompt& p : prompts.shown())
            texts.push_back(p.text);
        return texts;
    }

    PromptRecorder prompts;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<MDImain> main;
};

} // namespace zepha::test
