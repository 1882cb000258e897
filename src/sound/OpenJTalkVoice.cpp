/*
 * Runs the Open JTalk program once for an utterance and turns the WAV it writes to standard output
 * into trimmed, scaled float samples. The constructor settles the paths, Installed and Usable test
 * them beforehand, and Synthesize does the work: it runs the child process, hands the output to
 * ParseWav, cuts the silence, applies the volume and, when asked, takes the reading from a trace
 * sent over a separate descriptor. Synthesize changes no member, so calls share only the paths.
 */
#include "OpenJTalkVoice.h"

#include "platform/ChildProcess.h"
#include "sound/VoiceFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace fb {

namespace {

// -60 dBFS: below it the voice is silent.
constexpr float SilenceLevel = 1e-3f;

std::string number(double value)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a point: under a locale with decimal commas 0.5
    // would reach the program as 0,5.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

uint32_t little32(const std::string &bytes, size_t at)
{
    // Goes from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, 44100. The caller
    // makes sure that four bytes are there.
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    return value;
}

uint16_t little16(const std::string &bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at])
                                 | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

bool loud(float s)
{
    return s > SilenceLevel || s < -SilenceLevel;
}

// Keeps 2 ms before the first clear sound (above -40 dBFS), faded in, so that a line starts at
// once: the voice breathes in some 8 ms below it first. After the last sound 20 ms are kept,
// for its decay.
void trimSilence(PcmBuffer &pcm)
{
    auto &s = pcm.samples;
    // base() of the reverse iterator points one past the last loud sample, so last serves as an
    // end; with no loud sample it is the beginning.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const auto first
        = std::find_if(s.begin(), last, [](float v) { return v > 1e-2f || v < -1e-2f; });
    // Also true when sounds pass -60 dBFS but none passes -40: such a buffer counts as silent and
    // is emptied.
    if (first == last) {
        s.clear();
        return;
    }
    const std::ptrdiff_t lead = pcm.sampleRate / 500;
    const std::ptrdiff_t tail = pcm.sampleRate / 50;
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - s.begin()) - lead);
    const std::ptrdiff_t end
        = std::min<std::ptrdiff_t>(std::ptrdiff_t(s.size()), (last - s.begin()) + tail);
    // The end goes first, since erasing the front would shift the index in end.
    s.erase(s.begin() + end, s.end());
    s.erase(s.begin(), s.begin() + begin);
    const std::ptrdiff_t fade = std::min<std::ptrdiff_t>(lead, std::ptrdiff_t(s.size()));
    for (std::ptrdiff_t i = 0; i < fade; ++i)
        s[size_t(i)] *= static_cast<float>(i) / static_cast<float>(fade);
}

std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    // An empty field between two commas is kept, so later fields hold their positions; an empty
    // one after a final comma is not.
    while (std::getline(in, field, ','))
        out.push_back(field);
    return out;
}

void eraseAll(std::string &text, const std::string &what)
{
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string lastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t cut = text.rfind('\n');
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

} // namespace

OpenJTalkVoice::OpenJTalkVoice(Files files)
    : m_files(std::move(files))
{
    // An empty program after this search is what Installed reports as not installed.
    if (m_files.program.empty())
        m_files.program = FindOnPath("open_jtalk");
    if (m_files.dictionary.empty())
        m_files.dictionary = OpenJTalkDictionaryDir;
}

bool OpenJTalkVoice::Installed(std::string &error) const
{
    namespace fs = std::filesystem;
    if (!IsExecutableFile(m_files.program)) {
        error = m_files.program.empty() ? "Open JTalk is not installed (no open_jtalk program)"
                                        : m_files.program + ": cannot be run";
        return false;
    }
    // With an error code the check gives false for a path that cannot be examined, where the other
    // overload would throw.
    std::error_code ec;
    for (const char *file : {"sys.dic", "unk.dic", "matrix.bin", "char.bin"}) {
        if (!fs::is_regular_file(fs::u8path(m_files.dictionary) / file, ec)) {
            error = "Open JTalk's dictionary is missing: "
                + (fs::u8path(m_files.dictionary) / file).u8string();
            return false;
        }
    }
    return true;
}

bool OpenJTalkVoice::Usable(const std::string &voiceFile, std::string &error)
{
    std::error_code ec;
    if (voiceFile.empty()) {
        error = "no voice for Open JTalk";
        return false;
    }
    std::ifstream file(std::filesystem::u8path(voiceFile), std::ios::binary);
    // Both tests are needed: opening a directory for reading can succeed on Linux, and a regular
    // file may still deny reading.
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(voiceFile), ec) || !file) {
        error = voiceFile + ": the voice cannot be read";
        return false;
    }
    return true;
}

