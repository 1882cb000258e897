/*
 * Answers the info query from preset fields and keeps the effects of the other calls as plain
 * values. A test sets result and reported first, runs the code, then reads what was left behind.
 */
#pragma once

#include "preview/PluginHost.h"

#include <string>
#include <vector>

namespace fb::test {

// A plug-in host that reports a given PlgInfo and records what it is asked to show.
class FakePluginHost : public PluginHost
{
public:
    int32_t GetPlgInfo(const std::string &path, PlgInfo &info) override
    {
        asked.push_back(path);
        // With result 0 the caller's info stays untouched, though the path is still recorded.
        if (result != 0)
            info = reported;
        return result;
    }
    void SetPlgComment(const std::string &path) override { commentFrom = path; }
    void SetCorpAddList(const std::string &path) override { companiesFrom = path; }
    void ClearList1() override { list1.clear(); }
    void AddList1Line(const std::string &line) override { list1.push_back(line); }
    void SizePreview(int32_t w, int32_t h) override
    {
        width = w;
        height = h;
    }

    int32_t result = 1;
    PlgInfo reported;
    std::vector<std::string> asked;
    std::string commentFrom = "(untouched)";
    std::string companiesFrom = "(untouched)";
    // Not empty at first, so a test can see whether ClearList1 ran before new lines came.
    std::vector<std::string> list1 = {"previous line"};
    int32_t width = -1;
    int32_t height = -1;
};

} // namespace fb::test
