/*
 * Queries the plug-in first and touches the host's controls only after that succeeds, so a refused
 * file leaves the controls as they were.
 */
#include "preview/SetPlgin.h"

#include "preview/PlgInfoLines.h"

namespace fb {

bool SetPlgin(const std::string &path, PluginHost &host)
{
    if (path.empty())
        return false;
    PlgInfo info {};
    if (host.GetPlgInfo(path, info) == 0)
        return false;
    host.SetPlgComment(path);
    host.ClearList1();
    for (const std::string &line : PlgInfoLines(info))
        host.AddList1Line(line);
    host.SizePreview(info.PrevWidth, info.PrevHeight);
    if (info.CorpSwitch >= 1)
        host.SetCorpAddList(path);
    return true;
}

} // namespace fb
