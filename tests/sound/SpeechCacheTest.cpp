/*
 * Checks a cache of synthesised speech through one sequence of calls: Want names the texts, Store
 * files a result under a text and a key, and Find and NextMissing read back what is held and what
 * is still to be made. Each step builds on the state left by the ones before it.
 */
#include "sound/SpeechCache.h"

#include <gtest/gtest.h>

namespace {

using fb::SpeechCache;

TEST(SpeechCache, KeepsOnlyTheWantedTextsUnderTheKeyTheyWereMadeWith)
{
    SpeechCache cache;
    const SpeechCache::Key key;
    SpeechCache::Key louder;
    louder.voice.volume = 150;
    SpeechCache::Key newReadings;
    newReadings.readings = 1;
    const auto pcm = std::make_shared<const fb::PcmBuffer>();

    cache.Want({"a", "b", "a"});
    EXPECT_EQ(cache.NextMissing(key), "a");
    cache.Store("c", key, pcm);
    EXPECT_EQ(cache.Find("c", key), nullptr) << "a text not wanted is not kept";
    cache.Store("a", key, pcm);
    EXPECT_EQ(cache.Find("a", key), pcm);
    EXPECT_EQ(cache.Find("a", louder), nullptr);
    EXPECT_EQ(cache.Find("a", newReadings), nullptr);
    EXPECT_EQ(cache.NextMissing(key), "b");
    // "a" is held only under the plain key, so for the louder one it is missing again.
    EXPECT_EQ(cache.NextMissing(louder), "a");

    // A text with nothing to say is not made again, and never found.
    cache.Store("b", key, nullptr);
    EXPECT_EQ(cache.Find("b", key), nullptr);
    EXPECT_EQ(cache.NextMissing(key), std::nullopt);

    // Wanting "b" alone is what drops "a"; wanting it again does not bring its sound back.
    cache.Want({"b"});
    cache.Want({"a", "b"});
    EXPECT_EQ(cache.Find("a", key), nullptr) << "a line is dropped once its text is not wanted";
    EXPECT_EQ(cache.NextMissing(key), "a");
}

} // namespace
