/*
 * Writes pictures and sound into one MP4 or WebM file through FFmpeg. Each picture or piece of
 * sound goes to its track, whose encoder hands packets to the shared muxer; when the file itself
 * fails on the way, the error names the output path. Finish must come last: it drains both tracks,
 * writes the trailer, closes the file and commits it.
 */
#include "VideoWriter.h"

#include "video/AvHandles.h"
#include "video/PictureTrack.h"
#include "video/SoundTrack.h"

namespace fb {

namespace {

std::string cannotWrite(const std::string &path, const std::string &reason)
{
    return "cannot write " + path + ": " + reason;
}

ReplacementFile replacing(const std::string &path)
{
    // A function of its own because m_file is made in the initialiser list, ahead of the
    // constructor's body.
    try {
        return ReplacementFile(path);
    } catch (const FileWriteError &e) {
        throw std::runtime_error(e.CannotWriteText());
    }
}

} // namespace

VideoWriter::VideoWriter(const std::string &path, const VideoParameters &parameters)
    : m_path(path)
    , m_file(replacing(path))
    , m_fps(parameters.fps)
{
    // The encoders' reports of their settings and statistics are not for the user.
    av_log_set_level(AV_LOG_ERROR);
    // "file:" keeps the name a plain path: FFmpeg would take "pipe:", "tcp://" and the like
    // in a name as a protocol.
    const std::string url = "file:" + m_file.Path();
    const char *muxer = parameters.format == VideoFormat::Mp4 ? "mp4" : "webm";
    av::Check(avformat_alloc_output_context2(&m_muxer, nullptr, muxer, url.c_str()),
              "cannot set up the " + std::string(muxer) + " file");
    // Leaves out random and library-version data, so that equal input can give an equal file.
    m_muxer->flags |= AVFMT_FLAG_BITEXACT;
    // Both tracks add their streams to the muxer, which must know them before the header is
    // written.
    m_picture = std::make_unique<PictureTrack>(*m_muxer, parameters);
    m_sound = std::make_unique<SoundTrack>(*m_muxer, parameters.format);
    const int opened = avio_open(&m_muxer->pb, url.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0)
        throw std::runtime_error(cannotWrite(path, av::ErrorText(opened)));
    av::Options options;
    if (parameters.format == VideoFormat::Mp4)
        options.Set("movflags", "+faststart");
    writing([&] {
        av::Check(avformat_write_header(m_muxer, &options.dictionary), "cannot start the file");
    });
}

VideoWriter::~VideoWriter()
{
    // The tracks refer to the muxer and its streams, so they go before it.
    m_picture.reset();
    m_sound.reset();
    if (m_muxer) {
        avio_closep(&m_muxer->pb);
        avformat_free_context(m_muxer);
    }
}

// Runs step; a failure of the file itself is told as a failure to write the path.
template<typename Step> void VideoWriter::writing(Step step)
{
    try {
        step();
    } catch (const std::runtime_error &) {
        if (m_muxer->pb && m_muxer->pb->error < 0)
            throw std::runtime_error(cannotWrite(m_path, av::ErrorText(m_muxer->pb->error)));
        throw;
    }
    // Output is buffered, so a write can fail without step reporting it; the error stays in pb.
    if (m_muxer->pb && m_muxer->pb->error < 0)
        throw std::runtime_error(cannotWrite(m_path, av::ErrorText(m_muxer->pb->error)));
}

void VideoWriter::AddPicture(const uint8_t *pixels, int bytesPerLine)
{
    writing([&] { m_picture->Add(pixels, bytesPerLine); });
    ++m_pictures;
}

void VideoWriter::RepeatPicture()
{
    writing([&] { m_picture->Repeat(); });
    ++m_pictures;
}

void VideoWriter::AddSound(const float *samples, size_t frames)
{
    writing([&] { m_sound->Add(samples, frames); });
}

void VideoWriter::Finish()
{
    writing([&] {
        m_picture->Finish();
        m_sound->Finish(m_pictures, m_fps);
        av::Check(av_write_trailer(m_muxer), "cannot complete the file");
    });
    // Closing writes out the last buffered bytes, so a full disk may show only here. It stays
    // outside writing because pb is null afterwards.
    const int closed = avio_closep(&m_muxer->pb);
    if (closed < 0)
        throw std::runtime_error(cannotWrite(m_path, av::ErrorText(closed)));
    try {
        m_file.Commit();
    } catch (const FileWriteError &e) {
        throw std::runtime_error(e.CannotWriteText());
    }
}

} // namespace fb
