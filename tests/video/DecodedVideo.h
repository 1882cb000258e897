/*
 * Decodes a whole media file in the constructor, so that tests can check the finished result
 * without touching FFmpeg. The container is read packet by packet; drain feeds each packet to the
 * decoder of its stream and passes what comes out to takePicture or takeSound. Those append to
 * frameHashes and sound in decoding output order, and the position in frameHashes is the frame
 * index used for keep and frames. Loudness then works only on the collected samples and audioRate.
 * Failure to open the file or a decoder throws.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb::test {

// A video file decoded back with FFmpeg: what its streams say, a hash of every picture, the
// pictures at the times asked for, and the sound as mono float.
struct DecodedVideo
{
    // How the pictures kept get their colour where it is shared by a block of pixels: as the
    // ffmpeg command and plain decoders give it, each pixel its block's colour, or blended
    // with the neighbouring blocks', as players that draw on the graphics card do.
    enum class SharedColour { Nearest, Blended };

    // This is the name of the decoder used, which can differ from the codec's: AV1 read through
    // libdav1d gives "libdav1d". It stays empty without a video stream.
    std::string videoCodec;
    int videoProfile = 0;
    std::string pixelFormat;
    std::string audioCodec;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    double duration = 0; // of the container, in seconds
    int audioRate = 0;
    int audioChannels = 0;
    int64_t audioStreamSamples = -1; // the sound stream's length as the container gives it
    std::vector<uint64_t> frameHashes; // of the decoded planes, in order
    std::map<int, QImage> frames; // frame index -> picture, for the indexes asked for
    std::vector<float> sound; // the channels averaged

    // Decodes path whole; keeps the pictures of keep (frame indexes).
    DecodedVideo(const std::string &path, const std::vector<int> &keep = {},
                 SharedColour colour = SharedColour::Blended)
        : m_scalerFlags(colour == SharedColour::Nearest
                            ? SWS_POINT | SWS_ACCURATE_RND
                            : SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT)
    {
        AVFormatContext *format = nullptr;
        if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
            throw std::runtime_error("cannot open " + path);
        avformat_find_stream_info(format, nullptr);
        // FFmpeg counts this in microseconds, so 2500000 becomes 2.5; an unknown duration is a
        // negative value and ends up as 0.
        duration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
        // A missing stream gives a negative index: open then returns null, drain does nothing, and
        // the fields of that stream keep their defaults.
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        AVCodecContext *videoDecoder = open(format, video, videoCodec);
        AVCodecContext *audioDecoder = open(format, audio, audioCodec);
        if (video >= 0) {
            width = format->streams[video]->codecpar->width;
            height = format->streams[video]->codecpar->height;
            frameRate = av_q2d(format->streams[video]->avg_frame_rate);
            videoProfile = format->streams[video]->codecpar->profile;
            pixelFormat = av_get_pix_fmt_name(
                static_cast<AVPixelFormat>(format->streams[video]->codecpar->format));
        }
        if (audio >= 0) {
            audioRate = format->streams[audio]->codecpar->sample_rate;
            audioChannels = format->streams[audio]->codecpar->ch_layout.nb_channels;
            const AVStream &stream = *format->streams[audio];
            // The length is converted from the stream's time base to samples: 2000 ticks of 1/1000
            // s at 48000 Hz give 96000. When the container gives no length, -1 remains.
            if (stream.duration > 0)
                audioStreamSamples
                    = av_rescale_q(stream.duration, stream.time_base, AVRational {1, audioRate});
        }
        AVPacket *packet = av_packet_alloc();
        AVFrame *frame = av_frame_alloc();
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == video)
                drain(videoDecoder, packet, frame, keep, true);
            else if (packet->stream_index == audio)
                drain(audioDecoder, packet, frame, keep, false);
            av_packet_unref(packet);
        }
        // A null packet tells the decoder that the input has ended, so it hands over the frames it
        // still holds for reordering or delay. Without this the last pictures would be missing
        // from frameHashes.
        drain(videoDecoder, nullptr, frame, keep, true);
        drain(audioDecoder, nullptr, frame, keep, false);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&videoDecoder);
        avcodec_free_context(&audioDecoder);
        avformat_close_input(&format);
    }

    // The root mean square of the sound from one time to another, in seconds.
    double Loudness(double from, double to) const
    {
        // Times become sample indexes, the end excluded: 0.5 to 1.0 at 48000 Hz covers 24000 to
        // 47999. A negative start counts as 0, and an end past the sound is cut to its size.
        const auto first = static_cast<size_t>(std::max(0.0, from) * audioRate);
        const auto last = std::min(sound.size(), static_cast<size_t>(to * audioRate));
        double sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += static_cast<double>(sound[i]) * sound[i];
        // An empty range gives 0 instead of dividing by zero.
        return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
    }

private:
    int m_scalerFlags;

    static AVCodecContext *open(AVFormatContext *format, int stream, std::string &name)
    {
        if (stream < 0)
            return nullptr;
        const AVCodec *codec = avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
        AVCodecContext *context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
        // One thread rules out frame threading, which would hold back extra frames inside the
        // decoder.
        context->thread_count = 1;
        if (avcodec_open2(context, codec, nullptr) < 0)
            throw std::runtime_error("cannot open the decoder");
        name = codec->name;
        return context;
    }

    void drain(AVCodecContext *decoder, AVPacket *packet, AVFrame *frame,
               const std::vector<int> &keep, bool isVideo)
    {
        if (!decoder || avcodec_send_packet(decoder, packet) < 0)
            return;
        // Taking every frame that is ready leaves the decoder able to accept the next packet. A
        // negative result ends the loop, whether it wants more input or has been flushed.
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            if (isVideo)
                takePicture(frame, keep);
            else
                takeSound(frame);
            av_frame_unref(frame);
        }
    }

    void takePicture(const AVFrame *frame, const std::vector<int> &keep)
    {
        uint64_t hash = 1469598103934665603ull;
        const AVPixFmtDescriptor *layout
            = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
        // The hash expects three planes with one byte a sample. Chroma sizes round up, so with
        // halved chroma a height of 5 has 3 chroma rows.
        for (int plane = 0; plane < 3; ++plane) {
            const int rows
                = plane == 0 ? frame->height : AV_CEIL_RSHIFT(frame->height, layout->log2_chroma_h);
            const int columns
                = plane == 0 ? frame->width : AV_CEIL_RSHIFT(frame->width, layout->log2_chroma_w);
            for (int y = 0; y < rows; ++y) {
                // Rows are stepped by linesize but read only up to columns, which keeps the
                // padding after each row out of the hash.
                const uint8_t *line = frame->data[plane] + y * frame->linesize[plane];
                for (int x = 0; x < columns; ++x)
                    hash = (hash ^ line[x]) * 1099511628211ull;
            }
        }
        // Taken before the push, so the first picture has index 0. An index in keep beyond the
        // last picture simply gets no entry in frames.
        const int index = static_cast<int>(frameHashes.size());
        frameHashes.push_back(hash);
        if (std::find(keep.begin(), keep.end(), index) == keep.end())
            return;
        QImage picture(frame->width, frame->height, QImage::Format_RGB32);
        // Source and target have the same size, so the flags matter only for how colour is spread
        // over pixels. They never affect the hashes, which come from the decoded planes.
        SwsContext *scaler = sws_getContext(
            frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
            frame->height, AV_PIX_FMT_RGB32, m_scalerFlags, nullptr, nullptr, nullptr);
        uint8_t *target[1] = {picture.bits()};
        const int targetLines[1] = {static_cast<int>(picture.bytesPerLine())};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, targetLines);
        sws_freeContext(scaler);
        frames[index] = picture;
    }

    void takeSound(const AVFrame *frame)
    {
        const int channels = frame->ch_layout.nb_channels;
        const bool planar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame->format));
        if (frame->format != AV_SAMPLE_FMT_FLTP && frame->format != AV_SAMPLE_FMT_FLT)
            throw std::runtime_error("unexpected sample format");
        for (int i = 0; i < frame->nb_samples; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) {
                // Planar sound has one array per channel; interleaved sound has all in the first,
                // so in stereo sample 3 of channel 1 is at 3 * 2 + 1 = 7.
                const auto *data = reinterpret_cast<const float *>(frame->data[planar ? c : 0]);
                sum += planar ? data[i] : data[i * channels + c];
            }
            // Averaging keeps the level independent of the channel count, but opposite channels
            // cancel: 0.5 and -0.5 give 0.
            sound.push_back(sum / static_cast<float>(channels));
        }
    }
};

} // namespace fb::test
