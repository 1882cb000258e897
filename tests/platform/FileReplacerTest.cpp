/*
 * Checks that a file is replaced whole or left as it was, with nothing extra in its folder. The
 * replacer prepares the new content in a temporary file, unnamed where the file system allows it,
 * and puts it in place at the commit; devices and pipes are written into directly. Subclasses
 * override single steps to make them fail or to force the named temporary file. Counting the
 * folder's entries is how the tests notice leftovers, so the expected numbers include links and
 * folders they made themselves.
 */
#include "platform/FileReplacer.h"

#include "platform/AppError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fb {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts files, links and folders alike, without looking into subfolders. An unnamed temporary
// file has no entry and is not counted.
size_t entries(const fs::path &dir)
{
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Fails the permission step, as a file system that refuses modes does.
class FailingMode : public FileReplacer
{
protected:
    // The overridable steps hand back an errno value as their result.
    int changeMode(int, unsigned) override { return EPERM; }
};

class FailingRename : public FileReplacer
{
protected:
    // The error that a rename between two file systems gives.
    int renameOver(const std::string &, const std::string &) override { return EXDEV; }
};

// A file system without unnamed files: the new content is a named file beside the target.
class NoUnnamedFiles : public FileReplacer
{
protected:
    int openUnnamed(const std::string &, int &fd) override
    {
        fd = -1;
        return EOPNOTSUPP;
    }
};

class FileReplacerTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    fs::path target = dir.path() / "route.hy3";
};

TEST_F(FileReplacerTest, ReplacesWholeKeepingTheModeAndLeavingNothingBeside)
{
    // The old content is longer than the new, so writing over it without truncating would leave a
    // tail behind. The mode 0640 differs from the 0644 that a new file gets below, which shows
    // that it was carried over.
    writeFile(target, std::string(5000, 'o'));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    FileReplacer().Replace(target.string(), "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(dir.path()), 1u);

    const fs::path fresh = dir.path() / "fresh.in4";
    // Empty content still has to produce a file.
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
    // One failure comes while the new file is being prepared, the other at the last step, when its
    // content is already complete.
    Case cases[] = {{"mode", std::make_unique<FailingMode>()},
                    {"rename", std::make_unique<FailingRename>()}};
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target, "old");
        try {
            c.replacer->Replace(target.string(), "new");
            // Reached only if Replace returned normally, which would hide the failure from a
            // caller.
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
    // The order matters: the third link points to a.in4, which the first case creates. It resolves
    // from its own folder to links/a.in4 and from there to the real file, so two links are
    // followed.
    const Case cases[] = {
        {"absolute", dir.path() / "links" / "a.in4", real},
        {"relative", dir.path() / "links" / "r.in4", fs::path("..") / "real" / "fareboard.in4"},
        {"through another link", dir.path() / "links" / "c.in4", "a.in4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(real, "old");
        // symlink_status looks at the link itself; plain status would follow it and report the
        // file behind it.
        if (!fs::is_symlink(fs::symlink_status(c.link)))
            fs::create_symlink(c.pointsTo, c.link);
        FileReplacer().Replace(c.link.string(), c.name);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.link)));
        EXPECT_EQ(readFile(real), c.name);
        EXPECT_EQ(entries(dir.path() / "real"), 1u);
    }
    // A link to a file not made yet makes that file.
    const fs::path dangling = dir.path() / "links" / "new.in4";
    // The link exists but its file does not, so Replace has to create the file at the far end and
    // keep the link.
    fs::create_symlink(dir.path() / "real" / "later.in4", dangling);
    FileReplacer().Replace(dangling.string(), "first");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_EQ(readFile(dir.path() / "real" / "later.in4"), "first");
}

