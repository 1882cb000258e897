#pragma once

#include <future>

namespace fb {

// Opens the speech engine's libraries on a thread of its own, from before the application
// exists, so that the start-up's check of the engine finds them open; a failure is kept and
// reported by that check as before.
std::shared_future<void> OpenSpeechLibrariesAhead();

} // namespace fb
