// A GTFS feed's CSV file as the feed import reads it: record by record, and searched by a
// column as a trip's stop times are. The search must find exactly the records that reading
// every record and comparing the field finds. The first byte picks how many bytes the reader
// takes from the stream at a time, so that records and searches cross its refills.
#include "base/CsvReader.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Record
{
    int line;
    std::vector<std::string> fields;
    bool operator==(const Record &o) const { return line == o.line && fields == o.fields; }
};

struct Reading
{
    std::vector<Record> records;
    bool failed = false;
    int failedLine = 0;
};

Reading readAll(const std::string &text, size_t chunk, int column, const std::string &value)
{
    std::istringstream in(text);
    fb::CsvReader reader(in, "stop_times.txt", chunk);
    Reading result;
    if (!reader.ReadHeader())
        return result;
    while (column < 0 ? reader.Next() : reader.NextWhere(column, value)) {
        Record record {reader.Line(), {}};
        for (size_t i = 0; i < reader.FieldCount(); ++i)
            record.fields.emplace_back(reader.Field(static_cast<int>(i)));
        result.records.push_back(std::move(record));
    }
    result.failed = reader.Failed();
    result.failedLine = reader.Line();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t chunk = 4 + data[0] % 64;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const Reading all = readAll(text, chunk, -1, {});
    if (all.records.empty())
        return 0;
    // Search for the values of the last record, as the import looks for one trip's rows.
    for (int column : {0, 1}) {
        const Record &last = all.records.back();
        if (static_cast<size_t>(column) >= last.fields.size() || last.fields[column].empty())
            continue;
        const std::string &value = last.fields[column];
        const Reading found = readAll(text, chunk, column, value);
        std::vector<Record> expected;
        for (const Record &r : all.records) {
            if (static_cast<size_t>(column) < r.fields.size() && r.fields[column] == value)
                expected.push_back(r);
        }
        // A search skips lines it need not split, so it may pass a malformed one that reading
        // every record stops at; up to there both must agree.
        std::vector<Record> got = found.records;
        if (all.failed) {
            while (!got.empty() && got.back().line >= all.failedLine)
                got.pop_back();
        }
        if (got != expected || (!all.failed && found.failed))
            std::abort();
    }
    return 0;
}
