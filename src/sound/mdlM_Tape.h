#pragma once

#include "platform/Speech.h"
#include "route/Tape.h"
#include "sound/TapeRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb {

class PanelView;
class SoundPlayer;
struct Settings;

// The announcement tape: the current route's lines, the position on them, and the speech engine
// that reads them out. No failure of the tape reaches the operator as a message.
class mdlM_Tape : public Tape
{
public:
    // report takes the lines of a readings file that cannot be used (standard error when
    // empty).
    mdlM_Tape(const Settings &settings, SoundPlayer &player, PanelView &panel,
              SpeechFactory makeSpeech, VoiceDialogOpener openVoiceDialog,
              std::function<std::string()> osInfo = {},
              std::function<void(const std::string &)> report = {});
    ~mdlM_Tape() override;

    void InitTts();
    void LoadTape(const std::string &folder, const std::string &route) override;
    // Hands the engine the entries of readings.csv in folder (none when there is no such
    // file), after the towns of the cities its "# city:" lines name. Each malformed line is
    // reported once, with file and line, and left out.
    void LoadReadings(const std::string &folder);
    bool TtsAvailable() const override { return m_ttsAvailable; }
    void TapeNext();
    void TapeBack();
    void StopTape();
    void AdjustVoice();
    int32_t GetTapePos() const { return m_tapePos; }
    // Puts the tape at line pos (0: before the first line), kept within the tape, without a
    // sound or a word.
    void SetTapePos(int32_t pos);
    void PlaceForStop(int16_t row) override;
    int32_t GetTapeCount() const { return m_tapeCount; }
    int16_t GetTapeStepFlag(int32_t pos) const;
    int16_t GetTapeSoundFlag(int32_t pos) const;
    void SpeakTape(int32_t pos);
    // Whether the engine is saying a line, or making one to say.
    bool Speaking();
    void ReleaseTts();

    // The lines as loaded, for display.
    const std::vector<TapeRecord> &TapeLines() const { return m_tapeLines; }

private:
    bool reportsVista() const;
    const TapeRecord *line(int32_t pos) const;
    void preBroadcast(const std::string &sound, const char *channel);
    void prepareNeighbours();

    const Settings &m_settings;
    SoundPlayer &m_player;
    PanelView &m_panel;
    SpeechFactory m_makeSpeech;
    VoiceDialogOpener m_openVoiceDialog;
    std::function<std::string()> m_osInfo;
    std::function<void(const std::string &)> m_report;

    bool m_ttsAvailable = false;
    std::unique_ptr<Speech> m_tts;
    std::vector<TapeRecord> m_tapeLines;
    int32_t m_tapeCount = 0;
    int32_t m_tapePos = 0;
    std::vector<SpokenReading> m_readings; // what the engine has
    std::vector<std::string> m_reported; // readings problems already told
};

// The file of a route's tape in folder ("" for the working directory): the entry whose name
// equals route + "tp.csv" regardless of case, an exact match first; "" when there is none.
std::string FindTapeFile(const std::string &folder, const std::string &route);
// The readings file of the tape data folder, found the same way; "" when there is none.
std::string FindReadingsFile(const std::string &folder);

} // namespace fb
