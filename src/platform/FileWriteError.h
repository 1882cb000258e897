#pragma once

#include "platform/AppError.h"

#include <string>
#include <system_error>
#include <vector>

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
    // The files of the same write that were replaced before this one failed.
    const std::vector<std::string> &Replaced() const { return m_replaced; }
    // "cannot write PATH: reason", and what was replaced already.
    std::string CannotWriteText() const
    {
        return "cannot write " + m_path + ": " + m_reason.message()
            + (m_replaced.empty() ? "" : " (already replaced: " + joined(m_replaced) + ")");
    }
    // The same error after the files replaced were.
    FileWriteError AfterReplacing(const std::vector<std::string> &replaced) const
    {
        FileWriteError error(Number(), Description() + "(置き換え済み: " + joined(replaced) + ")",
                             m_path, m_reason);
        error.m_replaced = replaced;
        return error;
    }

private:
    static std::string joined(const std::vector<std::string> &paths)
    {
        std::string text;
        for (const std::string &path : paths)
            text += (text.empty() ? "" : ", ") + path;
        return text;
    }

    std::string m_path;
    std::error_code m_reason;
    std::vector<std::string> m_replaced;
};

} // namespace fb
