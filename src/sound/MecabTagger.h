#pragma once

#include <memory>
#include <string>
#include <vector>

struct mecab_t;

namespace fb {

struct MecabLibrary;

// One word as a MeCab dictionary cuts and reads a text.
struct MecabWord
{
    std::string surface;
    std::vector<std::string> features; // the dictionary entry's fields; few for an unknown word
    bool unknown = false; // found in no entry
    size_t offset = 0; // where the surface starts in the text, in bytes
};

// A MeCab tagger over one system dictionary (and a user dictionary), opened through the
// library's loader.
class MecabTagger
{
public:
    // nullptr, with the reason in error, when the dictionary cannot be loaded. userDictionary
    // "" leaves it out.
    static std::unique_ptr<MecabTagger> create(std::string &error, const std::string &dictionary,
                                               const std::string &userDictionary);
    ~MecabTagger();

    // Not safe to call from two threads at once.
    std::vector<MecabWord> Parse(const std::string &text);

private:
    using Tagger = std::unique_ptr<mecab_t, void (*)(mecab_t *)>;
    MecabTagger(const MecabLibrary &mecab, Tagger tagger);

    const MecabLibrary &m_mecab;
    Tagger m_tagger;
};

// The pronunciation of a dictionary word (field 8: は as a particle gives ワ), else its reading
// (field 7), else "".
std::string PronunciationOf(const MecabWord &word);

} // namespace fb
