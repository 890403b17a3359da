/*
 * Tests how a file request passes between a dialog and the window that opened it. raiseFileRequest
 * stores a request with its path, sets that kind's flag and sets File_Name. takeFileRequest and
 * serveFileRequests give a request back only to the same window name and address, and they restore
 * File_Name to the stored path. withdrawFileRequests drops the requests of a window that closes.
 * Each test starts from a fresh ProgramState and raises before it takes.
 */
#include "link/file_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha {
namespace {

// Lists every request kind, so each rule below is checked for all four.
constexpr FileRequest All[] = {FileRequest::Open, FileRequest::Save, FileRequest::AdjOpen,
                               FileRequest::AdjSave};

// Stand-ins for two windows: a window and the one opened after it under the same name. Only
// their addresses count.
const int First = 1;
const int Second = 2;

TEST(FileRequests, OnlyTheWindowThatOpenedTheDialogTakesTheRequest) {
    for (FileRequest r : All) {
        SCOPED_TRACE(static_cast<int>(r));
        ProgramState s;
        raiseFileRequest(s, r, "/d/a.dat", {"frm_option", &First});
        EXPECT_EQ(requestFlag(s, r), True_Flag);
        EXPECT_EQ(s.File_Name, "/d/a.dat");

        // Each of these takes differs from the raise on one point only: the name, the address, a
        // null address or an empty name.
        EXPECT_FALSE(takeFileRequest(s, r, {"frm_2tone", &First}));
        EXPECT_FALSE(takeFileRequest(s, r, {"frm_option", &Second})) << "opened again";
        EXPECT_FALSE(takeFileRequest(s, r, {"frm_option", nullptr})) << "not said which window";
        EXPECT_FALSE(takeFileRequest(s, r, {"", &First}));
        // A matching window that asks for a different kind gets nothing either.
        for (FileRequest other : All)
            if (other != r) {
                EXPECT_FALSE(takeFileRequest(s, other, {"frm_option", &First}));
            }
        EXPECT_EQ(requestFlag(s, r), True_Flag) << "still waiting for its window";

        // File_Name is changed first, so the next checks prove that a take writes the stored path
        // back.
        s.File_Name = "/d/elsewhere.dat";
        EXPECT_TRUE(takeFileRequest(s, r, {"frm_option", &First}));
        EXPECT_EQ(requestFlag(s, r), False_Flag);
        EXPECT_EQ(s.File_Name, "/d/a.dat") << "served with its own path";
        EXPECT_FALSE(takeFileRequest(s, r, {"frm_option", &First})) << "served once";
    }

    // A request that names no window is for none.
    ProgramState s;
    // A null address matches nothing, not even another null, so no window can take this request.
    raiseFileRequest(s, FileRequest::Save, "/d/a.dat", {"frm_2tone", nullptr});
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Save, {"frm_2tone", nullptr}));
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Save, {"frm_2tone", &Second}));
}

TEST(FileRequests, ALaterChoiceTakesNothingFromTheRequestsWaiting) {
    ProgramState s;
    raiseFileRequest(s, FileRequest::Open, "/d/options.dat", {"frm_option", &First});
    raiseFileRequest(s, FileRequest::Save, "/d/tones.dat", {"frm_2tone", &First});
    raiseFileRequest(s, FileRequest::AdjSave, "/d/cal.adj", {"frm_Adj_Txp", &First});
    s.File_Name = "/d/image.dat"; // the channel file dialogs do their own work
    // Raising sets File_Name, so the latest raise decides its value.
    raiseFileRequest(s, FileRequest::AdjOpen, "/d/old.adj", {"frm_Adj_Txp", &First});
    EXPECT_EQ(s.File_Name, "/d/old.adj");
    for (FileRequest r : All)
        EXPECT_EQ(requestFlag(s, r), True_Flag) << static_cast<int>(r);

    std::vector<std::string> served;
    auto note = [&] { served.push_back(s.File_Name); };
    // The calibration window holds both adj kinds, and open is served before save, each callback
    // seeing File_Name set to its own path.
    serveFileRequests(s, {"frm_Adj_Txp", &First}, FileRequest::AdjOpen, FileRequest::AdjSave, note,
                      note);
    // frm_2tone holds only a Save and frm_option only an Open, so each of these calls serves one
    // request.
    serveFileRequests(s, {"frm_2tone", &First}, FileRequest::Open, FileRequest::Save, note, note);
    serveFileRequests(s, {"frm_option", &First}, FileRequest::Open, FileRequest::Save, note, note);
    EXPECT_EQ(served, (std::vector<std::string>{"/d/old.adj", "/d/cal.adj", "/d/tones.dat",
                                                "/d/options.dat"}));
    EXPECT_TRUE(s.File_Requests.empty());
    for (FileRequest r : All)
        EXPECT_EQ(requestFlag(s, r), False_Flag) << static_cast<int>(r);

    // The same choice made twice for one window leaves one request, for the second path.
    raiseFileRequest(s, FileRequest::Save, "/d/one.dat", {"frm_option", &First});
    raiseFileRequest(s, FileRequest::Save, "/d/two.dat", {"frm_option", &First});
    // Clearing File_Name makes the path restored by the take visible.
    s.File_Name.clear();
    EXPECT_TRUE(takeFileRequest(s, FileRequest::Save, {"frm_option", &First}));
    EXPECT_EQ(s.File_Name, "/d/two.dat");
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Save, {"frm_option", &First}));
}

TEST(FileRequests, AWindowThatGoesTakesItsRequestsAlong) {
    ProgramState s;
    raiseFileRequest(s, FileRequest::Open, "/d/a.dat", {"frm_option", &First});
    raiseFileRequest(s, FileRequest::Save, "/d/b.dat", {"frm_option", &First});
    raiseFileRequest(s, FileRequest::Save, "/d/c.dat", {"frm_2tone", &Second});
    raiseFileRequest(s, FileRequest::AdjSave, "/d/d.adj", {"frm_Adj_Txp", &Second});

    // Withdrawing by address drops both of First's requests.
    withdrawFileRequests(s, &First);
    EXPECT_EQ(s.File_Open_Req, False_Flag);
    // The Save flag stays up while frm_2tone's Save still waits.
    EXPECT_EQ(s.File_Save_Req, True_Flag) << "another window's request stays";
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Save, {"frm_option", &First}));
    EXPECT_TRUE(takeFileRequest(s, FileRequest::Save, {"frm_2tone", &Second}));
    // A null address withdraws nothing, so the AdjSave under Second survives.
    withdrawFileRequests(s, nullptr);
    EXPECT_EQ(s.Adj_Save_Req, True_Flag);
}

} // namespace
} // namespace zepha
