#include "link/file_request.h"

#include <gtest/gtest.h>

namespace zepha {
namespace {

constexpr FileRequest All[] = {FileRequest::Open, FileRequest::Save, FileRequest::AdjOpen,
                               FileRequest::AdjSave};

TEST(FileRequests, OnlyTheWindowThatOpenedTheDialogTakesTheRequest) {
    for (FileRequest r : All) {
        SCOPED_TRACE(static_cast<int>(r));
        ProgramState s;
        raiseFileRequest(s, r, "/d/a.dat", "frm_option");
        EXPECT_EQ(requestFlag(s, r), True_Flag);
        EXPECT_EQ(s.File_Name, "/d/a.dat");

        EXPECT_FALSE(takeFileRequest(s, r, "frm_2tone"));
        EXPECT_FALSE(takeFileRequest(s, r, ""));
        for (FileRequest other : All)
            if (other != r) {
                EXPECT_FALSE(takeFileRequest(s, other, "frm_option"));
            }
        EXPECT_EQ(requestFlag(s, r), True_Flag) << "still waiting for its window";

        EXPECT_TRUE(takeFileRequest(s, r, "frm_option"));
        EXPECT_EQ(requestFlag(s, r), False_Flag);
        EXPECT_FALSE(takeFileRequest(s, r, "frm_option")) << "served once";
        EXPECT_EQ(s.File_Name, "/d/a.dat");
    }
}

TEST(FileRequests, ANewPathWithdrawsTheRequestsStillPending) {
    ProgramState s;
    raiseFileRequest(s, FileRequest::Open, "/d/options.dat", "frm_option");
    raiseFileRequest(s, FileRequest::Save, "/d/tones.dat", "frm_2tone");
    // The option load would otherwise read the file chosen for the two-tone save.
    EXPECT_EQ(s.File_Open_Req, False_Flag);
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Open, "frm_option"));
    EXPECT_TRUE(takeFileRequest(s, FileRequest::Save, "frm_2tone"));

    raiseFileRequest(s, FileRequest::AdjOpen, "/d/cal.adj", "frm_Adj_Txp");
    setFileName(s, "/d/image.dat");
    EXPECT_EQ(s.Adj_Open_Req, False_Flag);
    EXPECT_FALSE(takeFileRequest(s, FileRequest::AdjOpen, "frm_Adj_Txp"));
    EXPECT_EQ(s.File_Name, "/d/image.dat");

    // The same choice made twice leaves one request, for the second path.
    raiseFileRequest(s, FileRequest::Save, "/d/one.dat", "frm_option");
    raiseFileRequest(s, FileRequest::Save, "/d/two.dat", "frm_option");
    EXPECT_TRUE(takeFileRequest(s, FileRequest::Save, "frm_option"));
    EXPECT_EQ(s.File_Name, "/d/two.dat");
    EXPECT_FALSE(takeFileRequest(s, FileRequest::Save, "frm_option"));
}

} // namespace
} // namespace zepha
