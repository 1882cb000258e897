#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fb {

// Writes several files so that a failure leaves all of them as they were: every file's bytes
// go to a new file beside it and reach the disk first, and only when all are written do they
// take their names.
class FileSetReplacer
{
public:
    // files: path and bytes. Throws AppError; no temporary file is left on failure.
    void Replace(const std::vector<std::pair<std::string, std::string>> &files);
};

} // namespace fb
