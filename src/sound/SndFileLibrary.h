#pragma once

#include <sndfile.h>

#include <string>

namespace fb {

// The libsndfile calls for reading and writing sound files, found in the library opened at the
// first such file: it and its codec libraries stay out of the program's start.
struct SndFileLibrary
{
    decltype(&::sf_open) sf_open = nullptr;
    decltype(&::sf_close) sf_close = nullptr;
    decltype(&::sf_strerror) sf_strerror = nullptr;
    decltype(&::sf_readf_float) sf_readf_float = nullptr;
    decltype(&::sf_writef_float) sf_writef_float = nullptr;
};

// The library, opened once for the whole program; null, with the reason in error, when it is
// missing or lacks one of the calls.
const SndFileLibrary *OpenSndFile(std::string &error);

// Makes the first open take fileName in place of the installed library, so a test can see the
// program without it; false once the library has been opened.
bool UseSndFileFile(const std::string &fileName);

} // namespace fb
