#pragma once

#include "platform/AppError.h"

#include <string>
#include <system_error>

namespace fb {

// A file that could not be written: the run-time error the messages show, with the file and
// the system's reason for the tools' one-line messages.
class FileWriteError : public AppError
{
public:
    FileWriteError(int number, const std::string &description, std::string path,
                   std::error_code reason)
        : AppError(number, description)
        , m_path(std::move(path))
        , m_reason(reason)
    { }
    const std::string &Path() const { return m_path; }
    const std::error_code &Reason() const { return m_reason; }
    // "cannot write PATH: reason".
    std::string CannotWriteText() const
    {
        return "cannot write " + m_path + ": " + m_reason.message();
    }

private:
    std::string m_path;
    std::error_code m_reason;
};

} // namespace fb
