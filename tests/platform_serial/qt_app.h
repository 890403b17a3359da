#pragma once

#include <QCoreApplication>

namespace zepha::testing {

// Serial ports and timers need an application object and its event loop; one per process.
inline void ensureQtApp() {
    static int argc = 1;
    static char name[] = "serial_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace zepha::testing
