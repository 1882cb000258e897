#pragma once

#include <stdexcept>
#include <string>

namespace fb {

// A feed that cannot be used as it is; the message names the file, and the line where there
// is one.
class GtfsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace fb