TEST_F(FileReplacerTest, ALoopOfLinksIsRefused)
{
    // The two links point at each other, so following them never reaches a file. The count of two
    // below is the links themselves.
    fs::create_symlink("b.in4", dir.path() / "a.in4");
    fs::create_symlink("a.in4", dir.path() / "b.in4");
    EXPECT_THROW(FileReplacer().Replace((dir.path() / "a.in4").string(), "x"), AppError);
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST_F(FileReplacerTest, ACallerWritesTheTemporaryPathThenCommitsOrNot)
{
    writeFile(target, "old");
    FileReplacer plain;
    NoUnnamedFiles named;
    // The same steps run with the default temporary file and with the named one, because callers
    // must see no difference between them.
    FileReplacer *replacers[] = {&plain, &named};
    for (FileReplacer *replacer : replacers) {
        {
            ReplacementFile file = replacer->Begin(target.string());
            EXPECT_NE(file.Path(), target.string());
            EXPECT_FALSE(file.InPlace());
            // Opens the temporary path by name, as a library that accepts only file names would.
            // The target keeps its old bytes until Commit.
            std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << "by a library";
            EXPECT_EQ(readFile(target), "old");
            file.Commit();
        }
        EXPECT_EQ(readFile(target), "by a library");
        EXPECT_EQ(entries(dir.path()), 1u);
        writeFile(target, "old");
        {
            // Leaving the block destroys the uncommitted file, which must remove its temporary and
            // leave the target alone.
            ReplacementFile file = replacer->Begin(target.string());
            file.Write("half");
        } // an error on the way: never committed
        EXPECT_EQ(entries(dir.path()), 1u);
        {
            ReplacementFile file = replacer->Begin(target.string());
            file.Write("half");
            file.Discard();
            // After Discard there is nothing left to put in place, so a late Commit throws.
            EXPECT_THROW(file.Commit(), AppError);
        }
        EXPECT_EQ(readFile(target), "old");
        EXPECT_EQ(entries(dir.path()), 1u);
    }
}

TEST_F(FileReplacerTest, FilesThatBelongTogetherAreAllReplacedOrNoneIs)
{
    const fs::path tape = dir.path() / "12tp.csv";
    writeFile(target, "old fares");
    writeFile(tape, "old tape");
    FileReplacer().Replace({{target.string(), "fares"}, {tape.string(), "tape"}});
    EXPECT_EQ(readFile(target), "fares");
    EXPECT_EQ(readFile(tape), "tape");

    // The first set fails because the second file's folder is missing, the second set because the
    // mode cannot be set. In both, the first file alone could have been written, and it must still
    // stay unchanged.
    const std::vector<std::pair<std::string, std::string>> failing[] = {
        {{target.string(), "new fares"}, {(dir.path() / "gone" / "12tp.csv").string(), "x"}},
        {{target.string(), "new fares"}, {tape.string(), "new tape"}},
    };
    FailingMode refusing;
    FileReplacer plain;
    FileReplacer *replacers[] = {&plain, &refusing};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The index pairs each set with its replacer: set 0 with the plain one, set 1 with the one
        // that refuses modes.
        EXPECT_THROW(replacers[i]->Replace(failing[i]), AppError);
        EXPECT_EQ(readFile(target), "fares");
        EXPECT_EQ(readFile(tape), "tape");
        EXPECT_EQ(entries(dir.path()), 2u);
    }
}

TEST_F(FileReplacerTest, AMissingFolderIsAnAccessErrorThatNamesTheFileAndTheReason)
{
    const std::string path = (dir.path() / "gone" / "x.hy3").string();
    try {
        // The constructor itself fails here, before a single byte is written, so a caller learns
        // early that the place is unusable.
        ReplacementFile file(path);
        ADD_FAILURE();
    } catch (const FileWriteError &e) {
        EXPECT_EQ(e.Number(), ErrorNumber::PathFileAccess);
        EXPECT_EQ(e.Reason(), std::make_error_code(std::errc::no_such_file_or_directory));
        EXPECT_EQ(e.CannotWriteText(), "cannot write " + path + ": No such file or directory");
    }
}

