#pragma once

#include <string>
#include <vector>

namespace fb {

// A key of the options file that this version does not know, kept as it was written so that
// a newer version's choices outlive a run of this one.
struct OwnOptionsEntry
{
    std::string Section;
    std::string Key;
    std::string Value; // as written, quotes and escapes included
};

// The choices of our own beyond the settings file, whose format stays as it is: they live in
// NAME.options.ini beside NAME.in4. A field added here is given its key in OwnOptionsCodec.cpp.
struct OwnOptions
{
    std::string SpeechEngine; // "openjtalk" or "espeak"; empty: the default choice
    std::string VoiceFile; // an HTS voice; empty: the shipped one
    double SpeechSpeed = 1.0; // times the voice's own speed, 0.5 to 2
    double SpeechPitch = 0.0; // half-tones up or down, -12 to 12
    int SpeechVolume = 100; // percent of the voice's own volume, 0 to 200
    std::string BoardLook = "lcd"; // "lcd" or "led"

    std::vector<OwnOptionsEntry> Unknown;
};

} // namespace fb
