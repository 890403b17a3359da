#pragma once

#include <string>
#include <utility>

namespace zepha {

// The four requests a file dialog can raise (see link/file_request.h).
enum class FileRequest {
    Open,    // File_Open_Req: option and signalling files
    Save,    // File_Save_Req
    AdjOpen, // Adj_Open_Req: calibration file
    AdjSave, // Adj_Save_Req
};

// The window a request is for: its name and the window itself, since a window opened again under
// the same name is another window.
struct FileRequestOwner {
    FileRequestOwner(std::string windowName, const void* windowItself)
        : name(std::move(windowName)), window(windowItself) {}

    std::string name;
    const void* window = nullptr; // only compared, never used
};

// A file chosen in a dialog and not yet served.
struct PendingFileRequest {
    FileRequest request;
    std::string path;
    FileRequestOwner owner;
};

} // namespace zepha
