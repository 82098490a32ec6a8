#include <gtest/gtest.h>

#include "tests/soak/event_watchdog.h"

namespace wayscout {
namespace {

TEST(EventWatchdogDeathTest, EndsAnEventThatDoesNotReturnAndNamesIt) {
    EXPECT_EXIT(
        {
            EventWatchdog watchdog(1);
            watchdog.arm("event 7 (tick)");
            volatile bool forever = true;
            while (forever) {
            }
        },
        ::testing::ExitedWithCode(EventWatchdog::kTimedOutStatus),
        "soak: event 7 \\(tick\\) did not return within 1 s");
}

} // namespace
} // namespace wayscout
