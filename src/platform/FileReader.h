#pragma once

#include <string>
#include <system_error>

namespace fb {

// Reads a whole file for a caller that must tell why a read failed (a denied open from a
// failing device, say). Tests hand in failures that a real disk gives only to some users.
class FileReader
{
public:
    virtual ~FileReader() = default;
    // Nothing on success; otherwise the system's reason, as std::errc values compare.
    virtual std::error_code ReadAll(const std::string &path, std::string &bytes) const = 0;
};

// The machine's files.
class SystemFileReader : public FileReader
{
public:
    std::error_code ReadAll(const std::string &path, std::string &bytes) const override;
};

} // namespace fb
