/*
 * Checks that a file is replaced as a whole or left as it was, with no temporary file staying
 * behind. New content goes to a temporary file in the target's folder, which is given its mode and
 * then renamed over the target. Replace does this in one call for one file or several, while Begin
 * hands out a ReplacementFile that the caller fills and commits. Subclasses override single steps
 * to make them fail, and counting the folder's entries afterwards reveals leftovers.
 */
#include "platform/FileReplacer.h"

#include "platform/AppError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fb {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Cuts an existing file to nothing before writing. The stream is a temporary, so the bytes are
// flushed and the file closed when the statement ends.
void writeFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts the direct entries of the folder, links and subfolders included, without going into them.
// A forgotten temporary file raises the number by one.
size_t entries(const fs::path &dir)
{
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Fails the permission step, as a file system that refuses modes does.
class FailingMode : public FileReplacer
{
protected:
    int changeMode(int, unsigned) override { return EPERM; }
};

// Fails at the last step, when the new content is already in the temporary file. EXDEV is the
// error of a rename across file systems.
class FailingRename : public FileReplacer
{
protected:
    int renameOver(const std::string &, const std::string &) override { return EXDEV; }
};

class FileReplacerTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    // Built from dir, which therefore has to be declared first.
    fs::path target = dir.path() / "route.hy3";
};

TEST_F(FileReplacerTest, ReplacesWholeKeepingTheModeAndLeavingNothingBeside)
{
    // The old content is far longer than the new, so writing over it in place without cutting it
    // would leave a tail of 'o'.
    writeFile(target, std::string(5000, 'o'));
    // Mode 0640 differs from the 0644 expected of a new file below, so keeping the old mode can be
    // told from setting the default.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileReplacer().Replace(target.string(), "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(dir.path()), 1u);

    const fs::path fresh = dir.path() / "fresh.in4";
    // Empty content must still make a file, of size 0.
    FileReplacer().Replace(fresh.string(), "");
    EXPECT_EQ(fs::file_size(fresh), 0u);
    EXPECT_EQ(fs::status(fresh).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                  | fs::perms::others_read);
}

TEST_F(FileReplacerTest, AFailedStepIsReportedAndLeavesTheOldFileAlone)
{
    struct Case
    {
        const char *name;
        std::unique_ptr<FileReplacer> replacer;
    };
    Case cases[] = {{"mode", std::make_unique<FailingMode>()},
                    {"rename", std::make_unique<FailingRename>()}};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target, "old");
        try {
            c.replacer->Replace(target.string(), "new");
            // Reached only when Replace returns instead of throwing.
            ADD_FAILURE() << "the failure went unreported";
        } catch (const AppError &e) {
            EXPECT_EQ(e.Number(), ErrorNumber::PathFileAccess);
            EXPECT_NE(e.Description().find(target.string()), std::string::npos);
        }
        EXPECT_EQ(readFile(target), "old");
        EXPECT_EQ(entries(dir.path()), 1u) << "the temporary file is removed";
    }
}

TEST_F(FileReplacerTest, ASymbolicLinkIsWrittenThroughToItsFile)
{
    fs::create_directories(dir.path() / "real");
    fs::create_directories(dir.path() / "links");
    const fs::path real = dir.path() / "real" / "fareboard.in4";
    struct Case
    {
        const char *name;
        fs::path link;
        fs::path pointsTo; // as stored in the link
    };
    // The order matters: the third link points to a.in4, which the first case creates. Relative
    // targets are resolved from the folder of the link and not from the working directory.
    const Case cases[] = {
        {"absolute", dir.path() / "links" / "a.in4", real},
        {"relative", dir.path() / "links" / "r.in4", fs::path("..") / "real" / "fareboard.in4"},
        {"through another link", dir.path() / "links" / "c.in4", "a.in4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(real, "old");
        // symlink_status looks at the link itself; status would follow it and report the file
        // behind.
        if (!fs::is_symlink(fs::symlink_status(c.link)))
            fs::create_symlink(c.pointsTo, c.link);
        // Writes the case's name as content, so each round has its own text to find in the real
        // file.
        FileReplacer().Replace(c.link.string(), c.name);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.link)));
        EXPECT_EQ(readFile(real), c.name);
        // The link's folder is not the file's, so a temporary file left beside the real one is
        // looked for here.
        EXPECT_EQ(entries(dir.path() / "real"), 1u);
    }
    // A link to a file not made yet makes that file.
    const fs::path dangling = dir.path() / "links" / "new.in4";
    fs::create_symlink(dir.path() / "real" / "later.in4", dangling);
    FileReplacer().Replace(dangling.string(), "first");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_EQ(readFile(dir.path() / "real" / "later.in4"), "first");
}

