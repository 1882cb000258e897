/*
 * Each function pairs a fixed error number with its Japanese description and returns the error by
 * value, so nothing happens until the caller throws it.
 */
#include "AppError.h"

namespace fb {

AppError OutOfRangeError()
{
    return AppError(ErrorNumber::OutOfRange, "インデックスが有効範囲にありません。");
}

AppError OverflowError()
{
    return AppError(ErrorNumber::Overflow, "オーバーフローしました。");
}

AppError FileNotFoundError(const std::string &path)
{
    return AppError(ErrorNumber::FileNotFound, "ファイルが見つかりません。(" + path + ")");
}

AppError ReadPastEndError(const std::string &what)
{
    return AppError(ErrorNumber::ReadPastEnd,
                    "ファイルの終わりを越えて読み込もうとしました。(" + what + ")");
}

} // namespace fb
