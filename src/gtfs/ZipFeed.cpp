/*
 * Opens a zip archive, settles on the one folder that holds the feed, and hands out its entries as
 * input streams. Open picks the folder through chooseFolder, which works from what feedFolders
 * finds, and every later lookup puts that folder before the file name. OpenFile checks an entry's
 * recorded sizes and then wraps it in a ZipEntryStream, whose buffer checks the bytes again as
 * they are inflated. The streams read from the archive that ZipFeed owns, so the feed must outlive
 * them.
 */
#include "ZipFeed.h"

#include "gtfs/GtfsError.h"

#include <zip.h>

#include <array>
#include <set>
#include <streambuf>

namespace fb {

namespace {

// Adding half a megabyte before the shift rounds to the nearest: 1572864 bytes (1.5 MB) gives "2
// MB".
std::string megabytes(zip_uint64_t bytes)
{
    return std::to_string((bytes + (1 << 19)) >> 20) + " MB";
}

// An entry of the archive as a stream buffer. The bytes are held to the size the archive's
// directory records, so that a damaged or forged entry is an error, never a shorter or
// longer file.
class ZipEntryBuffer : public std::streambuf
{
public:
    // Takes over the open file and closes it in the destructor, so copying is ruled out: two
    // copies would close it twice.
    ZipEntryBuffer(zip_file_t *file, std::string name, const zip_stat_t &stat)
        : m_file(file)
        , m_name(std::move(name))
        , m_size(stat.size)
        , m_packed(stat.comp_size)
    { }
    ~ZipEntryBuffer() override { zip_fclose(m_file); }
    ZipEntryBuffer(const ZipEntryBuffer &) = delete;
    ZipEntryBuffer &operator=(const ZipEntryBuffer &) = delete;

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        // Inflates at most 65536 bytes at a time, so memory use does not grow with the entry.
        const zip_int64_t got = zip_fread(m_file, m_data.data(), m_data.size());
        if (got < 0)
            throw GtfsError(m_name + " is damaged in the archive (" + zip_file_strerror(m_file)
                            + ")");
        m_read += static_cast<zip_uint64_t>(got);
        // Too many bytes show at once, too few only at the end, when a read gives 0 before m_size
        // is reached.
        if (m_read > m_size || (got == 0 && m_read < m_size))
            throw GtfsError(m_name + " is damaged in the archive (it holds "
                            + std::to_string(m_read) + (got == 0 ? "" : " bytes or more")
                            + " bytes, its directory says " + std::to_string(m_size) + ")");
        // Up to 16777216 bytes any ratio passes. Beyond that, an entry packed into 200000 bytes is
        // refused from 20000100 bytes on, where the division first gives 200001.
        if (m_read > ZipFeed::SmallEntry && m_read / ZipFeed::MaxExpansion > m_packed)
            throw GtfsError(m_name + " inflates from " + std::to_string(m_packed)
                            + " bytes to more than " + megabytes(m_read)
                            + ", more than a feed's table does: refused as a zip bomb");
        if (got == 0)
            return traits_type::eof();
        setg(m_data.data(), m_data.data(), m_data.data() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    zip_file_t *m_file;
    std::string m_name;
    zip_uint64_t m_size;
    zip_uint64_t m_packed;
    zip_uint64_t m_read = 0;
    std::array<char, 1 << 16> m_data {};
};

class ZipEntryStream : public std::istream
{
public:
    // The base class is built before m_buffer, so it starts with no buffer and gets the real one
    // in the body.
    ZipEntryStream(zip_file_t *file, const std::string &name, const zip_stat_t &stat)
        : std::istream(nullptr)
        , m_buffer(file, name, stat)
    {
        // A stream without a buffer has badbit set, and rdbuf clears it. Asking for exceptions
        // before this call would throw at once. With badbit among the exceptions, the GtfsError
        // from underflow reaches the reader instead of being swallowed by the stream.
        rdbuf(&m_buffer);
        // A damaged entry is an error to report, not the end of the file.
        exceptions(std::ios::badbit);
    }

private:
    ZipEntryBuffer m_buffer;
};

// "" for the archive's top, else "name/"; "." and slashes at either end are the same.
std::string folderName(std::string folder)
{
    // For example "./gtfs/" becomes "gtfs/", while "./" and "/" both become "", in the form that
    // feedFolders gives.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    while (folder.rfind("./", 0) == 0)
        folder.erase(0, 2);
    while (!folder.empty() && folder.front() == '/')
        folder.erase(0, 1);
    return folder.empty() || folder == "." ? "" : folder + "/";
}

// The archive's top is shown as ".", which is also what the user can type to choose it.
std::string folderList(const std::set<std::string> &folders)
{
    std::string list;
    for (const std::string &folder : folders)
        list += (list.empty() ? "" : ", ") + (folder.empty() ? "." : folder);
    return list;
}

// The folders of the archive that hold both stops.txt and stop_times.txt; when none does,
// those that hold either, so that the missing one is named.
std::set<std::string> feedFolders(zip *archive)
{
    std::set<std::string> stops;
    std::set<std::string> times;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *entry = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            continue;
        const std::string name(entry);
        const size_t slash = name.rfind('/');
        // The folder keeps its slash: "a/b/stops.txt" splits into "a/b/" and "stops.txt", and a
        // file at the top has the folder "".
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        const std::string file = name.substr(folder.size());
        if (file == "stops.txt")
            stops.insert(folder);
        else if (file == "stop_times.txt")
            times.insert(folder);
    }
    std::set<std::string> both;
    for (const std::string &folder : stops) {
        if (times.count(folder))
            both.insert(folder);
    }
    if (!both.empty())
        return both;
    stops.insert(times.begin(), times.end());
    return stops;
}

// The folder of the feed, or false with the reason in error.
bool chooseFolder(zip *archive, const std::string &path, const std::string &wanted,
                  std::string &folder, std::string &error)
{
    const std::set<std::string> folders = feedFolders(archive);
    // An empty wanted leaves the choice to the archive, while "." names its top; folderName turns
    // the latter into "", so the test must come first.
    if (!wanted.empty()) {
        folder = folderName(wanted);
        // The top is accepted even when no folder holds either file; the missing tables then show
        // when they are looked up.
        if (folders.count(folder) || (folder.empty() && folders.empty()))
            return true;
        error = path + ": the folder " + (folder.empty() ? "." : folder) + " holds no feed"
            + (folders.empty() ? "" : " (the feeds are in: " + folderList(folders) + ")");
        return false;
    }
    if (folders.size() > 1) {
        error = path + ": the archive holds " + std::to_string(folders.size())
            + " feeds, in the folders " + folderList(folders) + "; choose one with --feed-folder";
        return false;
    }
    folder = folders.empty() ? "" : *folders.begin();
    return true;
}

} // namespace

// zip_discard closes the archive without writing anything back.
void ZipFeed::Discard::operator()(zip *archive) const
{
    zip_discard(archive);
}

std::unique_ptr<ZipFeed> ZipFeed::Open(const std::string &path, const std::string &folder,
                                       std::string &error)
{
    int code = 0;
    zip *opened = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!opened) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The text belongs to reason, so the message is put together before zip_error_fini frees
        // it.
        error = path + ": not a readable zip archive (" + zip_error_strerror(&reason) + ")";
        zip_error_fini(&reason);
        return nullptr;
    }
    // Owned from here on, so the return for a failed choice closes the archive too.
    std::unique_ptr<zip, Discard> archive(opened);
    std::string chosen;
    if (!chooseFolder(archive.get(), path, folder, chosen, error))
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<ZipFeed>(new ZipFeed(std::move(archive), path, chosen));
}

