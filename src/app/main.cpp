#include "app/mdi_main.h"
#include "app/named_openers.h"
#include "platform/message_box_prompt.h"
#include "shell/program_state.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    // Read before QApplication connects to the window system: --help and a wrong argument are
    // answered where there is no display too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const zepha::CommandLine line = zepha::parseCommandLine(arguments);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "zepha: %s\n", line.error.toLocal8Bit().constData());
        return 2;
    }
    if (line.help) {
        std::fputs(zepha::commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepha"));

    auto state = std::make_unique<zepha::ProgramState>();
    zepha::MessageBoxPrompt prompt;
    zepha::MDImain main(*state, prompt);
    main.startUp();
    zepha::applyCommandLine(main, line);
    // The sign that the main window is up, for a script that waits for it (run.sh): the file
    // named by ZEPHA_READY_FILE, written once the event loop has shown the windows.
    const QString ready = qEnvironmentVariable("ZEPHA_READY_FILE");
    if (!ready.isEmpty())
        QTimer::singleShot(0, &main, [ready] {
            QFile sign(ready);
            if (sign.open(QIODevice::WriteOnly))
                sign.write("shown\n");
        });
    return QApplication::exec();
}