// stat follows links, so this looks at the device and not at a link to it. A path that cannot be
// examined gives false.
bool isCharacterDevice(const char *path)
{
    struct stat st;
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST_F(FileReplacerTest, WhatIsNoRegularFileIsWrittenIntoAndNeverReplaced)
{
    const fs::path fifo = dir.path() / "pipe.hy3";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Open for reading too, so that the writer's open finds a reader and the bytes wait here.
    const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_symlink(fifo, dir.path() / "to-pipe.hy3");
    fs::create_symlink("/dev/null", dir.path() / "to-null.mp4");
    for (const char *name : {"pipe.hy3", "to-pipe.hy3"}) {
        SCOPED_TRACE(name);
        FileReplacer().Replace((dir.path() / name).string(), name);
        // The buffer is zeroed and longer than both names, so what is read stays terminated for
        // the string comparison. The read count shows that no further bytes arrived.
        char got[32] = {};
        EXPECT_EQ(::read(reader, got, sizeof got), static_cast<ssize_t>(std::strlen(name)));
        EXPECT_STREQ(got, name);
        // A rename would have put a regular file where the pipe was.
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    ::close(reader);

    const std::string null = (dir.path() / "to-null.mp4").string();
    // A set may mix both kinds: the target is replaced while the other content goes into the
    // device through its link.
    FileReplacer().Replace({{target.string(), "fares"}, {null, "into nothing"}});
    EXPECT_EQ(readFile(target), "fares");
    ReplacementFile file(null);
    EXPECT_TRUE(file.InPlace());
    EXPECT_EQ(file.Path(), null) << "a writer of paths writes into it too";
    file.Commit();
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(IsWrittenInPlace(null));
    EXPECT_FALSE(IsWrittenInPlace(target.string()));
    // The pipe, its link, the link to the device and the target.
    EXPECT_EQ(entries(dir.path()), 4u);
}

TEST_F(FileReplacerTest, AFullDeviceOrAFolderInTheWayFailsBeforeAnyFileIsReplaced)
{
    const fs::path full = dir.path() / "full.hy3";
    // Every write to /dev/full fails for lack of space, which makes a full disk available on
    // demand.
    fs::create_symlink("/dev/full", full);
    fs::create_directory(dir.path() / "readings.csv");
    writeFile(target, "old");
    struct Case
    {
        fs::path inTheWay;
        std::errc reason;
    };
    const Case cases[] = {{full, std::errc::no_space_on_device},
                          {dir.path() / "readings.csv", std::errc::is_a_directory}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inTheWay);
        try {
            // The target comes first in the set, so an implementation that finished one file
            // before trying the next would already have replaced it when the second one fails.
            FileReplacer().Replace({{target.string(), "new"}, {c.inTheWay.string(), "bytes"}});
            ADD_FAILURE() << "the failure went unreported";
        } catch (const FileWriteError &e) {
            EXPECT_EQ(e.Reason(), std::make_error_code(c.reason));
            EXPECT_EQ(e.Path(), c.inTheWay.string());
            EXPECT_TRUE(e.Replaced().empty());
        }
        EXPECT_EQ(readFile(target), "old");
        // The link, the folder and the target, with no temporary file beside them.
        EXPECT_EQ(entries(dir.path()), 3u);
    }
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

// Refuses the rename onto the tape file, as a folder with the sticky bit would.
class TapeRenameRefused : public FileReplacer
{
protected:
    // Other names go on to the real rename, so a set can fail halfway through its commits.
    int renameOver(const std::string &from, const std::string &to) override
    {
        if (fs::path(to).filename() == "12tp.csv")
            return EPERM;
        return FileReplacer::renameOver(from, to);
    }
};

TEST_F(FileReplacerTest, ARenameThatFailsAfterOthersNamesTheFilesReplaced)
{
    const std::string tape = (dir.path() / "12tp.csv").string();
    writeFile(tape, "old tape");
    try {
        // Both contents are prepared, then the target is renamed and the tape file refused. A
        // finished rename is not taken back, so the error has to name the files that already
        // changed.
        TapeRenameRefused().Replace({{target.string(), "fares"}, {tape, "tape"}});
        ADD_FAILURE() << "the failure went unreported";
    } catch (const FileWriteError &e) {
        EXPECT_EQ(e.Replaced(), std::vector<std::string> {target.string()});
        EXPECT_EQ(e.CannotWriteText(),
                  "cannot write " + tape
                      + ": Operation not permitted (already replaced: " + target.string() + ")");
        EXPECT_NE(e.Description().find("置き換え済み: " + target.string()), std::string::npos);
    }
    // The set stays split here: the first file is new, the second old, and the temporary for the
    // second is gone.
    EXPECT_EQ(readFile(target), "fares");
    EXPECT_EQ(readFile(tape), "old tape");
    EXPECT_EQ(entries(dir.path()), 2u);
}

// Whether the folder's file system makes files without a name (most local ones do).
bool takesUnnamedFiles(const fs::path &folder)
{
    // O_TMPFILE takes a folder and creates a file without an entry in it, which disappears when
    // the descriptor is closed. Where that is not supported, the open fails.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A writer in another process that is killed while it writes, as a kill -9 would.
void killedWhileWriting(FileReplacer &replacer, const fs::path &target,
                        const std::function<void()> &whileItWrites)
{
    // The child sends one byte through this pipe once its content is written, so the parent never
    // acts too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test runner. It waits in pause to be killed, and _exit
    // would end it without running the cleanup copied from the parent.
    if (child == 0) {
        ReplacementFile file = replacer.Begin(target.string());
        file.Write("half");
        const char c = 'w';
        if (::write(ready[1], &c, 1) == 1)
            ::pause();
        ::_exit(1);
    }
    char c = 0;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    // Runs while the child still holds its open file. The SIGKILL that follows cannot be caught,
    // so the child's destructors never get to remove anything.
    whileItWrites();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileReplacerTest, AWriterKilledOnTheWayLeavesNothingOrALeftoverTheNextWriterRemoves)
{
    writeFile(target, "old");
    FileReplacer plain;
    killedWhileWriting(plain, target, [&] {
        // An unnamed file leaves the target as the sole entry; the named fallback adds a second.
        EXPECT_EQ(entries(dir.path()), takesUnnamedFiles(dir.path()) ? 1u : 2u);
    });
    // The unnamed file vanished with its process, while a named one would still be there.
    EXPECT_EQ(entries(dir.path()), takesUnnamedFiles(dir.path()) ? 1u : 2u);

    NoUnnamedFiles named;
    const fs::path other = dir.path() / "route.tmp-AbC12.hy3";
    // Near misses that cleanup must spare: five characters after the dash instead of six, another
    // extension, another stem, and a hyphen among the six.
    for (const char *name : {"route.tmp-AbC12.hy3", "route.tmp-AbC123.csv", "other.tmp-AbC123.hy3",
                             "route.tmp-AbC-23.hy3"})
        writeFile(dir.path() / name, "not a leftover of route.hy3");
    const size_t before = entries(dir.path());
    killedWhileWriting(named, target, [&] {
        EXPECT_EQ(entries(dir.path()), before + 1);
        // Its file is locked while it writes: another writer leaves it alone.
        named.Replace(target.string(), "meanwhile");
        EXPECT_EQ(entries(dir.path()), before + 1);
    });
    EXPECT_EQ(entries(dir.path()), before + 1) << "the leftover of the killed writer";
    // The lock ended with the killed process, so the next writer can tell that the file is
    // abandoned and removes it. The count drops back to before, which also shows that the four
    // similar names were kept.
    named.Replace(target.string(), "next");
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(readFile(target), "next");
    EXPECT_TRUE(fs::exists(other));
}

} // namespace
} // namespace fb
