#pragma once

#include "base/ShiftJis.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"
#include "video/TripOptions.h"

#include <fstream>
#include <map>
#include <string>

namespace fb::bench {

// Route 3 of ten stops, a long name among them, and its tape: the next stop at every step, with
// more words after it when asked.
inline const char *const Stops[]
    = {"青葉原駅", "駅前通り", "郵便局前",           "本町一丁目", "本町三丁目",
       "市役所前", "中央公園", "中央総合病院前通り", "柳町",       "柳町北"};

struct TenStopRoute
{
    fb::test::TempDir dir;
    explicit TenStopRoute(const std::string &more = "")
    {
        fb::test::Hy3Builder fares;
        std::ofstream tape(dir.file("3tp.csv"), std::ios::binary);
        for (int r = 1; r <= 10; ++r) {
            std::map<int, int16_t> cells;
            for (int i = 1; i <= r; ++i)
                cells[i] = static_cast<int16_t>(170 + 30 * (r - i));
            fares.stop(fb::ToCp932(Stops[r - 1]), static_cast<int16_t>(r), cells);
            if (r > 1)
                tape << fb::ToCp932("\"次は、" + std::string(Stops[r - 1]) + "です。" + more
                                    + "\",1,0")
                     << "\r\n";
        }
        fares.write(dir.file("3.hy3"));
    }

    // A recording of the whole route from its first stop into the file NAME of its folder.
    fb::TripOptions WholeTrip(const std::string &name) const
    {
        fb::TripOptions options;
        options.dataDir = dir.path().string();
        options.tapeDataDir = options.dataDir;
        options.route = "00003";
        options.section = "001";
        options.out = dir.file(name);
        return options;
    }
};

} // namespace fb::bench
