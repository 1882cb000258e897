#pragma once

#include <string>
#include <vector>

namespace fb {

// The dictionary of Open JTalk's Debian package.
extern const char *const OpenJTalkDictionaryDir;
// The folder of the voices that Debian's hts-voice packages install.
extern const char *const SystemVoiceDir;

// The attribution the shipped voice's licence asks for, in lines ended by '\n'.
extern const char *const VoiceCredit;

// The voice shipped with the program: share/fareboard/voices/mei/mei_normal.htsvoice under the
// executable's folder or one of the three folders above it; "" when it is not there.
std::string FindShippedVoice();

// The folders the voice dialog looks in for voices besides the shipped one's: the system's,
// the program's share/fareboard/voices and the user's ~/.local/share/fareboard/voices.
std::vector<std::string> VoiceFolders();

// The shipped voice (when there is one), then every *.htsvoice file under folders, each once,
// sorted by path.
std::vector<std::string> ListVoiceFiles(const std::vector<std::string> &folders);

} // namespace fb
