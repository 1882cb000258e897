#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fb {

// The text-to-speech engine behind the announcement tape. Any call may throw when the engine
// refuses it.
class Speech
{
public:
    virtual ~Speech() = default;
    // Starts speaking, cutting any speech under way; returns without waiting for the end.
    virtual void Speak(const std::string &utf8) = 0;
    virtual void Stop() = 0;
    // -1 when the engine failed to speak the last text; 1 while speaking; 0 when silent.
    virtual int32_t State() = 0;
    // The modal dialog of the voice settings; its values hold for the run.
    virtual void OpenSettingsDialog(const std::string &title) = 0;
};

// Makes the engine, or returns nullptr when it cannot be made.
using SpeechFactory = std::function<std::unique_ptr<Speech>()>;

} // namespace fb
