// fbtool video as the user runs it: what it refuses, in which words, with which exit status.
#include "TripFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fb::test {
namespace {

// Runs the built fbtool through the shell and checks its exit status, its error text and what it
// leaves on disk. Both tests write route 7 into a temporary directory, walk a table of cases, send
// the command's two output streams to files there and read them back with Slurp. In the tables,
// status 2 goes with an option that is missing or malformed, and 1 with data or a file that cannot
// be used.
TEST(FbtoolVideo, RefusalsNameTheirCauseAndLeaveNoFile)
{
    TempDir data;
    WriteRoute(data);
    // Kept apart from data, which also receives out.txt and err.txt, so that it can be required to
    // stay empty.
    TempDir out;
    const std::string routeArgs = "--data '" + data.path().string() + "' --route 7 --section 1";
    struct Case
    {
        std::string args;
        int status;
        std::string error;
    };
    // WriteRoute gives only route 7 with three stops, so route 8 has no data and section 4 is one
    // too many.
    const Case cases[] = {
        {routeArgs + " --out '" + out.file("trip.avi") + "'", 2, "--out must end in .mp4 or .webm"},
        {"--route 7 --section 1 --out '" + out.file("trip.mp4") + "'", 2, "give --data DIR"},
        {routeArgs + " --scale 5 --out '" + out.file("trip.mp4") + "'", 2,
         "--scale must be a whole number from 1 to 4"},
        {routeArgs + " --chroma 422 --out '" + out.file("trip.mp4") + "'", 2,
         "--chroma must be 420 or 444"},
        {routeArgs + " --date 2024-02-30 --out '" + out.file("trip.mp4") + "'", 2,
         "--date 2024-02-30 is not a date"},
        {routeArgs + " --start-time 24:00 --out '" + out.file("trip.mp4") + "'", 2,
         "--start-time must be a time from 00:00 to 23:59"},
        {"--data '" + data.path().string() + "' --route 8 --section 1 --out '"
             + out.file("trip.mp4") + "'",
         1, "指定した系統のデータがありません"},
        {"--data '" + data.path().string() + "' --route 7 --section 4 --out '"
             + out.file("trip.mp4") + "'",
         1, "指定した区間はデータの数よりも多いです"},
        {routeArgs + " --settings '" + out.file("none.in4") + "' --out '" + out.file("trip.mp4")
             + "'",
         1, "cannot read " + out.file("none.in4")},
        {routeArgs + " --out '" + out.file("missing/trip.mp4") + "'", 1,
         "cannot write " + out.file("missing/trip.mp4")},
        {routeArgs + " --engine festival --out '" + out.file("trip.mp4") + "'", 2,
         "--engine must be openjtalk or espeak"},
        {routeArgs + " --voice '" + data.file("none.htsvoice") + "' --out '" + out.file("trip.mp4")
             + "'",
         1, data.file("none.htsvoice") + ": the voice cannot be read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        // The shell's > empties both capture files on each run, so no case reads the text of the
        // one before.
        const std::string command = std::string("'") + FBTOOL_PATH + "' video " + c.args + " >'"
            + data.file("out.txt") + "' 2>'" + data.file("err.txt") + "'";
        const int status = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit, hence an assertion that ends the
        // test.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string error = Slurp(data.file("err.txt"));
        EXPECT_EQ(error.rfind("fbtool video: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The first newline must be the last character. Empty text would pass here, since npos
        // equals size() - 1 when the size is 0; the prefix check above catches that.
        EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line of error only: " << error;
        EXPECT_EQ(Slurp(data.file("out.txt")), "");
        EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    }
}

// A device is written into, never replaced; an MP4, which is finished by seeking back, is refused
// there before any work.
TEST(FbtoolVideo, IntoADeviceAWebmIsWrittenAndAnMp4Refused)
{
    TempDir data;
    WriteRoute(data);
    struct Case
    {
        std::string out;
        const char *device;
        int status;
        std::string error;
    };
    // /dev/full opens but fails every write, so that case reaches the error while writing.
    const Case cases[] = {
        {data.file("null.mp4"), "/dev/null", 1,
         "cannot write " + data.file("null.mp4") + ": not a regular file"},
        {data.file("full.webm"), "/dev/full", 1,
         "cannot write " + data.file("full.webm") + ": No space left on device"},
        {data.file("null.webm"), "/dev/null", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        // The link's name supplies the ending that selects the format, while its target is the
        // device.
        std::filesystem::create_symlink(c.device, c.out);
        const std::string command = std::string("'") + FBTOOL_PATH + "' video --data '"
            + data.path().string() + "' --route 7 --section 1 --out '" + c.out + "' >'"
            + data.file("out.txt") + "' 2>'" + data.file("err.txt") + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        const std::string error = Slurp(data.file("err.txt"));
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_EQ(error.rfind("fbtool video: " + c.error, 0), 0u) << error;
        // status() follows the link, so a regular file put in its place, or a link removed, would
        // fail here.
        EXPECT_EQ(std::filesystem::status(c.out).type(), std::filesystem::file_type::character);
    }
}

} // namespace
} // namespace fb::test