TEST_F(FileReplacerTest, ALoopOfLinksIsRefused)
{
    // a.in4 leads to b.in4 and back, so following the links never reaches a file. The two entries
    // counted at the end are the links themselves.
    fs::create_symlink("b.in4", dir.path() / "a.in4");
    fs::create_symlink("a.in4", dir.path() / "b.in4");
    EXPECT_THROW(FileReplacer().Replace((dir.path() / "a.in4").string(), "x"), AppError);
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST_F(FileReplacerTest, ACallerWritesTheTemporaryPathThenCommitsOrNot)
{
    writeFile(target, "old");
    FileReplacer replacer;
    {
        ReplacementFile file = replacer.Begin(target.string());
        // Being in the target's folder keeps the final rename within one file system.
        EXPECT_EQ(fs::path(file.Path()).parent_path(), dir.path());
        EXPECT_EQ(fs::path(file.Path()).extension(), ".hy3") << "writers pick formats by name";
        // The library stands in for any writer that opens the path by itself. The stream closes
        // with the statement, so the content is complete before Commit.
        std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << "written by a library";
        EXPECT_EQ(readFile(target), "old");
        file.Commit();
        EXPECT_FALSE(fs::exists(file.Path()));
    }
    EXPECT_EQ(readFile(target), "written by a library");

    // Declared outside the block because the path is needed after the ReplacementFile is
    // destroyed; it is the destructor that removes an uncommitted file.
    std::string left;
    {
        ReplacementFile file = replacer.Begin(target.string());
        file.Write("half");
        left = file.Path();
    } // an error on the way: never committed
    EXPECT_FALSE(fs::exists(left));
    {
        ReplacementFile file = replacer.Begin(target.string());
        file.Write("half");
        file.Discard();
        EXPECT_FALSE(fs::exists(file.Path()));
        // After Discard there is nothing left to put in place, so a late Commit must throw rather
        // than pass for a success.
        EXPECT_THROW(file.Commit(), AppError);
    }
    EXPECT_EQ(readFile(target), "written by a library");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST_F(FileReplacerTest, FilesThatBelongTogetherAreAllReplacedOrNoneIs)
{
    const fs::path tape = dir.path() / "12tp.csv";
    writeFile(target, "old fares");
    writeFile(tape, "old tape");
    FileReplacer().Replace({{target.string(), "fares"}, {tape.string(), "tape"}});
    EXPECT_EQ(readFile(target), "fares");
    EXPECT_EQ(readFile(tape), "tape");

    // Used in step with replacers below. The first set fails on its second file, whose folder does
    // not exist, when the first file has had its turn; the second set has good paths but a
    // replacer that refuses the mode.
    const std::vector<std::pair<std::string, std::string>> failing[] = {
        {{target.string(), "new fares"}, {(dir.path() / "gone" / "12tp.csv").string(), "x"}},
        {{target.string(), "new fares"}, {tape.string(), "new tape"}},
    };
    FailingMode refusing;
    FileReplacer plain;
    FileReplacer *replacers[] = {&plain, &refusing};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(replacers[i]->Replace(failing[i]), AppError);
        EXPECT_EQ(readFile(target), "fares");
        EXPECT_EQ(readFile(tape), "tape");
        // Two entries are the target and the tape file: the temporary file made for the first of a
        // pair must go too when the second fails.
        EXPECT_EQ(entries(dir.path()), 2u);
    }
}

TEST_F(FileReplacerTest, AMissingFolderIsAnAccessErrorThatNamesTheFileAndTheReason)
{
    const std::string path = (dir.path() / "gone" / "x.hy3").string();
    try {
        // The constructor is what throws, as the temporary file cannot be made in a folder that is
        // not there.
        ReplacementFile file(path);
        ADD_FAILURE();
    } catch (const FileWriteError &e) {
        EXPECT_EQ(e.Number(), ErrorNumber::PathFileAccess);
        EXPECT_EQ(e.Reason(), std::make_error_code(std::errc::no_such_file_or_directory));
        EXPECT_EQ(e.CannotWriteText(), "cannot write " + path + ": No such file or directory");
    }
}

} // namespace
} // namespace fb
