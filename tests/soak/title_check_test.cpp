#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/status_line.h"
#include "platform/perf_counter.h"
#include "tests/soak/title_check.h"
#include "world/world.h"

namespace wayscout {
namespace {

struct TitleCase {
    const char* name;
    TitleFacts shown;
    TitleFacts expected;
    std::string (*edit)(std::string);
    const char* fault; // a part of the message; empty when the title passes
};

std::string unchanged(std::string title) {
    return title;
}

TEST(TitleCheck, PassesTheStatusTitleAndCatchesAnyOther) {
    const TitleFacts searching{37, 1200, 2'500'000, 1'000'000'000'123, true, false};
    const TitleFacts pausedAndDone{500, 0, 0, 0, false, true};
    TitleFacts otherAgent = searching;
    otherAgent.agentIndex = 38;
    TitleFacts notPaused = pausedAndDone;
    notPaused.running = true;
    const TitleCase cases[] = {
        {"Searching", searching, searching, unchanged, ""},
        {"PausedAndDone", pausedAndDone, pausedAndDone, unchanged, ""},
        {"OtherAgent", searching, otherAgent, unchanged, "does not show the state"},
        {"PausedMarkMissing", pausedAndDone, notPaused, unchanged, "does not show the state"},
        {"OneBlankLost", searching, searching,
         [](std::string t) { return t.erase(t.find("  -  AI"), 1); }, "does not parse"},
        {"FiveDecimals", searching, searching,
         [](std::string t) { return t.erase(t.find(" ms") - 1, 1); }, "does not parse"},
    };
    auto world = std::make_unique<World>();
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        world->iterationsDone = c.shown.iterationsDone;
        world->elapsedTicks = c.shown.elapsedTicks;
        const HostStatus host{AlgorithmId::AStarHeapIntegerNoClosed,
                              c.shown.agentIndex,
                              c.shown.accumulatedTicks,
                              true,
                              false,
                              c.shown.finished};
        const ShellFlags shell{c.shown.running, false, false, false, 100};
        const std::string title = c.edit(composeStatus(*world, host, shell).title);
        const std::string fault = findTitleFault(title, c.expected);
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

} // namespace
} // namespace wayscout
