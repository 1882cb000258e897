#pragma once

#include "platform/Speech.h"
#include "sound/PlaceNameRules.h"
#include "sound/ReadToken.h"
#include "sound/ReadingPiece.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fb {

class MecabTagger;
struct MecabWord;
class ReadingMatcher;

// The system dictionary the reader loads.
extern const char *const SystemDictionaryDir;

// Turns Japanese text into the katakana the voice speaks, with MeCab and the IPA dictionary; a
// kanji that dictionary does not know is looked up in a second one (FindSecondDictionary).
class JapaneseReader
{
public:
    // nullptr, with the reason in error, when the dictionary cannot be loaded. The user
    // dictionary is optional: "" or a missing file leaves it out; so is the second dictionary.
    static std::unique_ptr<JapaneseReader>
    create(std::string &error, const std::string &userDictionary,
           const std::string &systemDictionary = SystemDictionaryDir,
           const std::string &secondDictionary = FindSecondDictionary());
    ~JapaneseReader();
    // Whether MeCab opens and the system dictionary's files are there (found without loading
    // it); false with the reason in error.
    static bool Installed(std::string &error,
                          const std::string &systemDictionary = SystemDictionaryDir);
    // The second dictionary built with the program: share/fareboard/naist-jdic under the
    // executable's folder or one of the three folders above it; "" when there is none.
    static std::string FindSecondDictionary();

    // The reading a voice without a text analysis of its own speaks: katakana, ー and the
    // pauses 、 and 。 only. Safe to call from any thread; calls run one at a time.
    std::string Read(const std::string &utf8);
    // The same text for a voice that analyses text itself: given pieces are katakana this
    // reader decides (the readings, the counters, the user dictionary's words, what the second
    // dictionary reads, our rules for names); text pieces keep the words the system dictionary
    // knows, pauses as "、", and nothing a voice would spell out.
    std::vector<ReadingPiece> ReadPieces(const std::string &utf8);
    // The words behind both, in order, with what read each.
    std::vector<ReadToken> Words(const std::string &utf8);
    // Words read as given before the dictionary sees the text (longest match first).
    void SetReadings(const std::vector<SpokenReading> &readings);

private:
    JapaneseReader(std::unique_ptr<MecabTagger> tagger, std::string secondDictionary);
    std::vector<ReadToken> tokens(const std::string &utf8);
    // before: the text just before the phrase, which the dictionary sees as its context.
    std::vector<ReadToken> tagPhrase(const std::string &phrase, const std::string &before = {});
    MecabTagger *second();
    // A piece of text no reading matched, after before (see tagPhrase).
    void readText(const std::string &text, std::string before, std::vector<ReadToken> &out);
    std::vector<MecabWord> parseAfter(const std::string &before, const std::string &phrase);
    void readUnknown(const std::string &surface, const std::string &partOfSpeech,
                     std::vector<ReadToken> &out);

    std::unique_ptr<MecabTagger> m_tagger;
    std::string m_secondPath;
    std::unique_ptr<MecabTagger> m_second; // opened at the first word the first one lacks
    bool m_secondTried = false;
    std::unique_ptr<ReadingMatcher> m_readings;
    PlaceNameContext m_context;
    std::mutex m_mutex;
};

// The user dictionary built with the program: share/fareboard/user.dic under the executable's
// folder or one of the three folders above it; "" when there is none.
std::string FindUserDictionary();

} // namespace fb
