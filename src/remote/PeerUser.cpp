/*
 * Asks the kernel who holds the other end of a local socket, and turns user ids and folder modes
 * into sentences for the user. In the two checks an empty result means no objection, while in the
 * peer lookup it means the user is unknown, which the listener check treats as an objection.
 */
#include "PeerUser.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {

std::optional<uid_t> PeerUser(int socket)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    // A shorter answer would leave the uid at its initial zero, which is root's.
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

std::string UserName(uid_t user)
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    // A user without an entry also returns 0, leaving found null.
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return "uid " + std::to_string(user);
}

std::optional<std::string> ForeignListener(const std::string &path, std::optional<uid_t> peer,
                                           uid_t me)
{
    if (!peer)
        return "cannot tell which user listens on the socket " + path;
    if (*peer != me)
        return "the socket " + path + " belongs to user " + UserName(*peer);
    return std::nullopt;
}

std::optional<std::string> UnsafeSocketFolder(const std::string &folder, uid_t me)
{
    struct stat status
    {
    };
    if (::stat(folder.c_str(), &status) != 0)
        return std::nullopt; // listening there fails and says why
    if ((status.st_mode & S_ISVTX) != 0)
        return std::nullopt;
    // Mode 0755 passes here, 0775 does not.
    if (status.st_uid == me && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return std::nullopt;
    return "other users may write into the folder " + folder
        + ", so they could put their own socket in place of this one; choose a folder of your own"
          " with --control-socket";
}

} // namespace fb
