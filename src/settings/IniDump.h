#pragma once

#include <iosfwd>
#include <string>

namespace fb {

// Lists a settings file's fields as "Name=value" lines in file order on out. A file that ends
// before its last field is no settings file; one with a value the load would refuse gets the
// error and its description. Either way err names the file (name) and the byte offset of the
// failure. Returns 0 for a file the load accepts, 1 otherwise.
int DumpIni(const std::string &bytes, const std::string &name, std::ostream &out,
            std::ostream &err);

} // namespace fb
