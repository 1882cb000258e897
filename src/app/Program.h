#pragma once

#include "app/CommandLine.h"
#include "app/Session.h"
#include "platform/Clock.h"
#include "platform/FileLock.h"

#include <QRect>

#include <QTimer>
#include <functional>

#include <memory>

namespace fb {

class ScaledBoard;
class SilentAudioOut;
class TripPlayer;

// The running program as its command line asks: the session with its settings file and its
// sound, the data folders, the board enlarged or on the whole screen, and a route typed in.
class Program
{
public:
    // seams: the platform services, as for a session; the options choose the audio output
    // and the settings file where they say so.
    explicit Program(ProgramOptions options, SessionSeams seams = {});
    ~Program();

    // The board's start-up, then what the options add to it.
    void Start();
    // The room for windows on the screen at a point; the screen's available area unless a test
    // gives another, before Start().
    void SetScreenArea(std::function<QRect(const QPoint &)> area)
    {
        m_screenArea = std::move(area);
    }

    // The sample an installed copy brings, whose settings a first start takes; the one beside
    // the executable unless a test gives another, before Start().
    void SetInstalledSample(std::string folder) { m_installedSample = std::move(folder); }

    Session &Running() { return *m_session; }
    // The enlarged board, when the options ask for one.
    ScaledBoard *Enlarged() { return m_enlarged.get(); }
    // The trip player, which plays when the options or the control channel ask.
    TripPlayer &Player() { return *m_player; }

private:
    void typeRoute();
    void useInstalledSample(bool firstStart);
    void makePlayer(const Clock &clock);
    // Lowers the enlarged board's scale to the largest its screen holds and keeps it there.
    void fitEnlargedBoard();
    void togglePanel();

    void saySettingsInUse();

    ProgramOptions m_options;
    SystemClock m_clock;
    // Held while the program runs, over the settings file and the options beside it.
    std::unique_ptr<FileLock> m_settingsLock;
    std::unique_ptr<ShiftedClock> m_shiftedClock;
    std::unique_ptr<SilentAudioOut> m_silence;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ScaledBoard> m_enlarged;
    QTimer m_playerTimer;
    std::unique_ptr<TripPlayer> m_player;
    int m_playerListener = 0;
    std::function<QRect(const QPoint &)> m_screenArea;
    std::string m_installedSample;
};

} // namespace fb
