/*
 * Checks that the system's display name is taken out of os-release text and that the running
 * system reports the same name.
 */
#include "companion/OsInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Covers both kinds of quotes, none, and a missing key, which gives an empty string.
TEST(OsInfo, PrettyNameIsUnquoted)
{
    EXPECT_EQ(fb::PrettyNameOf("NAME=\"Debian\"\r\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n"),
              "Debian GNU/Linux 12");
    EXPECT_EQ(fb::PrettyNameOf("PRETTY_NAME='Single'\n"), "Single");
    EXPECT_EQ(fb::PrettyNameOf("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(fb::PrettyNameOf("NAME=x\n"), "");
}

TEST(OsInfo, HereItIsTheReleaseFilesPrettyName)
{
    std::ifstream file("/etc/os-release", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Parsed by the same function, so this case tests which text GetOsInfo uses, not the parsing.
    const std::string expected = fb::PrettyNameOf(text.str());
    ASSERT_FALSE(expected.empty()) << "every supported system names itself in /etc/os-release";
    EXPECT_EQ(fb::GetOsInfo(), expected);
}

} // namespace
