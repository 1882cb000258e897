// The folders under src/ depend one way: no folder includes, directly or through others, a
// folder that includes it back.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// folder -> folder it includes -> one file that does, for the message.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

// Builds the graph from the text of the sources, without a preprocessor. A folder that includes no
// other folder gets no entry of its own and appears at most as a target.
FolderGraph readIncludes(const fs::path &src)
{
    FolderGraph graph;
    // Matches quoted includes with a folder in front. A plain "X.h" or a system header in angle
    // brackets does not match and adds no edge.
    static const std::regex include(R"re(#\s*include\s+"([A-Za-z_]+)/)re");
    for (const auto &entry : fs::recursive_directory_iterator(src)) {
        const fs::path path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        // The first part of the relative path, so files in deeper folders count for the top folder
        // they lie in.
        const std::string folder = fs::relative(path, src).begin()->string();
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            // Includes within the same folder are no dependency, and a name that is no folder
            // under src/ belongs to something else. emplace keeps the first file found for a pair,
            // which is enough for the message.
            if (std::regex_search(line, m, include) && m[1] != folder
                && fs::is_directory(src / m[1].str()))
                graph[folder].emplace(m[1], fs::relative(path, src).string());
        }
    }
    return graph;
}

// Each pair of folders that reach each other, with the path of includes that closes the loop.
std::vector<std::string> cycles(const FolderGraph &graph)
{
    // The chain of folders from `from` to `to`, or empty when `to` cannot be reached.
    auto chain = [&graph](const std::string &from, const std::string &to) {
        // Serves as the set of visited folders and as the way back. The start has an empty
        // predecessor, which ends the walk that rebuilds the path.
        std::map<std::string, std::string> cameFrom {{from, ""}};
        std::vector<std::string> queue {from};
        // The queue grows inside the loop, so it is walked by index; an iterator would become
        // invalid. Going through it in order finds a chain with the fewest steps.
        for (size_t i = 0; i < queue.size(); ++i) {
            const auto it = graph.find(queue[i]);
            if (it == graph.end())
                continue;
            for (const auto &[next, file] : it->second) {
                if (cameFrom.count(next))
                    continue;
                cameFrom[next] = queue[i];
                if (next == to) {
                    std::vector<std::string> path {to};
                    for (std::string at = queue[i]; !at.empty(); at = cameFrom[at])
                        path.insert(path.begin(), at);
                    return path;
                }
                queue.push_back(next);
            }
        }
        return std::vector<std::string> {};
    };
    // Neighbours in a path from chain() are edges of the graph, so at() finds them. The file after
    // each step tells where to look.
    auto describe = [&graph](const std::vector<std::string> &path) {
        std::string text;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            text += path[i] + " -> " + path[i + 1] + " (" + graph.at(path[i]).at(path[i + 1]) + ")"
                + (i + 2 < path.size() ? ", " : "");
        return text;
    };
    std::vector<std::string> found;
    // Collects the targets too, since a folder that includes nothing is no key of the graph. The
    // set is sorted, so each pair is tried once and in the order of the names.
    std::set<std::string> folders;
    for (const auto &[folder, targets] : graph) {
        folders.insert(folder);
        for (const auto &target : targets)
            folders.insert(target.first);
    }
    for (auto a = folders.begin(); a != folders.end(); ++a)
        for (auto b = std::next(a); b != folders.end(); ++b) {
            const auto there = chain(*a, *b);
            const auto back = chain(*b, *a);
            if (!there.empty() && !back.empty())
                found.push_back(describe(there) + "; and back: " + describe(back));
        }
    return found;
}

TEST(FolderDependencies, SourceFoldersIncludeEachOtherOneWayOnly)
{
    const FolderGraph graph = readIncludes(fs::path(FB_SOURCE_DIR) / "src");
    // An empty graph has no cycles and would pass, so a wrong source path has to be caught here.
    ASSERT_GT(graph.size(), 5u) << "the source folders were not found";
    std::ostringstream report;
    for (const std::string &cycle : cycles(graph))
        report << cycle << "\n";
    EXPECT_EQ(report.str(), "") << "move the shared interface or type into a lower folder";
}

TEST(FolderDependencies, ALoopThroughAThirdFolderIsFound)
{
    fb::test::TempDir dir;
    const fs::path src = dir.path() / "src";
    auto write = [&src](const std::string &file, const std::string &text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    // The include of a/Own.h stays within its folder and must add no edge.
    write("a/A.h", "#include \"b/B.h\"\n#include \"a/Own.h\"\n");
    write("b/B.cpp", "#include \"c/C.h\"\n#include <vector>\n");
    write("c/C.h", "#pragma once\n");
    // No folder named nowhere exists, so that include is ignored. d reaches a, but nothing leads
    // back to d.
    write("d/D.h", "#include \"a/A.h\"\n#include \"nowhere/X.h\"\n");
    EXPECT_TRUE(cycles(readIncludes(src)).empty()) << "a -> b -> c and d -> a loop nowhere";

    // Closes the loop a, b, c, a. The extra spaces after the # must not hide the include.
    write("c/C.cpp", "#  include \"a/A.h\"\n");
    const auto found = cycles(readIncludes(src));
    ASSERT_EQ(found.size(), 3u); // a-b, a-c and b-c all reach each other
    // The way there is the direct include, while the way back needs two steps through c. Each step
    // names the file with the include.
    EXPECT_EQ(found[0], "a -> b (a/A.h); and back: b -> c (b/B.cpp), c -> a (c/C.cpp)");
}

} // namespace