OpenJTalkVoice::Result OpenJTalkVoice::Synthesize(const std::string &utterance,
                                                  const std::string &voiceFile,
                                                  const VoiceSettings &voice, PcmBuffer &pcm,
                                                  const std::function<bool()> &cancelled,
                                                  bool withReading) const
{
    ChildProcess run;
    run.program = m_files.program;
    // Standard output carries the WAV, so nothing else may be written there. Settings out of range
    // are brought to the nearest limit: a speed of 3 is sent as 2.
    run.arguments = {"-x", m_files.dictionary, "-m", voiceFile, "-ow", "/dev/stdout", "-r",
                     number(std::clamp(voice.speed, 0.5, 2.0)), "-fm",
                     number(std::clamp(voice.halfTones, -12.0, 12.0)),
                     // Its voices reach full scale on loud vowels and clip there: 6 dB of room.
                     "-g", "-6"};
    if (withReading) {
        // The trace gets a descriptor of its own, as mixed into standard output it would spoil the
        // WAV.
        run.arguments.insert(run.arguments.end(), {"-ot", "/dev/fd/3"});
        run.collectDescriptor3 = true;
    }
    run.input = utterance + "\n";
    run.cancelled = cancelled;
    const ChildProcess::Result ran = run.Run();
    Result result;
    // Emptied before the first return, so that a failed start or a cancelled run leaves no samples
    // of an earlier utterance.
    pcm.samples.clear();
    if (!ran.started || ran.cancelled) {
        result.problem = ran.cancelled ? "cancelled" : ran.error;
        return result;
    }
    // An exit code of 0 is not enough: output that is no WAV, or one without samples, fails too,
    // and the message then shows exit 0 with the program's last error line, if any.
    if (ran.exitCode != 0 || !ParseWav(ran.output, pcm)) {
        const std::string said = lastLine(ran.errors);
        result.problem = "open_jtalk could not read it (exit " + std::to_string(ran.exitCode)
            + (said.empty() ? std::string(")") : "; " + said + ")");
        return result;
    }
    // Trimmed before the volume is applied, so that a line at volume 0 keeps its length.
    trimSilence(pcm);
    // A volume of 150 gives a gain of 1.5: a sample of 0.5 becomes 0.75, while one of 0.8 would be
    // 1.2 and is held at 1.
    const float gain = static_cast<float>(std::clamp(voice.volume, 0, 200)) / 100.0f;
    for (float &s : pcm.samples)
        s = std::clamp(s * gain, -1.0f, 1.0f);
    result.spoken = true;
    if (withReading)
        result.reading = ReadingFromTrace(ran.descriptor3);
    return result;
}

bool ParseWav(const std::string &bytes, PcmBuffer &pcm)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    int channels = 0;
    size_t at = 12;
    // Walks the chunks, skipping unknown ones. The format must come before the data, as channels
    // stays 0 until it is read and a data chunk met earlier is passed over.
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = little32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (little16(bytes, body) != 1 || little16(bytes, body + 14) != 16)
                return false; // only the 16-bit PCM the program writes
            channels = little16(bytes, body + 2);
            pcm.sampleRate = static_cast<int>(little32(bytes, body + 4));
        } else if (id == "data" && channels > 0 && pcm.sampleRate > 0) {
            // A size larger than what follows is cut to the bytes at hand, so samples are read
            // only from within them.
            const size_t end = std::min(bytes.size(), body + size);
            pcm.channels = channels;
            pcm.samples.clear();
            for (size_t i = body; i + 1 < end; i += 2)
                pcm.samples.push_back(static_cast<int16_t>(little16(bytes, i)) / 32768.0f);
            return !pcm.samples.empty();
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return false;
}

std::string ReadingFromTrace(const std::string &trace)
{
    std::istringstream in(trace);
    std::string line;
    // Skips to the heading of the text analysis. Without one the stream is used up here, the next
    // loop does not run and the reading is empty.
    while (std::getline(in, line) && line.rfind("[Text analysis result]", 0) != 0) { }
    std::string reading;
    // An empty line ends the section, which keeps the later parts of the trace out.
    while (std::getline(in, line) && !line.empty()) {
        const std::vector<std::string> f = fields(line);
        if (f.size() < 10)
            continue;
        std::string said = f[9];
        eraseAll(said, "’");
        // A pause is added only after something said and never twice running, so ア、、イ comes out as
        // ア、イ. Other symbols are left out by the branch below.
        if (said == "、") {
            if (!reading.empty() && reading.compare(reading.size() - 3, 3, "、") != 0)
                reading += said;
        } else if (f[1] != "記号") {
            reading += said;
        }
    }
    // A pause at the very end separates nothing; 、 takes three bytes in UTF-8.
    if (reading.size() >= 3 && reading.compare(reading.size() - 3, 3, "、") == 0)
        reading.erase(reading.size() - 3);
    return reading;
}

} // namespace fb
