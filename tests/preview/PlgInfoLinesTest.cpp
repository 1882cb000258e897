/*
 * Pins the text lines built from a plug-in's PlgInfo and how SetPlgin passes a loaded plug-in on
 * to its host. The first two tests spell out the wording; the SetPlgin test compares the host's
 * list with PlgInfoLines itself, so it checks the wiring and not the text. The fake host supplies
 * the reported values and records what it is given, and its starting values show when nothing was
 * written.
 */
#include "preview/PlgInfoLines.h"
#include "preview/SetPlgin.h"

#include "support/FakePluginHost.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

using Lines = std::vector<std::string>;

TEST(PlgInfoLines, WithoutBarcodesSixLinesAndOnlyOneCountsAsAble)
{
    PlgInfo info {};
    info.CanPrintDate = 1;
    info.CanPrintTime = 2; // a grey value is not "able"
    info.CanPrintRouteNo = 0;
    info.CanPrintStopName = -1;
    info.CanPrintBarcode = 2;
    // Has no effect here: with CanPrintBarcode at 2 the barcode lines are left out, whatever count
    // is reported.
    info.BarcodeCount = 3;
    info.CorpSwitch = 2; // 1 or more is
    EXPECT_EQ(PlgInfoLines(info),
              (Lines {
                  "日付の印字 ---> 可能",
                  "時刻の印字 ---> 不可",
                  "系統番号の印字 ---> 不可",
                  "停名の印字 ---> 不可",
                  "バーコード印字 ---> 不可",
                  "社名切り替え:---> 可能",
              }));
}

TEST(PlgInfoLines, WithBarcodesTenLines)
{
    PlgInfo info {};
    info.CanPrintBarcode = 1;
    info.BarcodeCount = 2;
    info.BarcodeRouteMode = 0;
    info.MaxRouteNo = 999;
    // A negative start is printed as it stands, while the route range above it begins at 1 with
    // only its upper end taken from the struct.
    info.StopRangeFrom = -1;
    info.StopRangeTo = 64;
    EXPECT_EQ(PlgInfoLines(info),
              (Lines {
                  "日付の印字 ---> 不可",
                  "時刻の印字 ---> 不可",
                  "系統番号の印字 ---> 不可",
                  "停名の印字 ---> 不可",
                  "バーコード印字 ---> 可能",
                  "バーコード本数 ---> 2",
                  "バーコード系統方式 ---> 系統番号＋往復フラグ",
                  "設定可能な系統範囲 ---> 1 ～ 999",
                  "停留所認識範囲 ---> -1 ～ 64",
                  "社名切り替え:---> 不可",
              }));
    info.BarcodeRouteMode = 1;
    EXPECT_EQ(PlgInfoLines(info).at(6), "バーコード系統方式 ---> 連番式");
}

TEST(SetPlgin, FillsListPaneAndCompaniesOnSuccess)
{
    test::FakePluginHost host;
    host.reported.PrevWidth = 160;
    host.reported.PrevHeight = 220;
    host.reported.CorpSwitch = 1;
    ASSERT_TRUE(SetPlgin("/p/t.4SP", host));
    EXPECT_EQ(host.commentFrom, "/p/t.4SP");
    EXPECT_EQ(host.list1, PlgInfoLines(host.reported));
    EXPECT_EQ(host.width, 160);
    EXPECT_EQ(host.height, 220);
    EXPECT_EQ(host.companiesFrom, "/p/t.4SP");

    test::FakePluginHost single;
    // With no company switch the load still succeeds, but the company list is not read.
    single.reported.CorpSwitch = 0;
    ASSERT_TRUE(SetPlgin("/p/t.4SP", single));
    EXPECT_EQ(single.companiesFrom, "(untouched)");
}

TEST(SetPlgin, FailureChangesNothing)
{
    test::FakePluginHost empty;
    EXPECT_FALSE(SetPlgin("", empty));
    EXPECT_TRUE(empty.asked.empty());

    test::FakePluginHost refused;
    refused.result = 0;
    // Set so that a load which ignored the refusal would touch the companies and be noticed.
    refused.reported.CorpSwitch = 1;
    EXPECT_FALSE(SetPlgin("/p/bad.4SP", refused));
    for (test::FakePluginHost *h : {&empty, &refused}) {
        EXPECT_EQ(h->list1, Lines {"previous line"});
        EXPECT_EQ(h->commentFrom, "(untouched)");
        EXPECT_EQ(h->companiesFrom, "(untouched)");
        EXPECT_EQ(h->width, -1);
    }
}

} // namespace
} // namespace fb
