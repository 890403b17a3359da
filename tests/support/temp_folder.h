#pragma once

#include <QTemporaryDir>

#include <string>

namespace zepha::test {

// A folder of a test's own for the files it writes and reads, removed after it.
class TempFolder {
protected:
    // The path of the file of that name in the folder.
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    QTemporaryDir dir;
};

} // namespace zepha::test
