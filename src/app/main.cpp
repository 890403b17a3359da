#include "platform/message_box_prompt.h"
#include "platform/qt_serial_line.h"
#include "platform/qt_timer_source.h"
#include "shell/mdi_main.h"
#include "shell/program_state.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));

    auto state = std::make_unique<zepha::ProgramState>();
    zepha::MessageBoxPrompt prompt;
    zepha::platform::QtTimerSource timers;
    zepha::MDImain main(*state, prompt);
    main.setLinkServices(
        {[] { return std::make_unique<zepha::platform::QtSerialLine>(); }, &timers});
    main.startUp();
    return QApplication::exec();
}
