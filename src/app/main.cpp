#include "platform/message_box_prompt.h"
#include "shell/mdi_main.h"
#include "shell/program_state.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));

    auto state = std::make_unique<zepha::ProgramState>();
    zepha::MessageBoxPrompt prompt;
    zepha::MDImain main(*state, prompt);
    main.startUp();
    return QApplication::exec();
}
