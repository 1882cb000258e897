#pragma once

#include "platform/Speech.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace fb {

class SpeechLine;

// The speech engine of a recording. Its worker synthesises in real time, while the recording
// clock stands still; a finished line waits here until the recorder starts it at the edge of
// a frame, so that it starts at the same point of the video on every run.
class SpeechQueue
{
public:
    // Makes the Japanese engine over line, with its finished lines held here. The engine it
    // makes must not outlive this queue.
    SpeechFactory Factory(SpeechLine &line);

    // Waits until the engine has no line in the making, then starts what it has finished.
    // Throws std::runtime_error when the engine stops answering.
    void Settle();
    // Whether the engine is speaking or making a line.
    bool Busy();
    // Why the engine could not be made; empty when it was, or before it was asked for.
    std::string Problem();

    // How long Settle waits for one line before it gives up.
    static constexpr std::chrono::seconds LongestSynthesis {60};

private:
    bool runFinished();
    Speech *engine();

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::function<void()>> m_finished;
    Speech *m_engine = nullptr; // owned by the tape, made by Factory
    SpeechLine *m_line = nullptr;
    std::string m_problem;
};

} // namespace fb
