/*
 * Turns Japanese text into kana in stages: pieces with a given reading and counted numbers are set
 * aside, MeCab reads what lies between them, and the digits and Latin letters still left are
 * spelled out over the joined result. create builds the tagger and Read drives it through tag;
 * Installed opens the library and looks for the dictionary's files without building a tagger. Read
 * and SetReadings share one mutex, which guards both the tagger and the current matcher.
 */
#include "JapaneseReader.h"

#include "platform/ExecutablePath.h"
#include "sound/CounterReadings.h"
#include "sound/LetterReader.h"
#include "sound/MecabLibrary.h"
#include "sound/NumberReader.h"
#include "sound/ReadingMatcher.h"
#include "sound/ReadingText.h"

#include <filesystem>
#include <vector>

namespace fb {

const char *const SystemDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";

namespace {

// Field 8 of an IPA dictionary entry is its pronunciation (は as a particle gives ワ).
std::string pronunciationOf(const mecab_node_t *node)
{
    const std::string feature = node->feature ? node->feature : "";
    size_t start = 0;
    // Each pass moves start just past the next comma, so eight passes land on the field with index
    // 8, counting from 0. An entry with fewer commas leaves npos, and the surface text is used
    // instead.
    for (int field = 0; field < 8 && start != std::string::npos; ++field) {
        start = feature.find(',', start);
        if (start != std::string::npos)
            ++start;
    }
    if (start != std::string::npos) {
        // When this is the last field, find gives npos; npos less start is still longer than what
        // remains, so substr runs to the end.
        const std::string value = feature.substr(start, feature.find(',', start) - start);
        if (!value.empty() && value != "*")
            return value;
    }
    // The surface points into the parsed sentence and has no terminator of its own, so the length
    // must be passed.
    return std::string(node->surface, node->length);
}

} // namespace

std::string FindUserDictionary()
{
    namespace fs = std::filesystem;
    fs::path dir = fs::u8path(ExecutableDir());
    for (int up = 0; up < 4; ++up) {
        const fs::path candidate = dir / "share" / "fareboard" / "user.dic";
        // With an error code, a folder that cannot be looked into counts as having no dictionary
        // instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return candidate.u8string();
        // The root is its own parent, so the climb ends there.
        if (!dir.has_parent_path() || dir.parent_path() == dir)
            break;
        dir = dir.parent_path();
    }
    return {};
}

std::unique_ptr<JapaneseReader> JapaneseReader::create(std::string &error,
                                                       const std::string &userDictionary,
                                                       const std::string &systemDictionary)
{
    // Arguments go as a vector so that paths with spaces stay whole.
    std::vector<std::string> args = {"fareboard", "-d", systemDictionary};
    std::error_code ec;
    if (!userDictionary.empty() && std::filesystem::is_regular_file(userDictionary, ec)) {
        args.push_back("-u");
        args.push_back(userDictionary);
    }
    // MeCab wants a resource file and fails without one; an empty one will do, as the dictionary
    // is named by -d.
    if (!std::filesystem::exists("/etc/mecabrc", ec)) {
        args.push_back("-r");
        args.push_back("/dev/null");
    }
    // These pointers lead into the strings of args, which must not change or grow until mecab_new
    // has returned.
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    const MecabLibrary *mecab = OpenMecab(error);
    if (!mecab)
        return nullptr;
    Tagger tagger(mecab->mecab_new(static_cast<int>(argv.size()), argv.data()),
                  mecab->mecab_destroy);
    if (!tagger) {
        // There is no tagger to ask, so a null argument fetches the reason the creation failed.
        const char *why = mecab->mecab_strerror(nullptr);
        error = why && *why ? why : "the MeCab dictionary cannot be loaded";
        return nullptr;
    }
    return std::unique_ptr<JapaneseReader>(new JapaneseReader(*mecab, std::move(tagger)));
}

bool JapaneseReader::Installed(std::string &error, const std::string &systemDictionary)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Stops at the first file that is absent, so error names just that one.
    for (const char *file : {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"}) {
        if (!fs::is_regular_file(fs::u8path(systemDictionary) / file, ec)) {
            error = "the MeCab dictionary is missing: "
                + (fs::u8path(systemDictionary) / file).u8string();
            return false;
        }
    }
    return OpenMecab(error) != nullptr;
}

JapaneseReader::JapaneseReader(const MecabLibrary &mecab, Tagger tagger)
    : m_mecab(mecab)
    , m_tagger(std::move(tagger))
{ }

JapaneseReader::~JapaneseReader() = default;

void JapaneseReader::SetReadings(const std::vector<SpokenReading> &readings)
{
    // Built before the lock is taken, so that a Read does not have to wait for it.
    auto matcher = std::make_unique<ReadingMatcher>(readings);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readings = std::move(matcher);
}

// The caller must hold m_mutex: the nodes belong to the tagger, and the next parse overwrites
// them.
std::string JapaneseReader::tag(const std::string &text)
{
    std::string kana;
    for (const mecab_node_t *node = m_mecab.mecab_sparse_tonode(m_tagger.get(), text.c_str()); node;
         node = node->next) {
        // The begin and end markers carry no text of the sentence.
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        // Keep a space of the text so that "1 2" stays two numbers.
        if (node->rlength > node->length)
            kana += ' ';
        // An unknown word has no pronunciation to look up, so its own text is kept; digits and
        // letters among it are spelled out at the end of Read.
        kana += node->stat == MECAB_UNK_NODE ? std::string(node->surface, node->length)
                                             : pronunciationOf(node);
    }
    return kana;
}

std::string JapaneseReader::Read(const std::string &utf8)
{
    // Numbers and letters are spelled out only after MeCab has cut the text: spelled out
    // before, they spoil its segmentation. Readings and counted numbers are cut out first, so
    // that the dictionary never sees them.
    const std::string text = NormalizeForReading(utf8);
    std::string kana;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without readings the whole text is a single piece still to be read.
        const std::vector<ReadingPiece> pieces
            = m_readings ? m_readings->Split(text) : std::vector<ReadingPiece> {{text, false}};
        for (const ReadingPiece &piece : pieces) {
            if (piece.given) {
                kana += piece.text;
                continue;
            }
            // Counted numbers come back already read; only the parts between them go to MeCab.
            for (const ReadingPiece &part : ReadCountersIn(piece.text))
                kana += part.given ? part.text : tag(part.text);
        }
    }
    // Runs over the whole joined text, given readings included, and needs no lock because kana is
    // local.
    return ReadLettersIn(ReadNumbersIn(kana));
}

} // namespace fb
