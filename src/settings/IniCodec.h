#pragma once

#include "platform/AppError.h"
#include "settings/IniImage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// One field of a settings file as read: its name, where it starts and its value as text
// (texts as UTF-8, numbers in decimal, a choice as its value with -1 for none).
struct IniField
{
    std::string Name;
    size_t Offset = 0;
    std::string Value;
};

struct IniDecodeResult
{
    IniImage Image;
    std::vector<IniField> Fields; // in file order, as far as the file holds them
    bool Short = false; // the file ended before the last field
    std::string FirstMissing; // of a short file: the field it ends in or before
};

// The settings file's bytes: counted code page 932 texts, little-endian numbers, one flag
// (-1 or 0) per button of a choice. Throws AppError when a text is too long to be counted.
std::string EncodeIni(const IniImage &image);

// A file cut short is read as far as it holds whole fields: the field the end cuts through
// and every one after it keep their values in missing. The stored digit count is kept but not
// used.
IniDecodeResult DecodeIni(const std::string &bytes, const IniImage &missing = {});

const IniField *FindIniField(const std::vector<IniField> &fields, const std::string &name);

} // namespace fb
