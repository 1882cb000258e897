#include "PictureTrack.h"

namespace fb {

namespace {

void setQuality(VideoFormat format, av::Options &options)
{
    if (format == VideoFormat::Mp4) {
        options.Set("preset", "veryfast");
        // Sharp segments and dots on a dark face need more than the default quality.
        options.Set("crf", "18");
    } else {
        options.Set("deadline", "realtime");
        options.Set("cpu-used", "8");
        options.Set("row-mt", "1");
        options.Set("crf", "24");
    }
}

} // namespace

PictureTrack::PictureTrack(AVFormatContext &muxer, const VideoParameters &parameters)
    : TrackEncoder(muxer, parameters.format == VideoFormat::Mp4 ? "libx264" : "libvpx-vp9")
    , m_frame(av_frame_alloc())
{
    AVCodecContext &c = *m_codec;
    c.width = parameters.width;
    c.height = parameters.height;
    c.pix_fmt = parameters.chroma == VideoChroma::Full444 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV420P;
    c.time_base = AVRational {1, parameters.fps};
    c.framerate = AVRational {parameters.fps, 1};
    c.gop_size = 2 * parameters.fps; // a key frame every two seconds for seeking
    c.thread_count = Threads;
    if (parameters.format == VideoFormat::WebM)
        c.bit_rate = 0; // constant quality
    // Every picture lasts one frame; without it the file would leave out the last one.
    m_packetDuration = 1;
    // The scaler's matrix: BT.601, limited range, over sRGB.
    c.color_range = AVCOL_RANGE_MPEG;
    c.colorspace = AVCOL_SPC_SMPTE170M;
    c.color_primaries = AVCOL_PRI_BT709;
    c.color_trc = AVCOL_TRC_IEC61966_2_1;
    // Each colour sample is the mean of its 2×2 block, so it stands at the block's centre.
    if (c.pix_fmt == AV_PIX_FMT_YUV420P)
        c.chroma_sample_location = AVCHROMA_LOC_CENTER;
    av::Options options;
    setQuality(parameters.format, options);
    open(options);

    // The area filter gives each 2×2 block the mean of its own four pixels: a dot or a segment
    // that covers a block keeps its colour, where a wider filter would mix in its grey
    // surroundings.
    m_scaler.reset(sws_getContext(c.width, c.height, AV_PIX_FMT_RGB32, c.width, c.height, c.pix_fmt,
                                  SWS_AREA | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP | SWS_BITEXACT,
                                  nullptr, nullptr, nullptr));
    if (!m_scaler || !m_frame)
        throw std::runtime_error("cannot set up the picture conversion");
    m_frame->format = c.pix_fmt;
    m_frame->width = c.width;
    m_frame->height = c.height;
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
