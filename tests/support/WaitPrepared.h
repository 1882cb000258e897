#pragma once

#include "sound/JapaneseSpeech.h"

#include <chrono>
#include <string>
#include <thread>

namespace fb::test {

// Waits until a Speak of text would start at once; the 10 s limit only ends a test that fails.
inline bool WaitPrepared(const JapaneseSpeech &speech, const std::string &text)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!speech.Prepared(text)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace fb::test
