/*
 * Stands in for the file, folder and colour pickers so that code which opens them can run without
 * a user. A test fills the queues with answers beforehand; each call records its arguments, then
 * takes the next answer from the front, and the test reads the records afterwards.
 */
#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace fb::test {

// Answers the pickers from queues (cancel when a queue is empty) and records every call.
class FakeFileDialogs : public FileDialogs
{
public:
    struct FileCall
    {
        void *owner;
        int flags;
        std::string filter;
        std::string initial;
        std::string title;
    };
    struct ColourCall
    {
        void *owner;
        ColorRef start;
    };

    std::string Kel3FileDlg(void *owner, int flags, const std::string &filter,
                            const std::string &initial, const std::string &title) override
    {
        fileCalls.push_back({owner, flags, filter, initial, title});
        return next(files);
    }
    std::string Kel3FolderDlg(void *owner, const std::string &prompt) override
    {
        folderPrompts.push_back(prompt);
        folderOwners.push_back(owner);
        return next(folders);
    }
    int32_t Kel3ChooseColor(void *owner, ColorRef &colour, CustColors &custom) override
    {
        // Recorded before the answer overwrites colour, so start holds what the caller passed in.
        colourCalls.push_back({owner, colour});
        // Done before the cancel check, so the custom colours can change even when the call
        // returns 0 and colour is left alone.
        if (customTouch)
            custom[16] = customTouch;
        if (colours.empty())
            return 0;
        colour = colours.front();
        colours.pop_front();
        return 1;
    }

    std::deque<std::string> files; // "" or nothing left: cancelled
    std::deque<std::string> folders; // likewise
    std::deque<ColorRef> colours; // nothing left: cancelled
    ColorRef customTouch = 0; // written into the last custom colour when non-zero
    std::vector<FileCall> fileCalls;
    std::vector<std::string> folderPrompts;
    std::vector<void *> folderOwners;
    std::vector<ColourCall> colourCalls;

private:
    // An empty answer means cancelled, so a queued "" can cancel one call and let later ones
    // succeed.
    static std::string next(std::deque<std::string> &queue)
    {
        if (queue.empty())
            return {};
        std::string s = queue.front();
        queue.pop_front();
        return s;
    }
};

} // namespace fb::test
