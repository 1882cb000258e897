/*
 * Runs closures through a queue and checks when they execute. An action posted from inside another
 * waits until the outer one returns, and while the busy callback answers true, actions stay queued
 * until RunWaiting finds it false. The closures append to a log captured by reference, so the
 * order of its entries is the order of execution.
 */
#include "control/HeldActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

TEST(HeldActions, OnePostedWhileAnotherRunsRunsAfterIt)
{
    HeldActions actions;
    std::vector<std::string> log;
    actions.Post([&] {
        log.push_back("first begins");
        // As a request that arrives during the first one's wait.
        actions.Post([&] { log.push_back("second"); });
        actions.Post([&] { log.push_back("third"); });
        log.push_back("first ends");
    });
    EXPECT_EQ(log, (std::vector<std::string> {"first begins", "first ends", "second", "third"}));
    EXPECT_FALSE(actions.Running());
}

TEST(HeldActions, WaitWhileThePanelIsBusyAndRunInOrderAfterIt)
{
    bool busy = true;
    int heldBack = 0;
    HeldActions actions([&] { return busy; }, [&] { ++heldBack; });
    std::vector<int> log;
    actions.Post([&] { log.push_back(1); });
    actions.Post([&] { log.push_back(2); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(actions.Waiting(), 2u);
    EXPECT_EQ(heldBack, 2);

    actions.RunWaiting();
    EXPECT_TRUE(log.empty()) << "still busy";
    busy = false;
    actions.RunWaiting();
    EXPECT_EQ(log, (std::vector<int> {1, 2}));
    EXPECT_EQ(actions.Waiting(), 0u);
    // Two posts and the RunWaiting made while busy give 3; the RunWaiting that drained the queue
    // adds nothing.
    EXPECT_EQ(heldBack, 3);
}

TEST(HeldActions, AnActionThatMakesThePanelBusyHoldsBackTheRest)
{
    bool busy = false;
    HeldActions actions([&] { return busy; });
    std::vector<int> log;
    actions.Post([&] {
        actions.Post([&] { log.push_back(2); });
        log.push_back(1);
        // Set after the nested Post, so busy must be asked again before the queued action starts.
        busy = true;
    });
    EXPECT_EQ(log, std::vector<int> {1});
    busy = false;
    actions.RunWaiting();
    EXPECT_EQ(log, (std::vector<int> {1, 2}));
}

} // namespace
} // namespace fb
