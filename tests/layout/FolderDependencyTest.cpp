// The folders depend one way, in the order the map (docs/ARCHITECTURE.md) gives them from the
// bottom up: a folder includes only folders listed before it; tools/, bench/ and fuzz/ are the
// top. The map's table is the one place the order lives.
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

// folder -> folder it includes -> one file that does, for the message. Folders are named from
// the root: "src/route", "tools/fbtool", "bench".
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

// The folder a file belongs to: src/ and tools/ by their subfolder, bench/ and fuzz/ whole.
std::string folderOf(const fs::path &relative)
{
    auto part = relative.begin();
    const std::string top = part->string();
    // Two further parts must exist: src/route/X.h gives src/route, while a file directly in src,
    // such as src/main.cpp, gives plain src. The first test guards the second, since stepping past
    // the end of a path is undefined. bench/support/Report.h gives bench.
    if ((top == "src" || top == "tools") && std::next(part) != relative.end()
        && std::next(std::next(part)) != relative.end())
        return top + "/" + std::next(part)->string();
    return top;
}

// Walks the four source trees and scans each .h and .cpp file line by line, as plain text. A
// folder that includes no other src folder gets no key of its own and can appear only as a target.
FolderGraph readIncludes(const fs::path &root)
{
    FolderGraph graph;
    // Matches quoted includes that name a folder and captures the first part of the path; a system
    // include or "Local.h" does not match. Spaces are allowed after the hash, and the name may
    // hold only letters and underscores.
    static const std::regex include(R"re(#\s*include\s+"([A-Za-z_]+)/)re");
    for (const char *top : {"src", "tools", "bench", "fuzz"}) {
        if (!fs::is_directory(root / top))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path path = entry.path();
            if (!entry.is_regular_file()
                || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            const fs::path relative = fs::relative(path, root);
            const std::string folder = folderOf(relative);
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                // A captured name counts only if src has such a folder, so "nowhere/X.h" adds
                // nothing. The included file itself need not exist.
                if (!std::regex_search(line, m, include)
                    || !fs::is_directory(root / "src" / m[1].str()))
                    continue;
                const std::string target = "src/" + m[1].str();
                // An include within the same folder is no dependency. emplace keeps the first file
                // met for a pair of folders, and that one is quoted in the message.
                if (target != folder)
                    graph[folder].emplace(target, relative.string());
            }
        }
    }
    return graph;
}

// The map's folders by their row in its table of folders, counted from the bottom.
std::map<std::string, int> documentedOrder(std::istream &map)
{
    std::map<std::string, int> rank;
    std::string line;
    // A map without this exact heading is read to its end here, which leaves the result empty.
    while (std::getline(map, line) && line != "## Folders") { }
    int row = 0;
    static const std::regex name("`([^`]+)/`");
    while (std::getline(map, line) && line.rfind("## ", 0) != 0) {
        if (line.rfind("| `", 0) != 0)
            continue;
        const std::string first = line.substr(0, line.find('|', 1));
        // Folders named in one cell share a rank: in the fixture's map the third row names src/c/
        // and dist/, and both get 2. The pattern drops the closing slash so that the names equal
        // the graph's keys.
        for (std::sregex_iterator m(first.begin(), first.end(), name), end; m != end; ++m)
            rank[(*m)[1].str()] = row;
        ++row;
    }
    return rank;
}

// A map that cannot be opened gives an empty result, not an error, so a caller must check the size
// before it relies on an empty list of findings.
std::map<std::string, int> documentedOrder(const fs::path &map)
{
    std::ifstream in(map);
    return documentedOrder(in);
}

// Each include of a folder that the map places above the one including it.
std::vector<std::string> upwardIncludes(const FolderGraph &graph,
                                        const std::map<std::string, int> &rank)
{
    std::vector<std::string> found;
    for (const auto &[folder, targets] : graph) {
        const auto from = rank.find(folder);
        for (const auto &[target, file] : targets) {
            const auto to = rank.find(target);
            // Equal rank is allowed, so folders in one row may include each other as far as this
            // check goes; cycles still reports them if both do. A folder the map lacks is passed
            // over here.
            if (from != rank.end() && to != rank.end() && to->second > from->second)
                found.push_back(folder + " includes " + target + " (" + file
                                + "), which the map places above it");
        }
    }
    return found;
}

