#pragma once

#include "shell/program_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace zepha {

// The hand-off from a file dialog to the editor that opened it.
//
// A dialog that accepts a name stores the path in File_Name, raises one of the four request
// flags and records in File_Req_Owner the name of the window that opened it (the opener the
// editor passed to showFileDialog). Only that window serves the request, so an option file chosen
// for the options editor is never loaded by a signalling editor that polls the same flag.
//
// There is one File_Name, so there is at most one pending request: whatever stores a new path
// (any dialog's accepted OK, the channel-file dialogs included) withdraws the requests still
// pending, since their path is gone.
//
// An editor opens its dialog and polls with its Timer4, and leaves a request raised while its
// own transfer runs, so that it is served once the transfer is over:
//
//     showFileDialog(host(), forms::Form_open_menu, objectName());
//     ...
//     void Timer4_Timer() {
//         if (busy())
//             return;
//         serveFileRequests(state, objectName().toStdString(), FileRequest::Open,
//                           FileRequest::Save, [this] { Load_From_File(); },
//                           [this] { Save_To_File(); });
//     }
enum class FileRequest {
    Open,    // File_Open_Req: option and signalling files
    Save,    // File_Save_Req
    AdjOpen, // Adj_Open_Req: calibration file
    AdjSave, // Adj_Save_Req
};

Int16& requestFlag(ProgramState& s, FileRequest request);

// A new File_Name: the pending requests are withdrawn.
void setFileName(ProgramState& s, std::string path);

// File_Name := path and the request raised for owner.
void raiseFileRequest(ProgramState& s, FileRequest request, std::string path, std::string owner);

// True, with the request cleared, when it is raised and owner raised it; the caller then serves it
// with File_Name. Anyone else finds nothing to take.
bool takeFileRequest(ProgramState& s, FileRequest request, std::string_view owner);

// Takes owner's request of open, then of save, and serves each taken one with load or store.
void serveFileRequests(ProgramState& s, std::string_view owner, FileRequest open, FileRequest save,
                       const std::function<void()>& load, const std::function<void()>& store);

} // namespace zepha
