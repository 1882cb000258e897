// fbtool tape: an announcement file as the simulator reads it.
#include "Command.h"

#include "sound/TapeFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int run(const std::vector<std::string> &given)
{
    std::vector<std::string> args = given;
    if (args.size() != 2 || args[0] != "check") {
        std::cerr << "usage: fbtool tape check FILE\n";
        return 2;
    }
    std::ifstream file(args[1], std::ios::binary);
    if (!file) {
        std::cerr << args[1] << ": cannot be opened\n";
        return 1;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const fb::TapeFileContent content = fb::ReadTapeFile(bytes.str());
    for (size_t i = 0; i < content.records.size(); ++i) {
        const fb::TapeRecord &r = content.records[i];
        std::cout << i + 1 << '\t' << r.StepFlag << '\t' << r.SoundFlag << '\t' << r.Text << '\n';
    }
    if (content.lineCount == 0) {
        std::cerr << args[1] << ": the file has no lines; the tape would be disabled\n";
        return 1;
    }
    if (!content.ok()) {
        std::cerr << args[1] << ": " << content.error << "; the tape would be disabled\n";
        return 1;
    }
    return 0;
}

const fb::tool::CommandRegistration reg {
    {"tape",
     "  fbtool tape check FILE          the lines of an announcement file: position, step flag,\n"
     "                                  sound flag, text\n",
     run}};

} // namespace
