/*
 * Logs tape loads and stop placements in call order for tests to read back, touching no file.
 */
#pragma once

#include "route/Tape.h"

#include <string>
#include <vector>

namespace fb::test {

// Records the tapes asked for.
class FakeTape : public Tape
{
public:
    void LoadTape(const std::string &folder, const std::string &route) override
    {
        // No separator is added: "a/" and "7" give "a/7tp.csv".
        loads.push_back(folder + route + "tp.csv");
    }
    void PlaceForStop(int16_t row) override { placements.push_back(row); }
    bool TtsAvailable() const override { return ttsAvailable; }

    std::vector<std::string> loads;
    std::vector<int16_t> placements;
    bool ttsAvailable = true;
};

} // namespace fb::test
