/*
 * Steps through a route's announcement lines and has a speech engine read them. InitTts has to run
 * before LoadTape, because loading gives the engine its readings and enables the controls only if
 * an engine was made. A step moves the position, plays the sound that precedes the line, speaks
 * the line and then has the engine prepare the lines around it. Without an engine the position
 * still moves and the sounds still play.
 */
#include "mdlM_Tape.h"

#include "companion/OsInfo.h"
#include "route/PanelView.h"
#include "route/SoundPlayer.h"
#include "settings/Settings.h"
#include "sound/ReadingsFile.h"
#include "sound/TapeFile.h"
#include "sound/TownList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fb {

namespace {

const char *const VistaName = "Windows Vista";

std::string lowerAscii(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a UTF-8 name can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool readWholeFile(const std::string &path, std::string &bytes)
{
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    // An empty file sets the fail bit of text, not the bad bit of file, so it counts as read and
    // gives empty bytes.
    text << file.rdbuf();
    if (file.bad())
        return false;
    bytes = text.str();
    return true;
}

bool sameReadings(const std::vector<SpokenReading> &a, const std::vector<SpokenReading> &b)
{
    // Order counts too: the same entries in another order are a different list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.written == y.written && x.reading == y.reading && x.town == y.town;
    });
}

// The entry of folder named wanted regardless of case, an exact match first.
std::string findFile(const std::string &folder, const std::string &wanted)
{
    namespace fs = std::filesystem;
    const fs::path dir = folder.empty() ? fs::path(".") : fs::u8path(folder);
    std::error_code ec;
    const fs::path exact = dir / fs::u8path(wanted);
    if (fs::is_regular_file(exact, ec))
        return exact.u8string();
    const std::string lowered = lowerAscii(wanted);
    // Among names that differ only in case the first one the directory yields wins, and that order
    // is unspecified.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (lowerAscii(it->path().filename().u8string()) == lowered && it->is_regular_file(ec))
            return it->path().u8string();
    }
    return {};
}

} // namespace

std::string FindTapeFile(const std::string &folder, const std::string &route)
{
    return findFile(folder, route + "tp.csv");
}

std::string FindReadingsFile(const std::string &folder)
{
    return findFile(folder, "readings.csv");
}

// The settings, player and panel are held by reference and must outlive this object; a changed
// setting takes effect at the next step. No engine is made here.
mdlM_Tape::mdlM_Tape(const Settings &settings, SoundPlayer &player, PanelView &panel,
                     SpeechFactory makeSpeech, VoiceDialogOpener openVoiceDialog,
                     std::function<std::string()> osInfo,
                     std::function<void(const std::string &)> report)
    : m_settings(settings)
    , m_player(player)
    , m_panel(panel)
    , m_makeSpeech(std::move(makeSpeech))
    , m_openVoiceDialog(std::move(openVoiceDialog))
    , m_osInfo(osInfo ? std::move(osInfo) : std::function<std::string()>(GetOsInfo))
    , m_report(report ? std::move(report)
                      : std::function<void(const std::string &)>(
                          [](const std::string &line) { std::cerr << line << std::endl; }))
{ }

mdlM_Tape::~mdlM_Tape() = default;

bool mdlM_Tape::reportsVista() const
{
    return m_osInfo() == VistaName;
}

// A factory that is empty, throws or returns null leaves the tape without an engine, and the
// caption and the controls show it.
void mdlM_Tape::InitTts()
{
    if (!reportsVista() && m_makeSpeech) {
        try {
            m_tts = m_makeSpeech();
        } catch (const std::exception &) {
            m_tts.reset();
        }
    }
    m_ttsAvailable = m_tts != nullptr;
    m_panel.SetTapeGroupCaption(m_ttsAvailable ? "音合使用可" : "音合使用不可");
    m_panel.SetControlsEnabled(PanelControls::TapeGroup, m_ttsAvailable);
}

