#pragma once

#include "link/file_request.h"

#include <QWidget>

#include <string>

namespace zepha::test {

// Raises a file request for the window, as its file dialog does when the user confirms a name.
inline void raiseFor(ProgramState& s, FileRequest request, const std::string& path,
                     const QWidget* window) {
    raiseFileRequest(s, request, path, {window->objectName().toStdString(), window});
}

// Raises a file request for a window of that name that is not one the test holds: another
// window's dialog, or a window closed since.
inline void raiseForAnother(ProgramState& s, FileRequest request, const std::string& path,
                            const char* name) {
    static const int another = 0;
    raiseFileRequest(s, request, path, {name, &another});
}

} // namespace zepha::test
