/*
 * Checks loading a library at run time and looking up its functions, with failures reported
 * through return values and an error text.
 */
#include "sound/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, FindsFunctionsAndTellsWhatIsMissing)
{
    fb::SharedLibrary maths("libm.so.6");
    ASSERT_TRUE(maths.ok()) << maths.error();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.resolve(cosine, "cos"));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    void (*none)() = nullptr;
    EXPECT_FALSE(maths.resolve(none, "fb_no_such_function"));
    // A failed lookup leaves the pointer null.
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(maths.error().find("fb_no_such_function"), std::string::npos) << maths.error();

    fb::SharedLibrary missing("libfb-not-installed.so.9");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("libfb-not-installed.so.9"), std::string::npos)
        << missing.error();
    // The name exists in the maths library, but a library that did not open finds nothing.
    EXPECT_FALSE(missing.resolve(none, "cos"));
}

} // namespace
