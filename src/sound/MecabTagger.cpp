/*
 * Cuts a text into words with MeCab and picks how a word is read. Creating a tagger builds MeCab's
 * arguments, gets the library's calls from the shared loader and wraps the opened tagger so that
 * the library's own destroy call frees it. Parsing copies MeCab's nodes into words, whose split
 * fields the pronunciation lookup then reads by index.
 */
#include "MecabTagger.h"

#include "sound/MecabLibrary.h"

#include <filesystem>

namespace fb {

namespace {

// Empty fields are kept so that field indexes hold: "a,,b" gives "a", "" and "b". Null gives one
// empty field.
std::vector<std::string> splitFeatures(const char *feature)
{
    std::vector<std::string> fields;
    const std::string text = feature ? feature : "";
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

} // namespace

std::unique_ptr<MecabTagger> MecabTagger::create(std::string &error, const std::string &dictionary,
                                                 const std::string &userDictionary)
{
    // Arguments go as a vector so that paths with spaces stay whole.
    std::vector<std::string> args = {"fareboard", "-d", dictionary};
    std::error_code ec;
    // A user dictionary that is named but is no regular file is left out without an error.
    if (!userDictionary.empty() && std::filesystem::is_regular_file(userDictionary, ec)) {
        args.push_back("-u");
        args.push_back(userDictionary);
    }
    // MeCab does not open without an rc file, so an empty one stands in.
    if (!std::filesystem::exists("/etc/mecabrc", ec)) {
        args.push_back("-r");
        args.push_back("/dev/null");
    }
    // Filled only once args is complete: a later push_back could move the strings these pointers
    // lead into.
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    const MecabLibrary *mecab = OpenMecab(error);
    if (!mecab)
        return nullptr;
    Tagger tagger(mecab->mecab_new(static_cast<int>(argv.size()), argv.data()),
                  mecab->mecab_destroy);
    if (!tagger) {
        const char *why = mecab->mecab_strerror(nullptr);
        error = why && *why ? why : "the MeCab dictionary cannot be loaded: " + dictionary;
        return nullptr;
    }
    return std::unique_ptr<MecabTagger>(new MecabTagger(*mecab, std::move(tagger)));
}

MecabTagger::MecabTagger(const MecabLibrary &mecab, Tagger tagger)
    : m_mecab(mecab)
    , m_tagger(std::move(tagger))
{ }

MecabTagger::~MecabTagger() = default;

std::vector<MecabWord> MecabTagger::Parse(const std::string &text)
{
    std::vector<MecabWord> words;
    size_t offset = 0; // the spaces a word skips count in its rlength
    const mecab_node_t *node = m_mecab.mecab_sparse_tonode(m_tagger.get(), text.c_str());
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        MecabWord word;
        // The surface has no terminator of its own; length, in bytes, ends it.
        word.surface.assign(node->surface, node->length);
        word.features = splitFeatures(node->feature);
        word.unknown = node->stat == MECAB_UNK_NODE;
        // For " ab" rlength is 3 and length 2, so the word starts at byte 1 and the next one
        // counts from 3.
        word.offset = offset + (node->rlength - node->length);
        offset += node->rlength;
        words.push_back(std::move(word));
    }
    return words;
}

std::string PronunciationOf(const MecabWord &word)
{
    // The size check covers unknown words, which have few fields; "*" stands for a field without a
    // value.
    for (size_t field : {size_t(8), size_t(7)}) {
        if (word.features.size() > field && !word.features[field].empty()
            && word.features[field] != "*")
            return word.features[field];
    }
    return {};
}

} // namespace fb
