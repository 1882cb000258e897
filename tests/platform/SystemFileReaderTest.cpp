#include "platform/FileReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fb {
namespace {

namespace fs = std::filesystem;

// The reason a read fails, read as an unprivileged user: the test runs as root under make
// test, and root reads every file. A child process drops to nobody for the read.
std::error_code readAsUser(const std::string &path)
{
    std::string bytes;
    if (::geteuid() != 0)
        return SystemFileReader().ReadAll(path, bytes);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(255);
        ::_exit(SystemFileReader().ReadAll(path, bytes).value());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) == 255)
        return std::make_error_code(std::errc::state_not_recoverable);
    return {WEXITSTATUS(status), std::generic_category()};
}

TEST(SystemFileReader, ReadsAWholeFileAndNamesTheReasonOfAFailure)
{
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all); // the unprivileged reader may look inside
    const std::string text(100000, 'p');
    std::ofstream(dir.file("ok.bmp"), std::ios::binary) << text;
    std::ofstream(dir.file("locked.bmp"), std::ios::binary) << "x";
    fs::permissions(dir.file("locked.bmp"), fs::perms::none);
    fs::create_directory(dir.path() / "folder.bmp");

    std::string bytes;
    EXPECT_FALSE(SystemFileReader().ReadAll(dir.file("ok.bmp"), bytes));
    EXPECT_EQ(bytes, text);

    const std::pair<std::string, std::errc> cases[] = {
        {dir.file("locked.bmp"), std::errc::permission_denied},
        {dir.file("gone.bmp"), std::errc::no_such_file_or_directory},
        {dir.file("folder.bmp"), std::errc::is_a_directory},
    };
    for (const auto &[path, reason] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(readAsUser(path), std::make_error_code(reason));
    }
    // Opens, then every read fails (a process that changed its user may not open it at all).
    EXPECT_EQ(SystemFileReader().ReadAll("/proc/self/mem", bytes),
              std::make_error_code(std::errc::io_error));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace fb
