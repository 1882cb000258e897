#pragma once

#include <stdexcept>
#include <string>

namespace fb {

// A run-time error with the number and description that the error messages show.
// The numbers follow the classic run-time error numbering that the messages were written for.
class AppError : public std::runtime_error
{
public:
    AppError(int number, const std::string &description)
        : std::runtime_error(description)
        , m_number(number)
    { }
    int Number() const { return m_number; }
    std::string Description() const { return what(); }

private:
    int m_number;
};

namespace ErrorNumber {
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int OutOfRange = 9;
constexpr int Internal = 51;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int ReadPastEnd = 62;
constexpr int DeviceUnavailable = 68;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPicture = 481;
} // namespace ErrorNumber

// The standard errors with their descriptions.
AppError OutOfRangeError();
AppError OverflowError();
AppError FileNotFoundError(const std::string &path);
AppError ReadPastEndError(const std::string &what);

} // namespace fb