void mdlM_Tape::LoadReadings(const std::string &folder)
{
    // Stays empty when the file is missing or cannot be read, so the engine then gets an empty
    // list in place of the previous folder's entries.
    std::vector<SpokenReading> readings;
    const std::string path = FindReadingsFile(folder);
    std::ifstream file;
    if (!path.empty())
        file.open(std::filesystem::u8path(path), std::ios::binary);
    ReadingsFileContent content;
    if (file && ReadReadingsFile(file, content)) {
        std::vector<std::string> told;
        for (const auto &problem : content.problems)
            told.push_back(path + ":" + std::to_string(problem.line) + ": " + problem.message);
        // The towns of the route's city come first, so that the file's own lines win.
        std::vector<std::string> unknown;
        readings = TownReadingsOf(content.cities, &unknown);
        for (const std::string &city : unknown)
            told.push_back(path + ": the town list holds no city " + city
                           + "; its towns are read by the dictionary");
        for (const std::string &line : told) {
            // Told lines are kept for the life of this object, so loading the same folder again
            // does not repeat them. The path is part of the text, so the same problem in another
            // file is told separately. This happens even without an engine.
            if (std::find(m_reported.begin(), m_reported.end(), line) == m_reported.end()) {
                m_reported.push_back(line);
                m_report(line);
            }
        }
        readings.insert(readings.end(), content.entries.begin(), content.entries.end());
    }
    if (!m_tts || sameReadings(readings, m_readings))
        return;
    // m_readings changes only once the engine has taken the list; after an exception the lists
    // still differ, and the next load tries again.
    try {
        m_tts->SetReadings(readings);
        m_readings = std::move(readings);
    } catch (const std::exception &) { }
}

void mdlM_Tape::LoadTape(const std::string &folder, const std::string &route)
{
    if (reportsVista())
        return;
    LoadReadings(folder);
    std::string bytes;
    const std::string path = FindTapeFile(folder, route);
    if (path.empty() || !readWholeFile(path, bytes)) {
        m_panel.SetControlsEnabled(PanelControls::TapeGroup, false);
        return;
    }
    TapeFileContent content = ReadTapeFile(bytes);
    m_tapeCount = content.lineCount;
    if (content.lineCount == 0) {
        // No line to step to: nothing of the previous tape may be spoken now.
        m_tapeLines.clear();
        // With no lines left, line() finds nothing and the engine is handed an empty list to
        // prepare.
        prepareNeighbours();
        m_panel.SetControlsEnabled(PanelControls::TapeGroup, false);
        return;
    }
    m_tapeLines = std::move(content.records);
    // Makes the vector as long as m_tapeCount, adding blank records if fewer were read, so that
    // each position from 1 to the count has a record.
    m_tapeLines.resize(static_cast<size_t>(content.lineCount));
    if (!content.ok()) {
        m_tapePos = content.failedLine;
        m_panel.SetControlsEnabled(PanelControls::TapeGroup, false);
        return;
    }
    if (m_ttsAvailable) {
        m_panel.SetControlsEnabled(PanelControls::TapeGroup, true);
        m_panel.SetControlsEnabled(PanelControls::TapeButtons, true);
    }
    m_tapePos = 0;
    prepareNeighbours();
}

// Positions count from 1, the vector from 0. Outside the tape the result is null, which callers
// take as flag 0 or nothing to speak. The pointer holds only until the next load replaces the
// lines.
const TapeRecord *mdlM_Tape::line(int32_t pos) const
{
    if (pos < 1 || pos > m_tapeCount || static_cast<size_t>(pos) > m_tapeLines.size())
        return nullptr;
    return &m_tapeLines[static_cast<size_t>(pos - 1)];
}

void mdlM_Tape::SetTapePos(int32_t pos)
{
    m_tapePos = std::clamp(pos, int32_t {0}, m_tapeCount);
    prepareNeighbours();
}

// Stops on the line with the step flag numbered row - 1, so that the next TapeNext speaks the line
// after it. With step flags 1, 0, 1, 0, row 1 gives position 0, row 2 gives 1 and row 3 gives 3.
// If the tape has too few step lines, it ends on the last line.
void mdlM_Tape::PlaceForStop(int16_t row)
{
    int32_t stepsBefore = row - 1;
    int32_t pos = 0;
    while (stepsBefore > 0 && pos < m_tapeCount) {
        ++pos;
        if (GetTapeStepFlag(pos) == 1)
            --stepsBefore;
    }
    SetTapePos(pos);
}

