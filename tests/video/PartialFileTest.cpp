/*
 * Checks that a PartialFile is written beside its target and takes the target's place only on
 * Commit(). The first test drops one object without a commit and commits a second, counting the
 * folder's entries to catch leftovers. The other pins the whole error text, which must name the
 * target.
 */
#include "video/PartialFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fb {
namespace {

namespace fs = std::filesystem;

size_t entries(const fs::path &dir)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(PartialFile, TakesItsNameOnlyWhenCommitted)
{
    test::TempDir dir;
    const std::string target = dir.file("trip.mp4");
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    {
        PartialFile file(target);
        EXPECT_EQ(fs::path(file.Path()).parent_path(), dir.path());
        std::ofstream(file.Path()) << "new";
        // The old target and the partial file beside it.
        EXPECT_EQ(entries(dir.path()), 2u);
    }
    EXPECT_EQ(entries(dir.path()), 1u) << "an uncommitted file goes";
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");

    PartialFile file(target);
    std::ofstream(file.Path()) << "new";
    file.Commit();
    std::ifstream replaced(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replaced), {}), "new");
    // The new file carries the 0640 set on the old one above, so replacing a file must keep its
    // mode.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(PartialFile, NamesTheTargetWhenTheFolderIsMissing)
{
    test::TempDir dir;
    const std::string target = dir.file("missing/trip.mp4");
    try {
        PartialFile file(target);
        FAIL() << "made a file in a folder that does not exist";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()), "cannot write " + target + ": No such file or directory");
    }
}

} // namespace
} // namespace fb
