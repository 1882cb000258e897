/*
 * Carries what the streams of a video file have in common: finding the encoder, adding a stream to
 * the muxer and moving packets from one to the other. A derived class fills in m_codec after
 * construction, calls open once, then encode for its frames and at the end with nullptr. The
 * file's header has to be written after open and before the first packet.
 */
#include "TrackEncoder.h"

namespace fb {

TrackEncoder::TrackEncoder(AVFormatContext &muxer, const char *codecName)
    : m_muxer(muxer)
    , m_encoder(avcodec_find_encoder_by_name(codecName))
    , m_packet(av_packet_alloc())
{
    if (!m_encoder)
        throw std::runtime_error(std::string("FFmpeg has no encoder ") + codecName);
    m_codec.reset(avcodec_alloc_context3(m_encoder));
    m_stream = avformat_new_stream(&m_muxer, nullptr);
    if (!m_codec || !m_stream || !m_packet)
        throw std::runtime_error("out of memory for the encoder");
    // Such formats keep the codec's setup data in the file header instead of the packets; the
    // encoder must know this before it is opened.
    if (m_muxer.oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The same input gives the same bytes: no version strings, no random identifiers.
    m_codec->flags |= AV_CODEC_FLAG_BITEXACT;
}

void TrackEncoder::open(av::Options &options)
{
    const std::string name = m_encoder->name;
    av::Check(avcodec_open2(m_codec.get(), m_encoder, &options.dictionary), "cannot open " + name);
    av::Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()),
              "cannot set up the stream of " + name);
    // Only a wish: writing the header may change the stream's time base, which is why encode
    // rescales each packet.
    m_stream->time_base = m_codec->time_base;
}

void TrackEncoder::encode(const AVFrame *frame)
{
    const std::string name = m_encoder->name;
    av::Check(avcodec_send_frame(m_codec.get(), frame), name + " refused a frame");
    for (;;) {
        const int received = avcodec_receive_packet(m_codec.get(), m_packet.get());
        // EAGAIN means the encoder wants another frame first, EOF that the drain is complete;
        // neither is a failure.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        av::Check(received, name + " failed");
        if (m_packet->duration == 0)
            m_packet->duration = m_packetDuration;
        av_packet_rescale_ts(m_packet.get(), m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // The muxer takes the packet's data and leaves it blank.
        av::Check(av_interleaved_write_frame(&m_muxer, m_packet.get()), "cannot write a packet");
    }
}

} // namespace fb
