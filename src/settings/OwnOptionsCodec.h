#pragma once

#include "settings/OwnOptions.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fb {

// Something in the options file that could not be used, on its line (from 1).
struct OwnOptionsNote
{
    size_t Line = 0;
    std::string Message;
};

struct OwnOptionsDecodeResult
{
    OwnOptions Options;
    std::vector<OwnOptionsNote> Notes;
};

// The options file in Qt's INI format, as QSettings reads and writes it (UTF-8): a value that
// cannot be used leaves its field at the default with a note, and keys this version does not
// know are kept for the next write. Comments are not kept, as QSettings keeps none.
OwnOptionsDecodeResult DecodeOwnOptions(const std::string &bytes);
std::string EncodeOwnOptions(const OwnOptions &options);

// NAME.options.ini beside the settings file NAME.in4.
std::string OwnOptionsPath(const std::string &settingsPath);

} // namespace fb
