#pragma once

#include "video/AvHandles.h"

#include <string>

namespace fb {

// One stream of a video file: an encoder whose packets go to the file's muxer.
class TrackEncoder
{
public:
    virtual ~TrackEncoder() = default;
    TrackEncoder(const TrackEncoder &) = delete;
    TrackEncoder &operator=(const TrackEncoder &) = delete;

protected:
    // The encoder named codecName for a new stream of muxer; throws when FFmpeg lacks it.
    TrackEncoder(AVFormatContext &muxer, const char *codecName);

    // Opens the encoder set up in m_codec with options and gives the stream its parameters.
    void open(av::Options &options);
    // Encodes frame, or with nullptr drains the encoder, writing every packet it gives.
    void encode(const AVFrame *frame);

    AVFormatContext &m_muxer;
    const AVCodec *m_encoder = nullptr;
    av::Codec m_codec;
    AVStream *m_stream = nullptr;
    // The length of each packet in the codec's time base when the encoder leaves it open.
    int64_t m_packetDuration = 0;

private:
    av::Packet m_packet;
};

} // namespace fb
