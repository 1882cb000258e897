/*
 * Joins a feed's file stream to a CsvReader and turns the reader's failures into GtfsError. An
 * optional file that is missing leaves m_csv null: Optional, Next and NextWhere then act as for a
 * table without columns or records, but the other accessors to the current record dereference it
 * and need Present() first.
 */
#include "FeedTable.h"

#include "base/Utf8.h"

#include "gtfs/Feed.h"
#include "gtfs/GtfsError.h"

#include <limits>

namespace fb {

FeedTable::FeedTable(Feed &feed, const std::string &name, bool optional)
    : m_name(name)
    , m_stream(feed.OpenFile(name))
{
    if (!m_stream) {
        if (optional)
            return;
        throw GtfsError("the feed has no " + name);
    }
    m_csv = std::make_unique<CsvReader>(*m_stream, name);
    if (!m_csv->ReadHeader())
        throw GtfsError(m_csv->Error());
}

FeedTable::~FeedTable() = default;

int FeedTable::Optional(std::string_view column) const
{
    return m_csv ? m_csv->Column(column) : -1;
}

int FeedTable::Require(std::string_view column) const
{
    const int index = Optional(column);
    if (index < 0)
        throw GtfsError(m_name + ": no column " + std::string(column) + " in the header");
    return index;
}

// The reader returns false both at the end of the file and on a malformed record; asking Failed()
// keeps a broken file from passing for a short one.
bool FeedTable::checked(bool more) const
{
    if (!more && m_csv->Failed())
        throw GtfsError(m_csv->Error());
    return more;
}

bool FeedTable::Next()
{
    return m_csv && checked(m_csv->Next());
}

bool FeedTable::NextWhere(int column, std::string_view value)
{
    return m_csv && checked(m_csv->NextWhere(column, value));
}

void FeedTable::ReadToEnd()
{
    // The largest streamsize means no limit to ignore, so it runs until the end of the stream.
    if (m_stream)
        m_stream->ignore(std::numeric_limits<std::streamsize>::max());
}

std::string FeedTable::Text(int column) const
{
    const std::string_view field = m_csv->Field(column);
    std::string text(field);
    if (!IsUtf8(text))
        throw GtfsError(Where() + m_csv->Header()[static_cast<size_t>(column)]
                        + " is not UTF-8 text (a feed is written in UTF-8)");
    return text;
}

} // namespace fb
