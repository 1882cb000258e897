// fbtool in4: settings files.
#include "Command.h"

#include "settings/IniDump.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

int run(const std::vector<std::string> &args)
{
    if (args.size() != 2 || args[0] != "dump") {
        std::cerr << "usage: fbtool in4 dump FILE\n";
        return 2;
    }
    std::ifstream in(args[1], std::ios::binary);
    if (!in) {
        std::cerr << "fbtool in4: cannot open " << args[1] << "\n";
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::cerr << "fbtool in4: cannot read " << args[1] << "\n";
        return 1;
    }
    return fb::DumpIni(bytes, std::cout, std::cerr);
}

const fb::tool::CommandRegistration reg {
    {"in4", "  fbtool in4 dump FILE      list every field of a settings file\n", run}};

} // namespace
