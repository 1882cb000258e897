// What fbtool says when it is given the wrong thing: the file it looked for, a folder named as
// one, a usage for a bad argument, and no folders made along a mistyped path.
#include "support/FbtoolRun.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fb {
namespace {

// Gives each test a fresh folder with a three-stop route, an empty folder and a text file of
// exactly 20 bytes, so the tests can name one of each kind.
class FbtoolMessages : public ::testing::Test
{
protected:
    FbtoolMessages()
    {
        test::Hy3Builder().numberedStops(3).write(dir.file("3.hy3"));
        std::filesystem::create_directory(dir.file("folder"));
        std::ofstream(dir.file("notes.txt")) << "not a settings file\n";
    }
    // Each run replaces out.txt and err.txt, so err() and out() tell of the latest run only.
    int run(const std::string &args) { return test::RunFbtool(FBTOOL_PATH, dir, args); }
    std::string err() const { return test::Slurp(dir.file("err.txt")); }
    std::string out() const { return test::Slurp(dir.file("out.txt")); }
    // The single quotes keep the path one shell argument. An empty name gives the temporary folder
    // itself.
    std::string quoted(const std::string &name) const { return "'" + dir.file(name) + "'"; }

    test::TempDir dir;
};

TEST_F(FbtoolMessages, WrongFilesAreNamedAndFoldersSaidToBeFolders)
{
    struct Case
    {
        std::string args;
        std::string says;
    };
    const std::string folder = dir.file("folder");
    // The render case is given only a data folder and route 12, so its message shows which file
    // name was built from them.
    const Case cases[] = {
        {"hy3 check " + quoted("12.hy3"),
         "指定した系統のデータがありません... (" + dir.file("12.hy3") + " not found)\n"},
        {"render --data " + quoted("") + " --route 12 --section 1 --out " + quoted("b.png"),
         "fbtool render: 指定した系統のデータがありません...\n" + dir.file("12.hy3") + "\n"},
        {"in4 dump " + quoted("folder"),
         "fbtool in4: " + folder + " is a folder, not a settings file\n"},
        {"tape check " + quoted("folder"), folder + ": is a folder, not an announcement file\n"},
        {"ticket check " + quoted("folder"), folder + ": is a folder, not a ticket plug-in\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run(c.args), 1);
        EXPECT_NE(err().find(c.says), std::string::npos) << err();
    }

    // Any file reads as a settings file cut short; where it ends is said.
    EXPECT_EQ(run("in4 dump " + quoted("notes.txt")), 0);
    // The 20 bytes are the whole of notes.txt, its newline included.
    EXPECT_EQ(err().rfind(dir.file("notes.txt") + " ends at byte 20, before the whole of ", 0), 0u)
        << err();
    EXPECT_EQ(err().find("モジュール"), std::string::npos) << "no internal module names";
}

// The section is read as the panel reads it: a whole number, clamped to 1..300.
TEST_F(FbtoolMessages, SectionsAreWholeNumbersClampedAsThePanelClampsThem)
{
    const std::string check = "hy3 check " + quoted("3.hy3") + " --section ";
    // The value is quoted so that the empty one still reaches fbtool as an argument. Status 2
    // marks a wrong command line, unlike the 1 of a section that is refused.
    for (const char *bad : {"abc", "1.5", "", "2x", "-"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(run(check + "'" + bad + "'"), 2);
        EXPECT_NE(err().find("--section must be a whole number"), std::string::npos) << err();
    }
    // 0 and -4 are raised to 1, while +1 and 0001 already read as 1, which is below the count of
    // 3.
    for (const char *first : {"0", "-4", "+1", "0001"}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(run(check + first), 0) << "taken as section 1";
    }
    // 3 equals the count, and the other two come down to 300, still too large. The last does not
    // fit 32 bits and must be clamped rather than called malformed.
    for (const char *past : {"3", "301", "99999999999"}) {
        SCOPED_TRACE(past);
        EXPECT_EQ(run(check + past), 1);
        EXPECT_NE(err().find("指定した区間はデータの数よりも多いです"), std::string::npos);
    }
}

TEST_F(FbtoolMessages, VersionAndUsage)
{
    EXPECT_EQ(run("--version"), 0);
    EXPECT_TRUE(std::regex_match(out(), std::regex("fbtool [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << out();
    EXPECT_EQ(run("sound"), 2);
    EXPECT_NE(err().find("usage:\n  fbtool sound info FILE..."), std::string::npos) << err();
}

TEST_F(FbtoolMessages, PicturesGoOnlyIntoAFolderWhoseParentExists)
{
    const std::string missing = dir.file("missing");
    EXPECT_EQ(run("options shots " + quoted("missing/pages")), 1);
    EXPECT_NE(err().find("its folder " + missing + " does not exist"), std::string::npos) << err();
    EXPECT_EQ(run("panel shots " + quoted("missing/panel") + " --sample " + quoted("")), 1);
    // Checked after both commands, so neither may have created the parent on its way to failing.
    EXPECT_FALSE(std::filesystem::exists(missing));

    // Here the parent is the temporary folder, which exists, so the last folder of the path is
    // made.
    EXPECT_EQ(run("options shots " + quoted("pages")), 0) << err();
    EXPECT_TRUE(std::filesystem::exists(dir.file("pages/options-page1.png")));
}

} // namespace
} // namespace fb
