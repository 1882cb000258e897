/*
 * Checks where the settings file goes and where an installed copy looks for its sample, using real
 * folders in a temporary directory.
 */
#include "app/InstallPaths.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(InstallPaths, SettingsStayBesideAWritableExecutableElseGoToTheUsersFolder)
{
    test::TempDir dir;
    const std::string beside = dir.file("fareboard.in4");
    // The settings file itself does not exist yet; a writable folder is enough.
    EXPECT_EQ(SettingsFileFor(dir.path().string(), beside, "/home/u/.config/fareboard"), beside);
    // A folder that is not there cannot be written, whoever runs the program.
    EXPECT_EQ(SettingsFileFor(dir.file("gone"), dir.file("gone/fareboard.in4"),
                              "/home/u/.config/fareboard"),
              "/home/u/.config/fareboard/fareboard.in4");
}

TEST(InstallPaths, AnInstalledCopyFindsItsSample)
{
    test::TempDir dir;
    fs::create_directories(dir.path() / "usr/bin");
    // The sample is looked for in share beside bin, and gives an empty string until that folder
    // exists.
    EXPECT_EQ(InstalledSampleFolder(dir.file("usr/bin")), "");
    fs::create_directories(dir.path() / "usr/share/fareboard/sample");
    EXPECT_EQ(InstalledSampleFolder(dir.file("usr/bin")), dir.file("usr/share/fareboard/sample/"));
}

} // namespace
} // namespace fb