// Each pair of folders that reach each other, with the path of includes that closes the loop.
std::vector<std::string> cycles(const FolderGraph &graph)
{
    // The chain of folders from `from` to `to`, or empty when `to` cannot be reached.
    auto chain = [&graph](const std::string &from, const std::string &to) {
        // Breadth-first search, so the chain found is a shortest one. cameFrom also marks the
        // folders already seen, which ends the search on loops, and the empty name stored for the
        // start stops the walk back below.
        std::map<std::string, std::string> cameFrom {{from, ""}};
        std::vector<std::string> queue {from};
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
    auto describe = [&graph](const std::vector<std::string> &path) {
        std::string text;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            text += path[i] + " -> " + path[i + 1] + " (" + graph.at(path[i]).at(path[i + 1]) + ")"
                + (i + 2 < path.size() ? ", " : "");
        return text;
    };
    std::vector<std::string> found;
    // Targets are gathered too, since a folder without includes of its own has no key in the
    // graph.
    std::set<std::string> folders;
    for (const auto &[folder, targets] : graph) {
        folders.insert(folder);
        for (const auto &target : targets)
            folders.insert(target.first);
    }
    // b starts after a, so each pair is tried once, in name order. A loop through three folders
    // gives three findings, one per pair.
    for (auto a = folders.begin(); a != folders.end(); ++a)
        for (auto b = std::next(a); b != folders.end(); ++b) {
            const auto there = chain(*a, *b);
            const auto back = chain(*b, *a);
            if (!there.empty() && !back.empty())
                found.push_back(describe(there) + "; and back: " + describe(back));
        }
    return found;
}

// Joins the findings so that a failed comparison with an empty string prints them all.
std::string lines(const std::vector<std::string> &texts)
{
    std::string text;
    for (const std::string &t : texts)
        text += t + "\n";
    return text;
}

const fs::path Root = FB_SOURCE_DIR;

TEST(FolderDependencies, FoldersIncludeOnlyFoldersTheMapPlacesBelowThem)
{
    const FolderGraph graph = readIncludes(Root);
    // Without the two size checks an unread tree or map could leave the lists below empty and the
    // test would pass. This size counts the folders that include another, not every folder.
    ASSERT_GT(graph.size(), 5u) << "the source folders were not found";
    const auto rank = documentedOrder(Root / "docs/ARCHITECTURE.md");
    ASSERT_GT(rank.size(), 10u) << "the map's table of folders was not found";
    EXPECT_EQ(lines(upwardIncludes(graph, rank)), "")
        << "move the shared interface or type into a lower folder";
    EXPECT_EQ(lines(cycles(graph)), "");
}

TEST(FolderDependencies, TheMapListsEveryFolderAndNoOther)
{
    const auto rank = documentedOrder(Root / "docs/ARCHITECTURE.md");
    for (const char *top : {"src", "tools"}) {
        for (const auto &entry : fs::directory_iterator(Root / top)) {
            const std::string folder = std::string(top) + "/" + entry.path().filename().string();
            if (entry.is_directory()) {
                EXPECT_EQ(rank.count(folder), 1u) << folder << " is not on the map";
            }
        }
    }
    for (const auto &[folder, row] : rank)
        EXPECT_TRUE(fs::is_directory(Root / folder)) << folder << " is on the map, not in the tree";
    // rank.at throws when the map lacks one of these three, so each needs a row, and one strictly
    // above every src folder.
    for (const char *top : {"tools/fbtool", "bench", "fuzz"}) {
        for (const auto &[folder, row] : rank) {
            if (folder.rfind("src/", 0) == 0) {
                EXPECT_GT(rank.at(top), row) << top << " is the top, above " << folder;
            }
        }
    }
}

class FolderFixture : public ::testing::Test
{
protected:
    // Makes the parent folders first, as an ofstream does not. Writing to the same name again
    // replaces its text.
    void write(const std::string &file, const std::string &text)
    {
        fs::create_directories((dir.path() / file).parent_path());
        std::ofstream(dir.path() / file) << text;
    }

    fb::test::TempDir dir;
};

TEST_F(FolderFixture, AnIncludeOfAFolderDocumentedAboveFails)
{
    std::istringstream map("# The map\n\n## Folders\n\n| Folder | Holds |\n|---|---|\n"
                           "| `src/a/` | the bottom |\n| `src/b/` | |\n| `src/c/`, `dist/` | |\n"
                           "| `tools/t/` | |\n| `bench/` | |\n\n## Next\n| `src/z/` | |\n");
    const auto rank = documentedOrder(map);
    EXPECT_EQ(
        rank,
        (std::map<std::string, int> {
            {"src/a", 0}, {"src/b", 1}, {"src/c", 2}, {"dist", 2}, {"tools/t", 3}, {"bench", 4}}));
    write("src/a/A.h", "#include \"a/Own.h\"\n#include <vector>\n");
    write("src/b/B.cpp", "#include \"a/A.h\"\n#include \"nowhere/X.h\"\n");
    write("src/c/C.h", "#pragma once\n");
    write("tools/t/main.cpp", "#include \"c/C.h\"\n#include \"Local.h\"\n");
    write("bench/support/Report.h", "#include \"b/B.h\"\n");
    // Every dependency points down: src/b (1) to src/a (0), tools/t (3) to src/c (2), bench (4) to
    // src/b (1).
    EXPECT_EQ(lines(upwardIncludes(readIncludes(dir.path()), rank)), "");

    write("src/a/A.cpp", "#  include \"c/C.h\"\n");
    EXPECT_EQ(lines(upwardIncludes(readIncludes(dir.path()), rank)),
              "src/a includes src/c (src/a/A.cpp), which the map places above it\n");
}

TEST_F(FolderFixture, ALoopThroughAThirdFolderIsFound)
{
    write("src/a/A.h", "#include \"b/B.h\"\n#include \"a/Own.h\"\n");
    write("src/b/B.cpp", "#include \"c/C.h\"\n#include <vector>\n");
    write("src/c/C.h", "#pragma once\n");
    write("src/d/D.h", "#include \"a/A.h\"\n#include \"nowhere/X.h\"\n");
    EXPECT_TRUE(cycles(readIncludes(dir.path())).empty()) << "a -> b -> c and d -> a loop nowhere";

    // Closes the loop a -> b -> c -> a. d reaches all three but nothing reaches d, so it is in no
    // pair.
    write("src/c/C.cpp", "#  include \"a/A.h\"\n");
    const auto found = cycles(readIncludes(dir.path()));
    ASSERT_EQ(found.size(), 3u); // a-b, a-c and b-c all reach each other
    EXPECT_EQ(found[0],
              "src/a -> src/b (src/a/A.h); and back: src/b -> src/c (src/b/B.cpp), "
              "src/c -> src/a (src/c/C.cpp)");
}

} // namespace
