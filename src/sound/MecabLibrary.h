#pragma once

#include <mecab.h>

#include <string>

namespace fb {

// The MeCab calls the Japanese reader makes, found in the library opened with the first reader:
// MeCab stays out of the program's start.
struct MecabLibrary
{
    decltype(&::mecab_new) mecab_new = nullptr;
    decltype(&::mecab_strerror) mecab_strerror = nullptr;
    decltype(&::mecab_sparse_tonode) mecab_sparse_tonode = nullptr;
    decltype(&::mecab_destroy) mecab_destroy = nullptr;
};

// The library, opened once for the whole program; null, with the reason in error, when it is
// missing or lacks one of the calls.
const MecabLibrary *OpenMecab(std::string &error);

// Makes the first open take fileName in place of the installed library, so a test can see the
// program without it; false once the library has been opened.
bool UseMecabFile(const std::string &fileName);

} // namespace fb
