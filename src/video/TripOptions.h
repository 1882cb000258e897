#pragma once

#include "controls/BoardLook.h"
#include "platform/Clock.h"
#include "video/VideoFormat.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace fb {

// What a trip video records: the route and section entered, how far the bus goes and how
// long it stays, the look of the video and where it goes.
struct TripOptions
{
    std::string dataDir;
    std::string tapeDataDir;
    std::string settingsPath; // empty: the values of a first start
    std::string ownOptionsPath; // the options file of our own; empty: beside settingsPath
    std::string speechEngine; // "openjtalk" or "espeak"; empty: the options file's
    std::string voiceFile; // Open JTalk's voice; empty: the options file's
    std::string route; // the five digits of the route lists, "00012"
    std::string section; // the three digits of the section lists, "005"
    int toRow = 0; // 0: the last stop
    std::chrono::milliseconds dwell {5000};
    int minutesColumn = 0; // 41..150: the stays are the timetable's, at speed; 0: the dwell
    double speed = 1;
    bool lateNight = false;
    int scale = 1; // 1..4
    int fps = 30;
    LocalTime start {2024, 1, 1, 8, 0, 0};
    bool withPanel = false;
    std::optional<BoardLook> look; // none: the options file's
    std::string out;
    VideoFormat format = VideoFormat::Mp4;
    VideoChroma chroma = VideoChroma::Shared420;
    const std::atomic<bool> *cancel = nullptr; // set: the recording stops and leaves nothing
};

} // namespace fb
