#pragma once

#include "companion/PlgInfo.h"

#include <cstdint>
#include <string>

namespace fb {

// What loading a ticket plug-in touches: the library's calls and the controls that show what
// the plug-in reported.
class PluginHost
{
public:
    virtual ~PluginHost() = default;
    virtual int32_t GetPlgInfo(const std::string &path, PlgInfo &info) = 0;
    virtual void SetPlgComment(const std::string &path) = 0;
    virtual void SetCorpAddList(const std::string &path) = 0;
    virtual void ClearList1() = 0;
    virtual void AddList1Line(const std::string &line) = 0;
    virtual void SizePreview(int32_t width, int32_t height) = 0;
};

} // namespace fb
