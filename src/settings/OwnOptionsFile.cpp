/*
 * Loads the options file for start-up and collects what went wrong as messages. A file that cannot
 * be used leaves the defaults and clears Writable, while bad lines in a readable file only add
 * messages.
 */
#include "OwnOptionsFile.h"

#include "settings/OwnOptionsCodec.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fb {

OwnOptionsFile ReadOwnOptionsFile(const std::string &path)
{
    OwnOptionsFile file;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before ec, since a missing file can set ec as well and would then be refused instead
    // of quietly giving the defaults.
    if (status.type() == std::filesystem::file_type::not_found)
        return file;
    auto refuse = [&](const std::string &why) {
        file.Messages.push_back(path + ": " + why
                                + "; the options take their defaults and the file is kept");
        file.Writable = false;
        return file;
    };
    if (ec)
        return refuse(ec.message());
    // A pipe or a device would hold the start-up.
    if (status.type() != std::filesystem::file_type::regular)
        return refuse("not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refuse(std::strerror(errno));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return refuse("cannot be read");
    OwnOptionsDecodeResult decoded = DecodeOwnOptions(bytes);
    file.Options = std::move(decoded.Options);
    // These notes leave Writable true: the file was read, and only single lines of it were not
    // used.
    for (const OwnOptionsNote &note : decoded.Notes)
        file.Messages.push_back(path + ":" + std::to_string(note.Line) + ": " + note.Message);
    return file;
}

} // namespace fb
