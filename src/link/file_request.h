#pragma once

#include "shell/program_state.h"

#include <functional>
#include <string>

namespace zepha {

// The hand-off from a file dialog to the editor that opened it.
//
// A dialog that accepts a name stores the path in File_Name and raises a request for the window
// that opened it: the request keeps its own path and names that window, and only that window
// serves it, so an option file chosen for the options editor is never loaded by a signalling
// editor that polls the same flag, and a window opened again under the same name never serves
// what was chosen for the one before. Requests for different windows, or of different kinds,
// wait side by side: a path chosen later, in any dialog, takes nothing from them. Choosing again
// in the same kind of dialog for the same window replaces the earlier choice. The four flags say
// whether a request of their kind waits.
//
// An editor opens its dialog and polls with its Timer4, and leaves a request raised while its
// own transfer runs, so that it is served once the transfer is over:
//
//     showFileDialog(host(), forms::Form_open_menu, objectName());
//     ...
//     void Timer4_Timer() {
//         if (busy())
//             return;
//         serveFileRequests(state, {objectName().toStdString(), this}, FileRequest::Open,
//                           FileRequest::Save, [this] { Load_From_File(); },
//                           [this] { Save_To_File(); });
//     }
//
// When a window goes, the requests raised for it are withdrawn (the file dialogs see to that).

Int16& requestFlag(ProgramState& s, FileRequest request);

// File_Name := path, and the request raised for owner, in place of any earlier request of the
// same kind for the same owner.
void raiseFileRequest(ProgramState& s, FileRequest request, std::string path,
                      FileRequestOwner owner);

// True when a request of that kind waits for owner: it is taken (cleared) and File_Name holds its
// path, for the caller to serve. Anyone else finds nothing to take.
bool takeFileRequest(ProgramState& s, FileRequest request, const FileRequestOwner& owner);

// Whether a request of that kind waits for owner (nothing is taken).
bool fileRequestWaits(const ProgramState& s, FileRequest request, const FileRequestOwner& owner);

// Takes owner's request of open, then of save, and serves each taken one with load or store.
void serveFileRequests(ProgramState& s, const FileRequestOwner& owner, FileRequest open,
                       FileRequest save, const std::function<void()>& load,
                       const std::function<void()>& store);

// The window is gone: the requests raised for it go too.
void withdrawFileRequests(ProgramState& s, const void* window);

// The window is closing: a file chosen to be opened in it goes, and the answer is whether a file
// chosen to be saved from it still waits (for the window to serve before it goes).
bool onlySavesWaitFor(ProgramState& s, const void* window);

} // namespace zepha
