/*
 * Drives a workbench through commands, key strokes and timer ticks, then checks what it reports
 * back: title, menu states, drawn texts and the counters of its world, host and fake window. A
 * command changes state at once, while the search moves on only in timerTick, so the tests issue
 * commands first, tick next and compare last. updateStatus builds the title and menu items from
 * the current state. composeFrame is handed a frame and a recording device context, from which the
 * drawn texts are read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command_ids.h"
#include "app/workbench.h"
#include "host/search_host.h"
#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "tests/app/workbench_fixture.h"
#include "tests/command_id_output.h"
#include "world/world.h"

namespace wayscout {
namespace {

// GoogleTest builds a new fixture object for each test, so the workbench and the repaint count
// start afresh and no test depends on another's order.
class WorkbenchStatusTest : public WorkbenchFixture {
protected:
    // Ticks until the host reports the run finished.
    void tickUntilFinished() {
        // The cap turns a search that never ends into a failed assertion instead of a hung test
        // run.
        for (int i = 0; i < 100000 && !bench->host().isFinished(); ++i) {
            bench->timerTick();
        }
        // A fatal assertion returns only from this helper; the calling test carries on after the
        // failure is recorded.
        ASSERT_TRUE(bench->host().isFinished());
    }
    std::string title() { return bench->updateStatus().title; }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The size check must come first: with a shorter text the unsigned subtraction would wrap
        // and compare would throw.
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

// Read before a command or tick, so agent, frame and clock are all 0. The two trailing spaces are
// part of the title.
TEST_F(WorkbenchStatusTest, TitleAfterStartUp) {
    EXPECT_EQ(title(), "Wayscout 2D v1.23 FINAL  -  AI 0  -  Frame 0  -  Elapsed 0.000000 ms - "
                       "Clock 0 (Elapsed 0.000000 ms - Clock 0)  ");
}

// The spaces show how the ending is put together: ")  ", then "[PAUSED]  " if paused, then "
// [DONE] " if finished. Both together give three spaces between the marks. The leading parenthesis
// in each expected ending proves that nothing else stands in between.
TEST_F(WorkbenchStatusTest, TitleEndsByRunningAndFinishedState) {
    bench->command(CommandId::PresetF1); // F1: a one-move search on an open map
    EXPECT_TRUE(endsWith(title(), ")  ")) << title();
    bench->command(CommandId::Pause);
    EXPECT_TRUE(endsWith(title(), ")  [PAUSED]  ")) << title();
    // Pause is a toggle. The search has to be resumed here, since paused ticks do not step and the
    // loop would run to its cap.
    bench->command(CommandId::Pause);
    tickUntilFinished();
    EXPECT_TRUE(endsWith(title(), ")   [DONE] ")) << title();
    bench->command(CommandId::Pause);
    EXPECT_TRUE(endsWith(title(), ")  [PAUSED]   [DONE] ")) << title();
}

TEST_F(WorkbenchStatusTest, FinishedSearchNeitherStepsNorRepaints) {
    bench->command(CommandId::PresetF1);
    tickUntilFinished();
    // Taken after the finish, so repaints caused by the preset and the run itself do not count.
    const int repaints = platform.repaints;
    const std::int32_t iterations = bench->world().iterationsDone;
    bench->timerTick();
    EXPECT_EQ(platform.repaints, repaints);
    EXPECT_EQ(bench->world().iterationsDone, iterations);
    // Re-path runs it again.
    bench->command(CommandId::RePath);
    EXPECT_FALSE(bench->host().isFinished());
}

TEST_F(WorkbenchStatusTest, PausedTickDoesNotStep) {
    bench->command(CommandId::Budget1); // one iteration per tick
    bench->timerTick();
    EXPECT_EQ(bench->world().iterationsDone, 1);
    bench->command(CommandId::Pause);
    const int repaints = platform.repaints;
    bench->timerTick();
    EXPECT_EQ(bench->world().iterationsDone, 1);
    EXPECT_EQ(platform.repaints, repaints);
}

TEST_F(WorkbenchStatusTest, BudgetChangesFromTheNextTickWithoutRestart) {
    bench->command(CommandId::Budget1);
    bench->timerTick();
    bench->timerTick();
    ASSERT_EQ(bench->world().iterationsDone, 2);
    const int repaints = platform.repaints;
    bench->command(CommandId::Budget10); // ten per tick, the search goes on
    EXPECT_EQ(platform.repaints, repaints);
    bench->timerTick();
    // 2 iterations at the old budget plus one tick of 10 make 12; a restart would have left 10.
    EXPECT_EQ(bench->world().iterationsDone, 12);
}

TEST_F(WorkbenchStatusTest, RepathRestartsTheSearch) {
    bench->command(CommandId::Budget1);
    bench->timerTick();
    bench->timerTick();
    bench->command(CommandId::RePath);
    bench->timerTick();
    // The count began again from 0; without the restart the third tick would have made it 3.
    EXPECT_EQ(bench->world().iterationsDone, 1);
}

TEST_F(WorkbenchStatusTest, MenuAfterStartUpFollowsTheLastDeclaredOptions) {
    const StatusLine status = bench->updateStatus();
    // Items that carry no check value are skipped, and an id without one counts as unchecked.
    auto checked = [&](CommandId id) {
        for (const MenuItemState& item : status.items) {
            if (item.commandId == id && item.checked) {
                return *item.checked;
            }
        }
        return false;
    };
    EXPECT_TRUE(checked(CommandId::AStarHeapIntegerNoClosed)); // id 2 selected
    EXPECT_TRUE(checked(CommandId::FrameRate10));              // 10 fps
    EXPECT_TRUE(checked(CommandId::Budget1));                  // one iteration per step
    // Depth-First, created last, declared only the directions.
    for (CommandId id :
         {CommandId::UniformCost16, CommandId::UniformCost1, CommandId::UniformCost0,
          CommandId::CostByTerrain, CommandId::DiagonalCostOne, CommandId::DiagonalCostOnePointFour,
          CommandId::Manhattan, CommandId::DiagonalDistance, CommandId::Pythagoras,
          CommandId::SimplePythagoras}) {
        EXPECT_FALSE(bench->isEnabled(id)) << id;
    }
    EXPECT_TRUE(bench->isEnabled(CommandId::FourDirections));
    EXPECT_TRUE(bench->isEnabled(CommandId::EightDirections));
    // So their keys send nothing until a selection declares them.
    bench->keyPressed(KeyStroke{asciiKey('T')});
    EXPECT_EQ(bench->world().costByTerrain, 0);
    // This key has to bring in a selection that declares cost by terrain: the same T stroke is
    // dropped before it and sets the value to 1 after it.
    bench->keyPressed(KeyStroke{asciiKey('A')});
    bench->updateStatus();
    EXPECT_TRUE(bench->isEnabled(CommandId::CostByTerrain));
    bench->keyPressed(KeyStroke{asciiKey('T')});
    EXPECT_EQ(bench->world().costByTerrain, 1);
}

// The texts a frame of the given size shows, joined.
std::string frameTexts(Workbench& bench, int width, int height) {
    PixelFrame frame(width, height);
    RecordingDeviceContext dc(&frame);
    bench.composeFrame(frame, dc);
    std::string texts;
    for (const RecordingDeviceContext::Entry& entry : dc.texts()) {
        // The separator keeps a search from matching across two neighbouring texts, so a phrase
        // looked for must lie within one entry.
        texts += entry.text + "|";
    }
    return texts;
}

TEST_F(WorkbenchStatusTest, FrameShowsTheSelectedSearchOrTheTooSmallScreen) {
    bench->command(CommandId::PresetF1);
    bench->timerTick();
    EXPECT_NE(frameTexts(*bench, 1000, 620).find("YES!"), std::string::npos);
    // The same workbench gives the other screen because the size comes from the frame passed in.
    EXPECT_NE(frameTexts(*bench, 700, 500).find("Window has been resized too small."),
              std::string::npos);
    bench->command(CommandId::PresearchView);
    EXPECT_NE(frameTexts(*bench, 1000, 620).find("groups of areas unpathable to each other"),
              std::string::npos);
}

TEST_F(WorkbenchStatusTest, TheStatusChecksExactlyTheCheckableItems) {
    bench->command(
        CommandId::CostByTerrain); // cost by terrain, so the median items are checked too
    std::set<CommandId> checkedByStatus;
    std::set<CommandId> checkable;
    for (const CommandEntry& entry : commandTable()) {
        if (entry.checkable) {
            checkable.insert(entry.id);
        }
    }
    for (const MenuItemState& item : bench->updateStatus().items) {
        // Tests whether a check value is present, not whether it is true, so an item reported as
        // unchecked counts too.
        if (item.checked) {
            checkedByStatus.insert(item.commandId);
        }
        const CommandEntry* entry = findCommand(item.commandId);
        ASSERT_NE(entry, nullptr) << item.commandId;
        EXPECT_EQ(entry->kind, CommandEntry::Kind::Item);
        if (item.checked) {
            EXPECT_TRUE(entry->checkable) << item.commandId;
        }
        if (item.enabled) {
            EXPECT_FALSE(entry->grayed) << item.commandId;
        }
    }
    // Equal sets fail both ways: for a checkable command the status leaves out and for a reported
    // one the table does not mark.
    EXPECT_EQ(checkedByStatus, checkable);
}

TEST_F(WorkbenchStatusTest, StatusLabelsAndIcon) {
    bench->command(CommandId::GameMode);
    bench->command(CommandId::Pause);
    const StatusLine status = bench->updateStatus();
    EXPECT_FALSE(status.runningIcon);
    // Stays false if no Game Mode item carries a label, so a missing label fails as a wrong one
    // does.
    bool gameModeLabel = false;
    for (const MenuItemState& item : status.items) {
        if (item.commandId == CommandId::GameMode && item.label) {
            gameModeLabel = *item.label == "Game Mode (500 AIs - WARNING)";
        }
    }
    EXPECT_TRUE(gameModeLabel);
}

TEST_F(WorkbenchStatusTest, GameModeRunShowsTheAgentAndEnds) {
    bench->command(CommandId::PresetCtrlF12); // Ctrl+F12: Game Mode on clutter
    bench->timerTick();
    // Only a lower bound, so the title check below uses the index the host reports instead of a
    // fixed number.
    EXPECT_GE(bench->host().agentIndex(), 1);
    EXPECT_NE(title().find("  -  AI " + std::to_string(bench->host().agentIndex()) + "  -  "),
              std::string::npos);
    tickUntilFinished();
    EXPECT_EQ(bench->host().agentIndex(), 500);
    EXPECT_TRUE(endsWith(title(), " [DONE] "));
    EXPECT_NE(title().find("  -  AI 500  -  "), std::string::npos);
    // Toggling Game Mode keeps the finished run; Update and Re-Path starts a new one.
    bench->command(CommandId::GameMode);
    bench->command(CommandId::GameMode);
    EXPECT_TRUE(endsWith(title(), " [DONE] "));
    bench->command(CommandId::UpdateAndRePath);
    // The restart resets the index at once, before a tick has run.
    EXPECT_EQ(bench->host().agentIndex(), 0);
    EXPECT_FALSE(bench->host().isFinished());
}

} // namespace
} // namespace wayscout
