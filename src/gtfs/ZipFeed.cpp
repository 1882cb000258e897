/*
 * Serves the entries of a zip archive as input streams that decompress while they are being read.
 * Open wraps the libzip handle in a ZipFeed, and OpenFile looks up an entry and returns a stream
 * that owns that entry's handle. A failed read throws in the stream buffer and reaches the reader
 * through the stream's exception mask. The streams read through the feed's archive, so they are to
 * be used while the feed exists.
 */
#include "ZipFeed.h"

#include <zip.h>

#include <array>
#include <stdexcept>
#include <streambuf>

namespace fb {

namespace {

// An entry of the archive as a stream buffer; reading past a damaged entry fails the stream.
class ZipEntryBuffer : public std::streambuf
{
public:
    ZipEntryBuffer(zip_file_t *file, std::string name)
        : m_file(file)
        , m_name(std::move(name))
    { }
    ~ZipEntryBuffer() override { zip_fclose(m_file); }
    // A copy would close the same entry handle a second time.
    ZipEntryBuffer(const ZipEntryBuffer &) = delete;
    ZipEntryBuffer &operator=(const ZipEntryBuffer &) = delete;

protected:
    // Refills the 65536-byte block once it is used up. The first call finds no block set and so
    // reads the first one; zero bytes mean the end of the entry, a negative count a failure.
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const zip_int64_t got = zip_fread(m_file, m_data.data(), m_data.size());
        if (got < 0)
            throw std::runtime_error(m_name + ": the zip entry cannot be read ("
                                     + zip_file_strerror(m_file) + ")");
        if (got == 0)
            return traits_type::eof();
        setg(m_data.data(), m_data.data(), m_data.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    zip_file_t *m_file;
    std::string m_name;
    std::array<char, 1 << 16> m_data {};
};

class ZipEntryStream : public std::istream
{
public:
    ZipEntryStream(zip_file_t *file, const std::string &name)
        : std::istream(nullptr)
        , m_buffer(file, name)
    {
        // The base class is built before m_buffer, so it starts with a null buffer, which sets
        // badbit. Attaching the real one clears that state; it has to happen before exceptions(),
        // which would otherwise throw at once.
        rdbuf(&m_buffer);
        // A damaged entry is an error to report, not the end of the file.
        exceptions(std::ios::badbit);
    }

private:
    ZipEntryBuffer m_buffer;
};

} // namespace

void ZipFeed::Discard::operator()(zip *archive) const
{
    // Closes the archive without writing anything back.
    zip_discard(archive);
}

std::unique_ptr<ZipFeed> ZipFeed::Open(const std::string &path, std::string &error)
{
    int code = 0;
    zip *archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The reason's text belongs to the error object, so it is copied into error before
        // zip_error_fini releases it.
        error = path + ": not a readable zip archive (" + zip_error_strerror(&reason) + ")";
        zip_error_fini(&reason);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<ZipFeed>(new ZipFeed(std::unique_ptr<zip, Discard>(archive), path));
}

ZipFeed::ZipFeed(std::unique_ptr<zip, Discard> archive, std::string path)
    : m_archive(std::move(archive))
    , m_path(std::move(path))
{ }

ZipFeed::~ZipFeed() = default;

long long ZipFeed::indexOf(const std::string &name) const
{
    // An exact name wins; only then are folders ignored, so that "feed/stops.txt" is found for
    // "stops.txt". The result is negative when neither search finds an entry.
    const zip_int64_t exact = zip_name_locate(m_archive.get(), name.c_str(), 0);
    if (exact >= 0)
        return exact;
    return zip_name_locate(m_archive.get(), name.c_str(), ZIP_FL_NODIR);
}

bool ZipFeed::HasFile(const std::string &name)
{
    return indexOf(name) >= 0;
}

std::unique_ptr<std::istream> ZipFeed::OpenFile(const std::string &name)
{
    const long long index = indexOf(name);
    // An absent file gives nullptr, while one that is present but cannot be opened throws, so
    // callers can tell the two apart.
    if (index < 0)
        return nullptr;
    zip_file_t *file = zip_fopen_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!file)
        throw std::runtime_error(m_path + ": " + name + " cannot be opened in the archive ("
                                 + zip_strerror(m_archive.get()) + ")");
    return std::make_unique<ZipEntryStream>(file, m_path + ": " + name);
}

} // namespace fb
