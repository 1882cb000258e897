#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fb {

// A program to run to its end: started straight from its path with an argument list, never
// through a shell, so that no text of the arguments or the input can change what runs.
struct ChildProcess
{
    std::string program; // a path, not looked up on PATH
    std::vector<std::string> arguments; // after the program's name
    std::string input; // the whole of its standard input
    // Also collect what the program writes to descriptor 3 (for an option that takes a file
    // name: /dev/fd/3).
    bool collectDescriptor3 = false;
    // Asked now and then while the program runs; true kills it.
    std::function<bool()> cancelled;

    struct Result
    {
        bool started = false; // false: the program could not be run, with the reason in error
        bool cancelled = false; // killed because cancelled() turned true
        int exitCode = -1; // -1 when it ended by a signal
        std::string output; // standard output
        std::string errors; // standard error, never passed on to ours
        std::string descriptor3;
        std::string error;
    };
    // Runs it and waits for its end. Safe to call from several threads at once.
    Result Run() const;
};

// Whether path names a file this user may run.
bool IsExecutableFile(const std::string &path);
// The first executable file called name in the folders of PATH; "" when there is none.
std::string FindOnPath(const std::string &name);

} // namespace fb