int16_t mdlM_Tape::GetTapeStepFlag(int32_t pos) const
{
    const TapeRecord *record = line(pos);
    return record ? record->StepFlag : int16_t(0);
}

int16_t mdlM_Tape::GetTapeSoundFlag(int32_t pos) const
{
    const TapeRecord *record = line(pos);
    return record ? record->SoundFlag : int16_t(0);
}

void mdlM_Tape::preBroadcast(const std::string &sound, const char *channel)
{
    // A sound flag outside 1..3 arrives here as an empty name, and the line is then spoken without
    // a sound before it.
    if (sound.empty())
        return;
    const int16_t wait = m_settings.PreBroadcastSync == 1 ? -1 : 0;
    m_player.PlaySnd(sound, channel, wait, 0);
}

namespace {

// Sound flags 1..3 pick SelectSound[4..6].
std::string soundByFlag(const Settings &settings, int16_t flag)
{
    if (flag < 1 || flag > 3)
        return {};
    return settings.SelectSound[static_cast<size_t>(flag + 3)];
}

} // namespace

void mdlM_Tape::TapeNext()
{
    try {
        ++m_tapePos;
        // A step past the last line is undone and returns at once, without a sound and without
        // speaking the last line again.
        if (m_tapePos > m_tapeCount) {
            m_tapePos = m_tapeCount;
            return;
        }
        // With PreBroadcastByFlag at 0 the lines share SelectSound[3]; otherwise each line's own
        // flag chooses.
        const std::string sound = m_settings.PreBroadcastByFlag == 0
            ? m_settings.SelectSound[3]
            : soundByFlag(m_settings, GetTapeSoundFlag(m_tapePos));
        preBroadcast(sound, "S3");
        SpeakTape(m_tapePos);
        prepareNeighbours();
    } catch (const std::exception &) { }
}

void mdlM_Tape::TapeBack()
{
    try {
        --m_tapePos;
        if (m_tapePos < 1) {
            m_tapePos = 1;
            return;
        }
        // Unlike TapeNext, this goes by the line's flag whatever PreBroadcastByFlag says, and uses
        // another channel.
        preBroadcast(soundByFlag(m_settings, GetTapeSoundFlag(m_tapePos)), "S2");
        SpeakTape(m_tapePos);
        prepareNeighbours();
    } catch (const std::exception &) { }
}

// Stops the engine first, so a quick second step replaces the line being spoken. Exceptions pass
// through: TapeNext and TapeBack catch them, a direct caller has to do so itself.
void mdlM_Tape::SpeakTape(int32_t pos)
{
    const TapeRecord *record = line(pos);
    if (!m_tts || !record)
        return;
    m_tts->Stop();
    m_tts->Speak(record->Text);
    const int32_t state = m_tts->State();
    if (state == -1)
        m_tts->Stop();
}

// An engine that throws when asked counts as silent, as does having none.
bool mdlM_Tape::Speaking()
{
    try {
        return m_tts && m_tts->State() == 1;
    } catch (const std::exception &) {
        return false;
    }
}

void mdlM_Tape::prepareNeighbours()
{
    // The lines that 送り and 戻し would speak next, 送り's first, and the line of the position,
    // which a 送り after a 戻し speaks again: a step then leaves one line to make, not two.
    if (!m_tts)
        return;
    std::vector<std::string> texts;
    for (const int32_t pos : {m_tapePos + 1, m_tapePos - 1, m_tapePos}) {
        if (const TapeRecord *record = line(pos))
            texts.push_back(record->Text);
    }
    try {
        m_tts->Prepare(std::move(texts));
    } catch (const std::exception &) { }
}

void mdlM_Tape::StopTape()
{
    try {
        if (m_tts)
            m_tts->Stop();
    } catch (const std::exception &) { }
}

void mdlM_Tape::AdjustVoice()
{
    try {
        if (m_tts && m_openVoiceDialog)
            m_openVoiceDialog(*m_tts, "音声の調節");
    } catch (const std::exception &) { }
}

// Speaking, stopping, preparing and the voice dialog each test m_tts, so they do nothing from here
// on until InitTts makes another engine.
void mdlM_Tape::ReleaseTts()
{
    m_tts.reset();
}

} // namespace fb
