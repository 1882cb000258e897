/*
 * Locates .htsvoice files on disk. The climb from the executable's folder to share/fareboard
 * serves both the shipped voice and the program's entry in the folder list. ListVoiceFiles walks
 * the folders it is given, then puts the shipped voice first. Folders that are missing or cannot
 * be read shorten the result instead of throwing.
 */
#include "VoiceFiles.h"

#include "platform/ExecutablePath.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fb {

namespace fs = std::filesystem;

const char *const OpenJTalkDictionaryDir = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
const char *const SystemVoiceDir = "/usr/share/hts-voice";
const char *const VoiceCredit
    = "The announcements are spoken by Open JTalk with the HTS voice \"Mei\" (normal) of the\n"
      "MMDAgent project, Copyright (c) 2009-2013 Nagoya Institute of Technology, under the\n"
      "Creative Commons Attribution 3.0 licence (share/fareboard/voices/mei/LICENSE.txt).\n";

namespace {

// share/fareboard under the executable's folder or above it, as the build and an installed
// copy lay it out; "" when there is none.
fs::path programShareDir()
{
    fs::path dir = fs::u8path(ExecutableDir());
    // From /a/b/c/d the candidates lie under /a/b/c/d, /a/b/c, /a/b and /a.
    for (int up = 0; up < 4; ++up) {
        const fs::path candidate = dir / "share" / "fareboard";
        std::error_code ec;
        if (fs::is_directory(candidate, ec))
            return candidate;
        // The root is its own parent and a bare relative name has none; both end the climb.
        if (!dir.has_parent_path() || dir.parent_path() == dir)
            break;
        dir = dir.parent_path();
    }
    return {};
}

} // namespace

std::string FindShippedVoice()
{
    const fs::path share = programShareDir();
    if (share.empty())
        return {};
    const fs::path voice = share / "voices" / "mei" / "mei_normal.htsvoice";
    std::error_code ec;
    return fs::is_regular_file(voice, ec) ? voice.u8string() : std::string();
}

std::vector<std::string> VoiceFolders()
{
    std::vector<std::string> folders = {SystemVoiceDir};
    const fs::path share = programShareDir();
    if (!share.empty())
        folders.push_back((share / "voices").u8string());
    // An empty HOME would give a path relative to the working directory, so it counts as unset.
    if (const char *home = std::getenv("HOME"); home && *home)
        folders.push_back((fs::u8path(home) / ".local/share/fareboard/voices").u8string());
    return folders;
}

std::vector<std::string> ListVoiceFiles(const std::vector<std::string> &folders)
{
    std::vector<std::string> found;
    for (const std::string &folder : folders) {
        std::error_code ec;
        // An error in ec ends the walk of this folder only; files already found stay and the next
        // folder is tried.
        for (fs::recursive_directory_iterator it(fs::u8path(folder), ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code fileError;
            if (it->path().extension() == ".htsvoice" && it->is_regular_file(fileError))
                found.push_back(it->path().lexically_normal().u8string());
        }
    }
    // std::unique drops only adjacent equals, so the sort must come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    const std::string shipped = FindShippedVoice();
    if (!shipped.empty()) {
        // Brought to the same form as the walked paths, since the removal below compares text.
        const std::string normal = fs::u8path(shipped).lexically_normal().u8string();
        found.erase(std::remove(found.begin(), found.end(), normal), found.end());
        found.insert(found.begin(), normal);
    }
    return found;
}

} // namespace fb
