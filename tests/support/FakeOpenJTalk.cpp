// Stands in for Open JTalk's program with its traps, so that the engine can be tested without
// it and on its faults: it reads only the first line of its input and at most 1,020 bytes of
// it; its sound has 0.3 s of silence at both ends around a tone of 10 ms a byte of the text;
// it writes noise on standard error, and for a text holding ㈱ or 交 it fails as the program
// does (exit 1, an empty sound file). With FB_FAKE_OPEN_JTALK_LOG set, it adds a line to that
// file for each run: its arguments and its text, separated by '|'.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

void put16(std::string &out, uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string &out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

std::string wav(size_t textBytes)
{
    const int rate = 48000;
    std::vector<int16_t> samples(size_t(rate * 0.3), 0);
    const size_t tone = textBytes * rate / 100;
    for (size_t i = 0; i < tone; ++i)
        samples.push_back(static_cast<int16_t>(16000 * std::sin(i * 2 * M_PI * 440 / rate)));
    samples.resize(samples.size() + size_t(rate * 0.3), 0);
    std::string out = "RIFF";
    put32(out, static_cast<uint32_t>(36 + samples.size() * 2));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples)
        put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    std::string soundFile;
    std::string traceFile;
    std::string logged;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        logged += arg + "|";
        if (arg == "-ow" && i + 1 < argc)
            soundFile = argv[i + 1];
        if (arg == "-ot" && i + 1 < argc)
            traceFile = argv[i + 1];
    }
    std::string text;
    std::getline(std::cin, text);
    if (text.size() > 1020)
        text.resize(1020);
    if (const char *log = std::getenv("FB_FAKE_OPEN_JTALK_LOG"))
        std::ofstream(log, std::ios::app) << logged << text << "\n";
    std::cerr << "WARNING: noise the user must not see\n";
    std::ofstream sound(soundFile, std::ios::binary);
    if (text.find("㈱") != std::string::npos || text.find("交") != std::string::npos) {
        std::cerr << "Error: waveform cannot be synthesized.\n";
        return 1;
    }
    sound << wav(text.size());
    if (!traceFile.empty())
        std::ofstream(traceFile) << "[Text analysis result]\n"
                                 << text << ",名詞,一般,*,*,*,*," << text << ",X," << text
                                 << "’,0/0,C1,0\n\n[Output label]\n";
    return 0;
}
