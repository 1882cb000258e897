/*
 * Checks how a list of descriptions and patterns, parted by NULs and ended by an empty part,
 * becomes name filters of the form "Plug-in (*.4SP)".
 */
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

// A literal with its embedded NULs.
template<std::size_t N> std::string bytes(const char (&text)[N])
{
    // N counts the NUL the compiler adds, so N - 1 drops that one and keeps those written out:
    // "\0" has N = 2 and gives a string of one NUL.
    return std::string(text, N - 1);
}

TEST(FileFilter, PairsBecomeNameFilters)
{
    struct Case
    {
        const char *name;
        std::string pairs;
        std::vector<std::string> filters;
    };
    const Case cases[] = {
        {"description ending in its pattern is kept",
         bytes("Waveサウンド(*.wav)\0*.wav\0MP3サウンド(*.mp3)\0*.mp3\0\0"),
         {"Waveサウンド(*.wav)", "MP3サウンド(*.mp3)"}},
        {"plain description gets the pattern", bytes("Plug-in\0*.4SP\0\0"), {"Plug-in (*.4SP)"}},
        {"several patterns", bytes("Pictures\0*.bmp;*.gif\0\0"), {"Pictures (*.bmp *.gif)"}},
        {"an empty first part ends the list", bytes("\0*.mid\0\0"), {}},
        {"missing final terminator", bytes("A\0*.a\0B\0*.b"), {"A (*.a)", "B (*.b)"}},
        {"description without pattern is dropped", bytes("A\0*.a\0B\0\0"), {"A (*.a)"}},
        {"empty list", bytes("\0"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameFiltersFromPairs(c.pairs), c.filters);
    }
}

} // namespace
} // namespace fb
