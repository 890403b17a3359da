#include "link/file_request.h"

namespace zepha {

Int16& requestFlag(ProgramState& s, FileRequest request) {
    switch (request) {
    case FileRequest::Open:
        return s.File_Open_Req;
    case FileRequest::Save:
        return s.File_Save_Req;
    case FileRequest::AdjOpen:
        return s.Adj_Open_Req;
    case FileRequest::AdjSave:
        break;
    }
    return s.Adj_Save_Req;
}

void setFileName(ProgramState& s, std::string path) {
    s.File_Name = std::move(path);
    for (FileRequest r :
         {FileRequest::Open, FileRequest::Save, FileRequest::AdjOpen, FileRequest::AdjSave})
        requestFlag(s, r) = False_Flag;
    s.File_Req_Owner.clear();
}

void raiseFileRequest(ProgramState& s, FileRequest request, std::string path, std::string owner) {
    setFileName(s, std::move(path));
    requestFlag(s, request) = True_Flag;
    s.File_Req_Owner = std::move(owner);
}

bool takeFileRequest(ProgramState& s, FileRequest request, std::string_view owner) {
    Int16& flag = requestFlag(s, request);
    if (flag == False_Flag || s.File_Req_Owner != owner)
        return false;
    flag = False_Flag;
    return true;
}

void serveFileRequests(ProgramState& s, std::string_view owner, FileRequest open, FileRequest save,
                       const std::function<void()>& load, const std::function<void()>& store) {
    if (takeFileRequest(s, open, owner))
        load();
    if (takeFileRequest(s, save, owner))
        store();
}

} // namespace zepha
