/*
 * Plays one sound file on a named channel, replacing what that channel was playing. PlaySnd
 * decodes the whole file first, so its length is known and can bound a synchronous wait. Files it
 * cannot play are passed over silently.
 */
#include "mdlSndAPI.h"

#include "platform/Clock.h"
#include "platform/Waiter.h"
#include "sound/ChannelAlias.h"

#include <chrono>
#include <filesystem>

namespace fb {

mdlSndAPI::mdlSndAPI(AudioOut &out, Waiter &waiter, const Clock &clock, std::string soundFont)
    : m_out(out)
    , m_waiter(waiter)
    , m_clock(clock)
    , m_decoder(std::move(soundFont))
{ }

void mdlSndAPI::PlaySnd(const std::string &path, const std::string &channel, int16_t wait,
                        int16_t delay)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return;
    const std::string alias = ChannelAlias(channel);
    // Comes before the type check, so a file of unknown type still silences the channel.
    m_out.StopChannel(alias);
    const SoundType type = SoundTypeOf(path);
    if (type == SoundType::None)
        return;
    std::string error;
    Clip clip = m_decoder.Decode(path, type, error);
    if (!clip)
        return; // the sound player reports nothing
    // Samples are interleaved, so dividing by the channels gives frames; multiplying by 1000
    // before the rate keeps the milliseconds.
    const auto lengthMs
        = static_cast<long long>(clip->samples.size() / OutputChannels) * 1000 / OutputRate;
    const AudioOut::PlayId play = m_out.StartClip(alias, std::move(clip));
    if (wait == 0)
        return;
    const auto deadline = m_clock.Monotonic() + std::chrono::milliseconds(lengthMs + SyncGraceMs);
    m_waiter.WaitFor([&] { return !m_out.IsPlaying(play) || m_clock.Monotonic() >= deadline; });
    // A negative delay is no delay (taken as unsigned it would never end).
    if (delay > 0)
        m_waiter.Sleep(delay);
}

void mdlSndAPI::CloseSnd()
{
    for (const char *suffix : {"S1", "S2", "S3", "S4"})
        m_out.StopChannel(ChannelAlias(suffix));
}

} // namespace fb
