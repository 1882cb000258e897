#include "route/OperatorQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace fb {
namespace {

// Actions that arrive while one runs (as clicks do inside its waits) run after it, in order,
// and each one's done comes after the action has returned.
TEST(OperatorQueue, HoldsWhatArrivesDuringAnActionUntilTheOutermostReturns)
{
    OperatorQueue queue;
    std::vector<std::string> log;
    auto note = [&](const std::string &what) {
        return [&log, what](bool ran) { log.push_back(what + (ran ? " done" : " refused")); };
    };
    queue.Submit(
        [&] {
            log.push_back("A starts");
            queue.Submit([&] { return log.push_back("B"), true; }, note("B"));
            queue.Submit([&] { return log.push_back("C"), false; }, note("C"));
            EXPECT_TRUE(queue.Busy());
            EXPECT_EQ(queue.Held(), 2u);
            log.push_back("A ends");
            return true;
        },
        [&](bool ran) {
            log.push_back(ran ? "A done" : "A refused");
            // A reply that starts a further action: it waits for nothing and still runs here.
            queue.Submit([&] { return log.push_back("D"), true; }, note("D"));
        });
    const std::vector<std::string> expected {"A starts", "A ends",    "A done", "B",     "B done",
                                             "C",        "C refused", "D",      "D done"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(queue.Busy());
    EXPECT_EQ(queue.Held(), 0u);
}

TEST(OperatorQueue, GoesOnAfterAnActionThrows)
{
    OperatorQueue queue;
    std::vector<std::string> log;
    EXPECT_THROW(queue.Submit([&]() -> bool {
        queue.Submit([&] { return log.push_back("held"), true; });
        throw std::runtime_error("handler failed");
    }),
                 std::runtime_error);
    EXPECT_FALSE(queue.Busy());
    queue.Submit([&] { return log.push_back("next"), true; });
    EXPECT_EQ(log, (std::vector<std::string> {"held", "next"}));
}

} // namespace
} // namespace fb
