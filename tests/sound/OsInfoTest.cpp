#include "companion/OsInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(OsInfo, PrettyNameIsUnquotedAndNeverVista)
{
    EXPECT_EQ(fb::PrettyNameOf("NAME=\"Debian\"\r\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n"),
              "Debian GNU/Linux 12");
    EXPECT_EQ(fb::PrettyNameOf("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(fb::PrettyNameOf("NAME=x\n"), "");
    const std::string here = fb::GetOsInfo();
    EXPECT_FALSE(here.empty());
    EXPECT_NE(here, "Windows Vista");
}

} // namespace
