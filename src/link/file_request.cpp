/*
 * Keeps the file requests that wait in ProgramState.File_Requests and mirrors them into four
 * flags. raiseFileRequest replaces the owner's earlier request of that kind and appends the new
 * one. takeFileRequest, which serveFileRequests calls, removes one match and copies its path to
 * File_Name. withdrawFileRequests and onlySavesWaitFor drop requests by window. Each change to the
 * list ends with showWaiting, so the flags follow it.
 */
#include "link/file_request.h"

#include <algorithm>

namespace zepha {

namespace {

constexpr FileRequest All_Requests[] = {FileRequest::Open, FileRequest::Save, FileRequest::AdjOpen,
                                        FileRequest::AdjSave};

// A request is for the window it names, and for that window only.
bool isFor(const FileRequestOwner& wanted, const FileRequestOwner& asking) {
    // A null window never matches, so a request raised with no window is never taken nor seen
    // waiting; only a later raise under the same name replaces it.
    return wanted.window != nullptr && wanted.name == asking.name && wanted.window == asking.window;
}

void showWaiting(ProgramState& s) {
    // A flag is True_Flag while any window has a request of its kind waiting, so it never says
    // whose request it is.
    for (FileRequest r : All_Requests)
        requestFlag(s, r) = std::any_of(s.File_Requests.begin(), s.File_Requests.end(),
                                        [r](const PendingFileRequest& p) { return p.request == r; })
                                ? True_Flag
                                : False_Flag;
}

} // namespace

Int16& requestFlag(ProgramState& s, FileRequest request) {
    switch (request) {
    case FileRequest::Open:
        return s.File_Open_Req;
    case FileRequest::Save:
        return s.File_Save_Req;
    case FileRequest::AdjOpen:
        return s.Adj_Open_Req;
    case FileRequest::AdjSave:
        // AdjSave breaks to the return below, which also answers any value outside the four cases.
        break;
    }
    return s.Adj_Save_Req;
}

void raiseFileRequest(ProgramState& s, FileRequest request, std::string path,
                      FileRequestOwner owner) {
    std::erase_if(s.File_Requests, [&](const PendingFileRequest& p) {
        return p.request == request && p.owner.name == owner.name && p.owner.window == owner.window;
    });
    // File_Name is set now, but a later raise may overwrite it, so takeFileRequest sets it again
    // from the request it serves.
    s.File_Name = path;
    s.File_Requests.push_back({request, std::move(path), std::move(owner)});
    showWaiting(s);
}

bool fileRequestWaits(const ProgramState& s, FileRequest request, const FileRequestOwner& owner) {
    return std::any_of(
        s.File_Requests.begin(), s.File_Requests.end(),
        [&](const PendingFileRequest& p) { return p.request == request && isFor(p.owner, owner); });
}

bool takeFileRequest(ProgramState& s, FileRequest request, const FileRequestOwner& owner) {
    const auto it = std::find_if(
        s.File_Requests.begin(), s.File_Requests.end(),
        [&](const PendingFileRequest& p) { return p.request == request && isFor(p.owner, owner); });
    if (it == s.File_Requests.end())
        return false;
    s.File_Name = it->path;
    s.File_Requests.erase(it);
    showWaiting(s);
    return true;
}

void serveFileRequests(ProgramState& s, const FileRequestOwner& owner, FileRequest open,
                       FileRequest save, const std::function<void()>& load,
                       const std::function<void()>& store) {
    // Open is served before save, so with both waiting the store runs after the load.
    if (takeFileRequest(s, open, owner))
        load();
    if (takeFileRequest(s, save, owner))
        store();
}

void withdrawFileRequests(ProgramState& s, const void* window) {
    // A null pointer would otherwise erase every request raised with no window.
    if (window == nullptr)
        return;
    std::erase_if(s.File_Requests,
                  [window](const PendingFileRequest& p) { return p.owner.window == window; });
    showWaiting(s);
}

bool onlySavesWaitFor(ProgramState& s, const void* window) {
    if (window == nullptr)
        return false;
    std::erase_if(s.File_Requests, [window](const PendingFileRequest& p) {
        return p.owner.window == window &&
               (p.request == FileRequest::Open || p.request == FileRequest::AdjOpen);
    });
    showWaiting(s);
    // After the erase only Save or AdjSave requests can remain for this window.
    return std::any_of(s.File_Requests.begin(), s.File_Requests.end(),
                       [window](const PendingFileRequest& p) { return p.owner.window == window; });
}

} // namespace zepha
