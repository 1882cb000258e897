#pragma once

#include "platform/Speech.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct mecab_t;

namespace fb {

class ReadingMatcher;
struct MecabLibrary;

// The system dictionary the reader loads.
extern const char *const SystemDictionaryDir;

// Turns Japanese text into the katakana the voice speaks, with MeCab and the IPA dictionary.
class JapaneseReader
{
public:
    // nullptr, with the reason in error, when the dictionary cannot be loaded. The user
    // dictionary is optional: "" or a missing file leaves it out.
    static std::unique_ptr<JapaneseReader>
    create(std::string &error, const std::string &userDictionary,
           const std::string &systemDictionary = SystemDictionaryDir);
    ~JapaneseReader();
    // Whether MeCab opens and the system dictionary's files are there (found without loading
    // it); false with the reason in error.
    static bool Installed(std::string &error,
                          const std::string &systemDictionary = SystemDictionaryDir);

    // Safe to call from any thread; calls run one at a time.
    std::string Read(const std::string &utf8);
    // Words read as given before the dictionary sees the text (longest match first).
    void SetReadings(const std::vector<SpokenReading> &readings);

private:
    using Tagger = std::unique_ptr<mecab_t, void (*)(mecab_t *)>;
    JapaneseReader(const MecabLibrary &mecab, Tagger tagger);
    std::string tag(const std::string &text);

    const MecabLibrary &m_mecab;
    Tagger m_tagger;
    std::unique_ptr<ReadingMatcher> m_readings;
    std::mutex m_mutex;
};

// The user dictionary built with the program: share/fareboard/user.dic under the executable's
// folder or one of the three folders above it; "" when there is none.
std::string FindUserDictionary();

} // namespace fb
