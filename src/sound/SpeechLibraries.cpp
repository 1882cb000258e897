/*
 * Tries the two speech libraries in turn on a new thread; the second is tried even if the first
 * fails.
 */
#include "SpeechLibraries.h"

#include "sound/EspeakNgLibrary.h"
#include "sound/MecabLibrary.h"

#include <string>

namespace fb {

std::shared_future<void> OpenSpeechLibrariesAhead()
{
    // The last copy of this future waits for the task when destroyed.
    return std::async(std::launch::async,
                      [] {
                          std::string error;
                          OpenMecab(error);
                          OpenEspeakNg(error);
                      })
        .share();
}

} // namespace fb
