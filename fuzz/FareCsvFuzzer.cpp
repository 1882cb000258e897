// A fare CSV as `fbtool hy3 build` reads and encodes it, as UTF-8 text or, with
// --encoding cp932, as Shift-JIS. Each row read must read back the same from the line
// `fbtool hy3 dump` writes for it.
#include "base/ShiftJis.h"
#include "base/Utf8.h"
#include "route/FareCsv.h"
#include "route/Hy3Writer.h"

#include <cstdlib>
#include <sstream>

namespace {

void build(const std::string &text)
{
    using namespace fb;
    std::istringstream in(text);
    std::vector<FareCsvRow> rows;
    ParseFareCsv(in, rows);
    std::vector<FareRecord> records;
    for (const FareCsvRow &row : rows) {
        std::istringstream line(FareCsvLine(row.record) + "\n");
        std::vector<FareCsvRow> again;
        if (ParseFareCsv(line, again) || again.size() != 1
            || FareCsvLine(again[0].record) != FareCsvLine(row.record))
            std::abort();
        records.push_back(row.record);
    }
    std::string bytes;
    EncodeHy3(records, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    if (fb::IsUtf8(bytes))
        build(bytes);
    std::string utf8;
    size_t bad = 0;
    if (fb::FromCp932Exact(bytes, utf8, bad))
        build(utf8);
    return 0;
}
