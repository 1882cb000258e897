/*
 * Builds the message from a fixed opening with the error number, then adds an explanation that
 * several numbers may share.
 */
#include "BacklightMessage.h"

namespace fb {

std::string BacklightErrorText(int number)
{
    std::string text = "エラーです。\r\n\r\nエラーコード：" + std::to_string(number);
    switch (number) {
    case 7:
    case 28:
    case 51:
        text += "　内部的なエラーです。ミズナギ工房へ報告してください。エラー場所：frmCtl.Option4_"
                "Click()";
        break;
    case 53:
    case 75:
    case 76:
        text += "　画像ファイルが見つからないか、指定している場所が不正です。";
        break;
    case 57:
    case 68:
        text += "　デバイスエラーもしくは準備が出来ていません。";
        break;
    case 481:
        text += "　指定した画像の内容が不正です。この部分では扱えません。";
        break;
    // Other numbers keep just the opening and the number.
    default:
        break;
    }
    return text;
}

} // namespace fb
