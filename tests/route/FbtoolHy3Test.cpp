/*
 * Runs the fbtool program's hy3 dump, build and check commands on small route files made in a
 * temporary folder, and judges them by exit status and printed text. Hy3Builder writes the binary
 * input, fbtool() starts the program, and slurp() reads back out.txt and err.txt, which hold what
 * the latest run printed, so they must be read before the next run. Status 0 means the input was
 * taken, 1 that it was refused.
 */
#include "support/FbtoolRun.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fb {
namespace {

std::string slurp(const std::string &path)
{
    return test::Slurp(path);
}

int fbtool(const test::TempDir &dir, const std::string &args)
{
    return test::RunFbtool(FBTOOL_PATH, dir, args);
}

TEST(FbtoolHy3, DumpBuildRoundTripAndCheck)
{
    test::TempDir dir;
    const std::string original = dir.file("12.hy3");
    // The stops cover what a trip through CSV could lose: a Shift-JIS name (駅前), a name holding a
    // comma and quotes, a value as far along the row as cell 45, and a stop with no cells.
    test::Hy3Builder()
        .stop("\x89\x77\x91\x4F", 1, {{1, 170}, {45, 2}})
        .stop("A,\"B\"", 2, {{1, 210}, {2, 170}})
        .stop("C", 3)
        .write(original);

    ASSERT_EQ(fbtool(dir, "hy3 dump '" + original + "'"), 0);
    // The dump is copied away because the next run writes its own out.txt.
    std::filesystem::copy_file(dir.file("out.txt"), dir.file("12.csv"));
    ASSERT_EQ(fbtool(dir, "hy3 build '" + dir.file("12.csv") + "' '" + dir.file("copy.hy3") + "'"),
              0)
        << slurp(dir.file("err.txt"));
    EXPECT_EQ(slurp(dir.file("copy.hy3")), slurp(original));
    // Standard output, a file or a pipe, is written into under its own name.
    for (const char *to : {"/dev/stdout", "/dev/stdout | cat"}) {
        // The second form needs the arguments to pass through a shell. A shell normally reports
        // the status of cat there, so the byte comparison below is what proves the build.
        SCOPED_TRACE(to);
        ASSERT_EQ(fbtool(dir, "hy3 build '" + dir.file("12.csv") + "' " + to), 0)
            << slurp(dir.file("err.txt"));
        EXPECT_EQ(slurp(dir.file("out.txt")), slurp(original));
    }

    // A section must be below the count: of three stops, 2 is the last one taken, and 3 is refused
    // further down.
    ASSERT_EQ(fbtool(dir, "hy3 check '" + original + "' --section 2"), 0);
    const std::string listing = slurp(dir.file("out.txt"));
    EXPECT_EQ(listing.substr(0, listing.find('\n')), "count\t3");
    EXPECT_NE(listing.find("\n1\t1\t駅前\t170\t0\t"), std::string::npos) << listing;

    EXPECT_EQ(fbtool(dir, "hy3 check '" + original + "' --section 3"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("指定した区間はデータの数よりも多いです..."),
              std::string::npos);
    EXPECT_EQ(fbtool(dir, "hy3 check '" + dir.file("none.hy3") + "'"), 1);
    EXPECT_EQ(slurp(dir.file("err.txt")),
              "指定した系統のデータがありません... (" + dir.file("none.hy3") + " not found)\n");
    EXPECT_EQ(fbtool(dir, "hy3 dump '" + dir.file("none.hy3") + "'"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find(dir.file("none.hy3")), std::string::npos);
}

TEST(FbtoolHy3, BadInputLeavesNoOutputFile)
{
    test::TempDir dir;
    const std::string out = dir.file("out.hy3");
    struct Case
    {
        std::string csv;
        std::string message;
    };
    const Case cases[] = {
        {"A,1\nB,2,99999\n", "bad.csv:2: cell 1"},
        {"A,1\n\n\xF0\x9F\x98\x80,2\n", "bad.csv:3: the name"},
        {"A,1\n\"B,2\n", "bad.csv:2: a quoted field"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.csv);
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before fbtool reads it.
        std::ofstream(dir.file("bad.csv"), std::ios::binary) << c.csv;
        EXPECT_EQ(fbtool(dir, "hy3 build '" + dir.file("bad.csv") + "' '" + out + "'"), 1);
        EXPECT_NE(slurp(dir.file("err.txt")).find(c.message), std::string::npos)
            << slurp(dir.file("err.txt"));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(fbtool(dir, "hy3 build '" + dir.file("missing.csv") + "' '" + out + "'"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("missing.csv"), std::string::npos);

    std::ofstream(dir.file("good.csv"), std::ios::binary) << "A,1\n";
    const std::string nowhere = dir.file("gone/out.hy3");
    EXPECT_EQ(fbtool(dir, "hy3 build '" + dir.file("good.csv") + "' '" + nowhere + "'"), 1);
    // Searching backwards from position 0 makes this a prefix test; the reason after the colon is
    // left open.
    EXPECT_EQ(slurp(dir.file("err.txt")).rfind("cannot write " + nowhere + ": ", 0), 0u)
        << slurp(dir.file("err.txt"));

    // Nothing is left beside the output either.
    size_t files = 0;
    // The extension test keeps out.txt from being counted, since it also begins with "out".
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.path().filename().string().rfind("out", 0) == 0
            && entry.path().extension() == ".hy3";
    EXPECT_EQ(files, 0u);
}

TEST(FbtoolHy3, CheckRefusesWhatTheSimulatorRefuses)
{
    test::TempDir dir;
    // Two records under a count of 3 fail at the third, and 302 records are one more than the 301
    // rows the route table holds. A count of 0 is listed without complaint as long as no section
    // is asked for.
    const std::pair<test::Hy3Builder, std::string> cases[] = {
        {test::Hy3Builder().numberedStops(2).count(3), "レコード 3 / 3"},
        {test::Hy3Builder().numberedStops(302), "インデックスが有効範囲にありません。"},
        {test::Hy3Builder().count(0), "count\t0"},
    };
    for (const auto &[file, part] : cases) {
        SCOPED_TRACE(part);
        file.write(dir.file("x.hy3"));
        const int status = fbtool(dir, "hy3 check '" + dir.file("x.hy3") + "'");
        // The expected status follows from the text: only the case expecting a count line
        // succeeds.
        EXPECT_EQ(status, part.rfind("count", 0) == 0 ? 0 : 1);
        const std::string all = slurp(dir.file("out.txt")) + slurp(dir.file("err.txt"));
        EXPECT_NE(all.find(part), std::string::npos) << all;
    }
    test::Hy3Builder().count(0).write(dir.file("x.hy3"));
    EXPECT_EQ(fbtool(dir, "hy3 check '" + dir.file("x.hy3") + "' --section 1"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("データの数が0"), std::string::npos);
}

TEST(FbtoolHy3, BuildTellsACsvThatIsNotUtf8AndReadsCp932OnRequest)
{
    test::TempDir dir;
    // As a Japanese spreadsheet saves it: Shift-JIS, CR LF.
    std::ofstream(dir.file("sjis.csv"), std::ios::binary)
        << "A,1,170\r\n\x89\x77\x91\x4F,2,210\r\n";
    const std::string out = dir.file("out.hy3");
    EXPECT_EQ(fbtool(dir, "hy3 build '" + dir.file("sjis.csv") + "' '" + out + "'"), 1);
    const std::string error = slurp(dir.file("err.txt"));
    EXPECT_NE(error.find("sjis.csv:2: the file is not UTF-8 text"), std::string::npos) << error;
    EXPECT_NE(error.find("--encoding cp932"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out));

    ASSERT_EQ(
        fbtool(dir, "hy3 build '" + dir.file("sjis.csv") + "' '" + out + "' --encoding cp932"), 0)
        << slurp(dir.file("err.txt"));
    ASSERT_EQ(fbtool(dir, "hy3 check '" + out + "'"), 0);
    EXPECT_NE(slurp(dir.file("out.txt")).find("\n2\t2\t駅前\t210\t"), std::string::npos);

    // 0x81 opens a two-byte Shift-JIS character, and the comma after it cannot be its second byte.
    std::ofstream(dir.file("bad.csv"), std::ios::binary) << "A,1\n\x81,2\n";
    EXPECT_EQ(
        fbtool(dir, "hy3 build '" + dir.file("bad.csv") + "' '" + out + "2' --encoding cp932"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("bad.csv:2: the file is not Shift-JIS"),
              std::string::npos);
}

} // namespace
} // namespace fb
