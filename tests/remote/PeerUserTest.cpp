/*
 * Checks who stands behind a Unix socket: the user at the other end, the user who listens, and the
 * folder the socket lies in. PeerUser gives a user id or nothing, while ForeignListener and
 * UnsafeSocketFolder give a message when they object and nothing when all is well.
 */
#include "remote/PeerUser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/socket.h>
#include <unistd.h>

namespace fb {
namespace {

namespace fs = std::filesystem;

TEST(PeerUser, TheOtherEndOfASocketPairIsThisUser)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // This process made both ends, so the peer must have its own effective user id.
    EXPECT_EQ(PeerUser(pair[0]), ::geteuid());
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_EQ(PeerUser(-1), std::nullopt);
}

TEST(PeerUser, AListenerOfAnotherUserIsNotTrusted)
{
    // The owner comes second and the expected user third; when they match there is no message.
    EXPECT_EQ(ForeignListener("/run/x.sock", 1000, 1000), std::nullopt);
    EXPECT_EQ(ForeignListener("/run/x.sock", 0, 1000),
              "the socket /run/x.sock belongs to user root");
    EXPECT_EQ(ForeignListener("/run/x.sock", 4000123, 1000),
              "the socket /run/x.sock belongs to user uid 4000123");
    // An unknown owner is refused like a foreign one, not let through.
    EXPECT_EQ(ForeignListener("/run/x.sock", std::nullopt, 1000),
              "cannot tell which user listens on the socket /run/x.sock");
}

TEST(PeerUser, ASocketFolderOthersMayWriteIntoIsRefusedUnlessSticky)
{
    const struct
    {
        fs::perms perms;
        bool safe;
    } cases[] = {
        {fs::perms::owner_all, true},
        {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
             | fs::perms::others_read | fs::perms::others_exec,
         true},
        {fs::perms::owner_all | fs::perms::group_all, false},
        {fs::perms::owner_all | fs::perms::others_write | fs::perms::others_exec, false},
        {fs::perms::all, false},
        {fs::perms::all | fs::perms::sticky_bit, true},
    };
    test::TempDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.perms));
        // Replacing sets exactly these bits, whatever the case before left behind.
        fs::permissions(dir.path(), c.perms, fs::perm_options::replace);
        const std::optional<std::string> unsafe = UnsafeSocketFolder(dir.path(), ::geteuid());
        EXPECT_EQ(!unsafe, c.safe);
        if (unsafe) {
            EXPECT_NE(unsafe->find("other users may write into the folder " + dir.path().string()),
                      std::string::npos);
        }
    }
    // The first case accepted this same mode, so here the refusal can come from the differing user
    // id alone.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_TRUE(UnsafeSocketFolder(dir.path(), ::geteuid() + 1))
        << "a folder of another user, who may write into it";
}

} // namespace
} // namespace fb
