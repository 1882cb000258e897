#pragma once

#include "base/CsvReader.h"

#include <memory>
#include <string>
#include <string_view>

namespace fb {

class Feed;

// One file of a feed read through its header: columns by name, records one by one, every
// problem raised as a GtfsError that names the file (and the line).
class FeedTable
{
public:
    // A missing file is an error unless optional; an optional missing file reads as empty.
    FeedTable(Feed &feed, const std::string &name, bool optional = false);
    ~FeedTable();

    bool Present() const { return m_csv != nullptr; }
    const std::string &Name() const { return m_name; }
    // The column's index; a missing column is an error.
    int Require(std::string_view column) const;
    // The column's index, or -1.
    int Optional(std::string_view column) const;

    // The next record; false at the end.
    bool Next();
    bool NextWhere(int column, std::string_view value);
    std::string_view Field(int column) const { return m_csv->Field(column); }
    // The field as text, which must be UTF-8.
    std::string Text(int column) const;
    int Line() const { return m_csv->Line(); }
    // Reads the rest of the file unparsed, for a table left before its end: a damaged zip
    // entry shows only there.
    void ReadToEnd();
    std::string Where() const { return m_csv->Where(); }

private:
    bool checked(bool more) const;

    std::string m_name;
    std::unique_ptr<std::istream> m_stream;
    std::unique_ptr<CsvReader> m_csv;
};

} // namespace fb
