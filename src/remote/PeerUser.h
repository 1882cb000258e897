#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace fb {

// The user running the process at the other end of a connected local socket; none when the
// system cannot tell.
std::optional<uid_t> PeerUser(int socket);

// The user's login name, or "uid N" for one without a name.
std::string UserName(uid_t user);

// Why a listener or a client of peer may not be trusted by a process of user me: none when it
// is the same user. path names the socket.
std::optional<std::string> ForeignListener(const std::string &path, std::optional<uid_t> peer,
                                           uid_t me);

// Why the folder holding a socket lets other users take the socket's place (rename it away and
// bind their own): none when the folder has the sticky bit or only its owner, this user, may
// write into it. folder is named in the text.
std::optional<std::string> UnsafeSocketFolder(const std::string &folder, uid_t me);

} // namespace fb
