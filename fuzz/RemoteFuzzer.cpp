// Bytes a client sends on the control channel, cut into request lines as the connection cuts
// them (in reads of a size the first byte picks), each decoded and answered as the connection
// answers a request it refuses or accepts.
#include "remote/LineSplitter.h"
#include "remote/RemoteProtocol.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    if (size == 0)
        return 0;
    const size_t chunk = 1 + data[0] % 64;
    LineSplitter lines(MaxRequestLine);
    for (size_t at = 1; at < size && !lines.Overlong(); at += chunk) {
        lines.Feed(reinterpret_cast<const char *>(data) + at, std::min(chunk, size - at));
        while (const std::optional<std::string> line = lines.Next()) {
            const QByteArray bytes = QByteArray::fromStdString(*line);
            if (RemoteProtocol::IsBlank(bytes))
                continue;
            const RemoteRequest request = RemoteProtocol::Decode(bytes);
            if (request.command)
                RemoteProtocol::OkReply(request.id, RemoteProtocol::StateMembers({}));
            else
                RemoteProtocol::ErrorReply(request.id, request.error);
        }
    }
    return 0;
}
