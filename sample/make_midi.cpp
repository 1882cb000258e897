// Writes the sample's short MIDI chime: four falling vibraphone notes.
#include "support/SmfBytes.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: fb_make_midi OUT.mid\n";
        return 2;
    }
    constexpr uint8_t Vibraphone = 11;
    // From note to note the first number falls, 84, 79, 76, 72, while the third rises by 240.
    const std::string bytes = fb::test::SmfBytes(
        {{84, 100, 0, 220}, {79, 96, 240, 220}, {76, 92, 480, 220}, {72, 100, 720, 300}},
        Vibraphone);
    std::ofstream out(argv[1], std::ios::binary);
    out << bytes;
    // A file that could not be opened gives exit status 1.
    return out ? 0 : 1;
}