ZipFeed::ZipFeed(std::unique_ptr<zip, Discard> archive, std::string path, std::string folder)
    : m_archive(std::move(archive))
    , m_path(std::move(path))
    , m_folder(std::move(folder))
{ }

ZipFeed::~ZipFeed() = default;

// Negative when the folder has no such entry; the name must match exactly, case included.
long long ZipFeed::indexOf(const std::string &name) const
{
    return zip_name_locate(m_archive.get(), (m_folder + name).c_str(), 0);
}

bool ZipFeed::HasFile(const std::string &name)
{
    return indexOf(name) >= 0;
}

// An absent file gives nullptr, while one that is there but cannot be read raises GtfsError.
std::unique_ptr<std::istream> ZipFeed::OpenFile(const std::string &name)
{
    const long long index = indexOf(name);
    if (index < 0)
        return nullptr;
    const std::string where = m_path + ": " + m_folder + name;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const auto at = static_cast<zip_uint64_t>(index);
    // Both sizes must be marked valid, as the limits below and in ZipEntryBuffer are worked out
    // from them.
    if (zip_stat_index(m_archive.get(), at, 0, &stat) != 0
        || (stat.valid & (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE))
            != (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE))
        throw GtfsError(where + " cannot be opened in the archive (" + zip_strerror(m_archive.get())
                        + ")");
    // Told before the first byte is read.
    if (stat.size > SmallEntry && stat.size / MaxExpansion > stat.comp_size)
        throw GtfsError(where + " inflates from " + std::to_string(stat.comp_size) + " bytes to "
                        + megabytes(stat.size)
                        + ", more than a feed's table does: refused as a zip bomb");
    zip_file_t *file = zip_fopen_index(m_archive.get(), at, 0);
    if (!file)
        throw GtfsError(where + " cannot be opened in the archive (" + zip_strerror(m_archive.get())
                        + ")");
    return std::make_unique<ZipEntryStream>(file, where, stat);
}

} // namespace fb
