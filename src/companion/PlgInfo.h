#pragma once

#include <cstdint>

namespace fb {

// What a ticket plug-in reports about itself; laid out as the library's 56-byte record.
struct PlgInfo
{
    int32_t Reserved = 0;
    int32_t PrevWidth = 0;
    int32_t PrevHeight = 0;
    int32_t CanPrintDate = 0;
    int32_t CanPrintTime = 0;
    int32_t CanPrintRouteNo = 0;
    int32_t CanPrintStopName = 0;
    int32_t CanPrintBarcode = 0;
    int32_t BarcodeCount = 0;
    int32_t MaxRouteNo = 0;
    int32_t BarcodeRouteMode = 0;
    int32_t StopRangeFrom = 0;
    int32_t StopRangeTo = 0;
    int32_t CorpSwitch = 0;
};

static_assert(sizeof(PlgInfo) == 56, "PlgInfo must keep the library's record layout");

} // namespace fb
