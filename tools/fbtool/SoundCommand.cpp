// fbtool sound: what the sound player makes of a file, and playing it.
#include "Command.h"
#include "CommandParser.h"

#include "platform/Clock.h"
#include "platform/Waiter.h"
#include "sound/ChannelAlias.h"
#include "sound/SdlAudioOut.h"
#include "sound/SoundDecoder.h"
#include "sound/mdlSndAPI.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace {

// Decodes sound files to tell their type, length and peak, or plays one file to its end. run picks
// info or play by the first word and passes on the words after it. info uses one decoder for all
// its files and carries on after a file that gives no clip, while play joins an audio output, a
// waiter and a clock into a player. This text is both the registered help and the answer to a call
// without arguments.
const char *const Usage
    = "  fbtool sound info FILE...             type, length and peak as the player decodes them\n"
      "  fbtool sound play FILE [--channel S1] play a file synchronously, as PlaySnd does\n";

// No windows here: a wait is a sleep.
class SleepingWaiter : public fb::Waiter
{
public:
    void Sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void LetEventsRun() override { }
    void WaitFor(const std::function<bool()> &finished) override
    {
        // Looks every 5 ms and blocks this thread meanwhile, so finished has to turn true through
        // another thread or the passing of time.
        while (!finished())
            Sleep(5);
    }
};

const char *typeName(fb::SoundType type)
{
    // There is no default label, so compilers can warn when a new type is left out; None leaves
    // the switch for the return below.
    switch (type) {
    case fb::SoundType::Wave:
        return "WAV";
    case fb::SoundType::Mpeg:
        return "MP3";
    case fb::SoundType::Sequencer:
        return "MIDI";
    case fb::SoundType::None:
        break;
    }
    return "none";
}

int info(const std::vector<std::string> &args)
{
    fb::tool::CommandParser parser("sound info",
                                   "Prints each file's type, length and peak as the player "
                                   "decodes them.");
    parser.AddArgument("FILE", "A WAV, MP3 or MIDI file.", "FILE...");
    if (!parser.Parse(args))
        return 0;
    const std::vector<std::string> files = parser.Arguments();
    if (files.empty())
        throw std::invalid_argument("expected info or play");
    fb::SoundDecoder decoder;
    int status = 0;
    for (const std::string &path : files) {
        const fb::SoundType type = fb::SoundTypeOf(path);
        std::string error;
        // A file of no known type never reaches the decoder; error then stays empty, and the line
        // printed below has no reason in brackets.
        const fb::Clip clip
            = type == fb::SoundType::None ? nullptr : decoder.Decode(path, type, error);
        if (!clip) {
            std::cout << path << ": " << typeName(type) << ", not played"
                      << (error.empty() ? "" : " (" + error + ")") << "\n";
            // The status stays 1 from here on, while the remaining files are still decoded and
            // printed.
            status = 1;
            continue;
        }
        // The largest absolute sample of either channel; a clip without samples gives 0.
        float peak = 0;
        for (float s : clip->samples)
            peak = std::max(peak, std::fabs(s));
        // Two samples, one for each channel, make one moment of sound: at an OutputRate of 44100,
        // 88200 samples last one second. Dividing by 2.0 keeps the fractions.
        const double seconds = clip->samples.size() / 2.0 / fb::OutputRate;
        std::printf("%s: %s, %.3f s, peak %.3f\n", path.c_str(), typeName(type), seconds, peak);
    }
    return status;
}

int play(const std::vector<std::string> &given)
{
    fb::tool::CommandParser parser("sound play",
                                   "Plays a file and waits for its end, as a synchronous play "
                                   "of the simulator does.");
    parser.AddOption("channel", "S1-S4", "The sound channel (S1 by default).");
    parser.AddArgument("FILE", "A WAV, MP3 or MIDI file.");
    if (!parser.Parse(given))
        return 0;
    std::string channel = "S1";
    parser.Take("channel", channel);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument("play takes one FILE");
    // The output, the waiter and the clock are declared before the player that is built on them,
    // so they are destroyed after it.
    fb::SdlAudioOut out;
    SleepingWaiter waiter;
    const fb::SystemClock clock;
    fb::mdlSndAPI player(out, waiter, clock);
    std::cout << "playing on " << fb::ChannelAlias(channel) << " through " << out.DriverName()
              << "\n";
    player.PlaySnd(args[0], channel, -1, 0);
    // The play above is synchronous, so the file has ended before the player is closed.
    player.CloseSnd();
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (fb::tool::GroupHelp(args, "sound"))
        return 0;
    if (args.empty()) {
        std::cerr << "usage:\n" << Usage;
        return 2;
    }
    // args is not empty here, so begin() + 1 is valid, at most equal to end().
    if (args[0] == "info")
        return info({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "play")
        return play({args.begin() + 1, args.end()});
    throw std::invalid_argument("expected info or play");
}

const fb::tool::CommandRegistration reg {{"sound", Usage, run}};

} // namespace
