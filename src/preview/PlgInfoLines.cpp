/*
 * Turns the capability numbers of a plug-in into display lines, in a fixed order: five printing
 * abilities, the barcode details if they apply, and the company switch last.
 */
#include "preview/PlgInfoLines.h"

namespace fb {

std::vector<std::string> PlgInfoLines(const PlgInfo &info)
{
    const std::string yes = "---> 可能";
    const std::string no = "---> 不可";
    // Only exactly 1 means able; 2 (a grey check) does not.
    auto able = [&](int32_t v) { return v == 1 ? yes : no; };
    std::vector<std::string> lines = {
        "日付の印字 " + able(info.CanPrintDate),        "時刻の印字 " + able(info.CanPrintTime),
        "系統番号の印字 " + able(info.CanPrintRouteNo), "停名の印字 " + able(info.CanPrintStopName),
        "バーコード印字 " + able(info.CanPrintBarcode),
    };
    // The four detail lines appear only for exactly 1, so the result has 10 lines with barcodes
    // and 6 without.
    if (info.CanPrintBarcode == 1) {
        lines.push_back("バーコード本数 ---> " + std::to_string(info.BarcodeCount));
        lines.push_back(
            std::string("バーコード系統方式 ")
            + (info.BarcodeRouteMode == 1 ? "---> 連番式" : "---> 系統番号＋往復フラグ"));
        lines.push_back("設定可能な系統範囲 ---> 1 ～ " + std::to_string(info.MaxRouteNo));
        lines.push_back("停留所認識範囲 ---> " + std::to_string(info.StopRangeFrom) + " ～ "
                        + std::to_string(info.StopRangeTo));
    }
    // Looser than able: any value from 1 up counts here, so 2 reads as possible.
    lines.push_back("社名切り替え:" + (info.CorpSwitch >= 1 ? yes : no));
    return lines;
}

} // namespace fb
