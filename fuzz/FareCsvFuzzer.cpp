// A fare CSV as `fbtool hy3 build` reads and encodes it. Each row read must read back the
// same from the line `fbtool hy3 dump` writes for it.
#include "route/FareCsv.h"
#include "route/Hy3Writer.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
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
    return 0;
}
