#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace fb::av {

// Owners of FFmpeg's objects, each freed by its own function.
struct CodecFree
{
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};
struct PacketFree
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct ScaleFree
{
    void operator()(SwsContext *s) const { sws_freeContext(s); }
};
struct ResampleFree
{
    void operator()(SwrContext *s) const { swr_free(&s); }
};
struct FifoFree
{
    void operator()(AVAudioFifo *f) const { av_audio_fifo_free(f); }
};

using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Scaler = std::unique_ptr<SwsContext, ScaleFree>;
using Resampler = std::unique_ptr<SwrContext, ResampleFree>;
using Fifo = std::unique_ptr<AVAudioFifo, FifoFree>;

// Options handed to an opening codec or muxer, freed with what the opening left of them.
struct Options
{
    Options() = default;
    Options(const Options &) = delete;
    Options &operator=(const Options &) = delete;
    ~Options() { av_dict_free(&dictionary); }
    void Set(const char *key, const std::string &value)
    {
        av_dict_set(&dictionary, key, value.c_str(), 0);
    }
    AVDictionary *dictionary = nullptr;
};

// FFmpeg's text for an error code.
inline std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Throws what failed with FFmpeg's reason when code is an error.
inline int Check(int code, const std::string &what)
{
    if (code < 0)
        throw std::runtime_error(what + ": " + ErrorText(code));
    return code;
}

} // namespace fb::av
