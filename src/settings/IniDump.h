#pragma once

#include <iosfwd>
#include <string>

namespace fb {

// Lists a settings file's fields as "Name=value" lines in file order on out. A file that the
// load would refuse also gets the load message and the byte offset of the failure on err.
// Returns 0 for a file the load accepts, 1 otherwise.
int DumpIni(const std::string &bytes, std::ostream &out, std::ostream &err);

} // namespace fb
