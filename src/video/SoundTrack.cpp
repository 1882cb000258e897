/*
 * Turns the recording's interleaved float sound into the encoded stream of the video. Samples pass
 * through a resampler into a queue in the encoder's own format and leave it in blocks of the
 * encoder's frame size, stamped by a running sample count. Whatever does not fill a block waits
 * for the next Add. Finish comes once, after the last Add: it empties the resampler, fits the
 * length to the pictures and drains the encoder.
 */
#include "SoundTrack.h"

#include "sound/AudioOut.h"
#include "video/FrameSamples.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace fb {

namespace {

constexpr int Mp4Rate = 44100;
// Opus has no 44.1 kHz mode, so WebM runs at 48 kHz.
constexpr int WebmRate = 48000;

} // namespace

SoundTrack::SoundTrack(AVFormatContext &muxer, VideoFormat format)
    : TrackEncoder(muxer, format == VideoFormat::Mp4 ? "aac" : "libopus")
    , m_frame(av_frame_alloc())
{
    AVCodecContext &c = *m_codec;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO; // not const: swr takes it so
    av::Check(av_channel_layout_copy(&c.ch_layout, &stereo), "cannot set up the sound");
    if (format == VideoFormat::Mp4) {
        c.sample_rate = Mp4Rate;
        c.sample_fmt = AV_SAMPLE_FMT_FLTP;
        c.bit_rate = 128000;
    } else {
        c.sample_rate = WebmRate;
        c.sample_fmt = AV_SAMPLE_FMT_FLT;
        c.bit_rate = 128000;
    }
    // One tick is one sample, so m_next serves as a timestamp unchanged.
    c.time_base = AVRational {1, c.sample_rate};
    av::Options options;
    // Chimes and a voice, alike on both sides: the fast coder without the stereo and noise
    // searches sounds the same here at a fraction of the time.
    if (format == VideoFormat::Mp4) {
        options.Set("aac_coder", "fast");
        for (const char *tool : {"aac_ms", "aac_is", "aac_pns", "aac_tns"})
            options.Set(tool, "0");
    }
    open(options);

    SwrContext *resampler = nullptr;
    av::Check(swr_alloc_set_opts2(&resampler, &stereo, c.sample_fmt, c.sample_rate, &stereo,
                                  AV_SAMPLE_FMT_FLT, OutputRate, 0, nullptr),
              "cannot set up the sound conversion");
    // Owned before swr_init, so that a failing init still frees it.
    m_resampler.reset(resampler);
    av::Check(swr_init(resampler), "cannot set up the sound conversion");
    // frame_size is known only once open has run, so the queue is made after it; it grows when
    // more is written.
    m_fifo.reset(av_audio_fifo_alloc(c.sample_fmt, OutputChannels, c.frame_size));
    if (!m_fifo || !m_frame)
        throw std::runtime_error("out of memory for the sound");
}

void SoundTrack::Add(const float *samples, size_t frames)
{
    convert(samples, static_cast<int>(frames));
    m_input += static_cast<int64_t>(frames);
    encodeBlocks(m_codec->frame_size);
}

void SoundTrack::Finish(int64_t pictures, int fps)
{
    convert(nullptr, 0);
    int64_t end = INT64_MAX;
    // Both lengths come from the picture count: 90 pictures at 30 fps are 3 s, or 144000 samples
    // at 48 kHz. Sound of another length leaves end at its maximum and is neither padded nor cut.
    if (m_input == FrameSamples::Of(pictures, OutputRate, fps)) {
        end = FrameSamples::Of(pictures, m_codec->sample_rate, fps);
        padTo(end);
    }
    encodeBlocks(1, end);
    encode(nullptr);
}

// Silence after what is queued, up to samples in all.
void SoundTrack::padTo(int64_t samples)
{
    // Counts what is encoded and what is queued: for 144000 samples with 143040 encoded and 950
    // queued, 10 are missing. Less than zero means a surplus, which encodeBlocks cuts at end.
    const int64_t missing = samples - m_next - av_audio_fifo_size(m_fifo.get());
    if (missing <= 0)
        return;
    const int count = static_cast<int>(missing);
    uint8_t **planes = nullptr;
    av::Check(av_samples_alloc_array_and_samples(&planes, nullptr, OutputChannels, count,
                                                 m_codec->sample_fmt, 0),
              "out of memory for the sound");
    av_samples_set_silence(planes, 0, count, OutputChannels, m_codec->sample_fmt);
    const int queued = av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(planes), count);
    av_freep(&planes[0]);
    av_freep(&planes);
    av::Check(queued, "out of memory for the sound");
}

// Converts into the queue; nullptr flushes what the resampler holds back.
void SoundTrack::convert(const float *samples, int frames)
{
    const int room = swr_get_out_samples(m_resampler.get(), frames);
    if (room <= 0)
        return;
    uint8_t **planes = nullptr;
    av::Check(av_samples_alloc_array_and_samples(&planes, nullptr, OutputChannels, room,
                                                 m_codec->sample_fmt, 0),
              "out of memory for the sound");
    const uint8_t *input[1] = {reinterpret_cast<const uint8_t *>(samples)};
    const int made
        = swr_convert(m_resampler.get(), planes, room, samples ? input : nullptr, frames);
    const int queued
        = made > 0 ? av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(planes), made) : 0;
    // planes[0] is the one buffer for all channels, planes the array of pointers; both go before
    // the checks, which may throw.
    av_freep(&planes[0]);
    av_freep(&planes);
    av::Check(made, "cannot convert the sound");
    av::Check(queued, "out of memory for the sound");
}

// Encodes the queue in the encoder's blocks while at least least frames wait, up to the
// sample end; what lies beyond it stays out of the track.
void SoundTrack::encodeBlocks(int least, int64_t end)
{
    // The floor of 1 keeps an empty queue from looping with blocks of no samples.
    while (av_audio_fifo_size(m_fifo.get()) >= std::max(least, 1) && m_next < end) {
        const int n = static_cast<int>(std::min<int64_t>(
            {av_audio_fifo_size(m_fifo.get()), m_codec->frame_size, end - m_next}));
        // A new frame for each block, because the encoder may still hold a reference to the last
        // one's buffer.
        m_frame.reset(av_frame_alloc());
        if (!m_frame)
            throw std::runtime_error("out of memory for the sound");
        m_frame->nb_samples = n;
        m_frame->format = m_codec->sample_fmt;
        m_frame->sample_rate = m_codec->sample_rate;
        av::Check(av_channel_layout_copy(&m_frame->ch_layout, &m_codec->ch_layout),
                  "cannot set up the sound");
        av::Check(av_frame_get_buffer(m_frame.get(), 0), "out of memory for the sound");
        av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void **>(m_frame->data), n);
        m_frame->pts = m_next;
        m_next += n;
        encode(m_frame.get());
    }
}

} // namespace fb
