#include "PictureTrack.h"

namespace fb {

PictureTrack::PictureTrack(AVFormatContext &muxer, VideoFormat format, int width, int height,
                           int fps)
    : TrackEncoder(muxer, format == VideoFormat::Mp4 ? "libx264" : "libvpx-vp9")
    , m_frame(av_frame_alloc())
{
    AVCodecContext &c = *m_codec;
    c.width = width;
    c.height = height;
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.time_base = AVRational {1, fps};
    c.framerate = AVRational {fps, 1};
    c.gop_size = 2 * fps; // a key frame every two seconds for seeking
    c.thread_count = Threads;
    // Every picture lasts one frame; without it the file would leave out the last one.
    m_packetDuration = 1;
    // The scaler's matrix: BT.601, limited range, over sRGB.
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_SMPTE170M;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_IEC61966_2_1;

    av::Options options;
    if (format == VideoFormat::Mp4) {
        options.Set("preset", "veryfast");
        // Sharp segments and dots on a dark face need more than the default quality.
        options.Set("crf", "18");
    } else {
        options.Set("deadline", "realtime");
        options.Set("cpu-used", "8");
        options.Set("row-mt", "1");
        options.Set("crf", "24");
        c.bit_rate = 0; // constant quality
    }
    open(options);

    m_scaler.reset(
        sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                       SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP | SWS_BITEXACT, nullptr,
                       nullptr, nullptr));
    if (!m_scaler || !m_frame)
        throw std::runtime_error("cannot set up the picture conversion");
    m_frame->format = c.pix_fmt;
    m_frame->width = width;
    m_frame->height = height;
    av::Check(av_frame_get_buffer(m_frame.get(), 0), "cannot make a picture frame");
}

void PictureTrack::Add(const uint8_t *pixels, int bytesPerLine)
{
    av::Check(av_frame_make_writable(m_frame.get()), "cannot make a picture frame");
    const uint8_t *const source[1] = {pixels};
    const int sourceLines[1] = {bytesPerLine};
    sws_scale(m_scaler.get(), source, sourceLines, 0, m_codec->height, m_frame->data,
              m_frame->linesize);
    m_frame->pts = m_next++;
    encode(m_frame.get());
}

void PictureTrack::Repeat()
{
    // The encoder may hold the frame's planes still; they are only read.
    m_frame->pts = m_next++;
    encode(m_frame.get());
}

void PictureTrack::Finish()
{
    encode(nullptr);
}

} // namespace fb
