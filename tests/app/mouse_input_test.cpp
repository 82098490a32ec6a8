#include "app/mouse_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/command_ids.h"
#include "app/workbench.h"
#include "display/draw_mode_view.h"
#include "host/search_host.h"
#include "platform/recording_device_context.h"
#include "tests/app/workbench_fixture.h"
#include "tests/case_name.h"
#include "tests/command_id_output.h"
#include "world/world.h"

namespace wayscout {
namespace {

// What a move reports while a stroke's button is down.
constexpr HeldButtons kLeftHeld{.left = true};

std::uint32_t grey(std::uint32_t level) {
    return level * 0x010101u;
}

// A clear map with the border walls and a one-move search from (10, 10) to (11, 10) that
// the first tick finds; the repaints of the set-up are not counted.
class MouseInputTest : public WorkbenchFixture {
protected:
    void SetUp() override {
        world().fillTerrain(0);
        world().finishMap();
        world().setStart(cellIndex(10, 10));
        world().setGoal(cellIndex(11, 10));
        world().iterationsPerStep = 65536;
        bench->resetAndRepath();
        bench->timerTick();
        ASSERT_TRUE(host().isFound());
        platform.repaints = 0;
    }

    void press(MouseButton button, int x, int y) { bench->mousePressed(button, x, y); }
    void move(int x, int y, HeldButtons held = kLeftHeld) { bench->mouseMoved(x, y, held); }
    void release(MouseButton button) { bench->mouseReleased(button); }
    void enterDrawMode() {
        bench->command(CommandId::DrawMode);
        platform.repaints = 0;
    }
    // The brush picked from the palette band of value (which repaints once).
    void pickBrush(int value) {
        press(MouseButton::Left, 530, value * 20 + 5);
        platform.repaints = 0;
    }

    std::vector<std::pair<int, int>> cellsHolding(std::uint8_t value) const {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                if (bench->world().terrainAt(x, y) == value) {
                    cells.emplace_back(x, y);
                }
            }
        }
        return cells;
    }

    PixelFrame composed() {
        PixelFrame frame(1000, 600);
        RecordingDeviceContext dc(&frame);
        bench->composeFrame(frame, dc);
        return frame;
    }
};

// The defaults are what a click that changes nothing leaves: brush 15, the small brush, no
// stroke and the last cell where the test put it.
struct DrawModeClickCase {
    const char* name;
    int x;
    int y;
    bool bigBrushBefore = false;
    std::int32_t brushValue = 15;
    bool bigBrush = false;
    bool strokeActive = false;
    std::pair<int, int> lastCell = {7, 9};
    int repaints;
};

void PrintTo(const DrawModeClickCase& c, std::ostream* os) {
    *os << "click (" << c.x << ", " << c.y << ") big brush before " << c.bigBrushBefore;
}

class DrawModeClickTest : public MouseInputTest,
                          public ::testing::WithParamInterface<DrawModeClickCase> {};

TEST_P(DrawModeClickTest, LeftClickHitsItsRegionOnly) {
    const DrawModeClickCase& c = GetParam();
    enterDrawMode();
    shell().bigBrush = c.bigBrushBefore;
    shell().lastCellX = 7;
    shell().lastCellY = 9;
    press(MouseButton::Left, c.x, c.y);
    EXPECT_EQ(shell().brushValue, c.brushValue);
    EXPECT_EQ(shell().bigBrush, c.bigBrush);
    EXPECT_EQ(shell().strokeActive, c.strokeActive);
    EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), c.lastCell);
    EXPECT_EQ(platform.repaints, c.repaints);
    EXPECT_EQ(cellsHolding(15).size(), 4u * 255u); // nothing painted by a click
}

INSTANTIATE_TEST_SUITE_P(
    Regions, DrawModeClickTest,
    ::testing::Values(
        // The palette: the band under the click, and below the last band y / 20 all the same.
        DrawModeClickCase{
            .name = "PaletteFirstBand", .x = 530, .y = 0, .brushValue = 0, .repaints = 1},
        DrawModeClickCase{.name = "PaletteLastBand", .x = 530, .y = 319, .repaints = 1},
        DrawModeClickCase{
            .name = "BelowThePalette", .x = 530, .y = 400, .brushValue = 20, .repaints = 1},
        DrawModeClickCase{
            .name = "PaletteJustInsideLeft", .x = 513, .y = 45, .brushValue = 2, .repaints = 1},
        DrawModeClickCase{
            .name = "PaletteJustInsideRight", .x = 551, .y = 45, .brushValue = 2, .repaints = 1},
        DrawModeClickCase{
            .name = "PaletteFarBelow", .x = 530, .y = 65535, .brushValue = 3276, .repaints = 1},
        // The edges x 512, 552, 572 and 632 belong to no region.
        DrawModeClickCase{.name = "PaletteLeftEdge", .x = 512, .y = 45, .repaints = 0},
        DrawModeClickCase{.name = "PaletteRightEdge", .x = 552, .y = 45, .repaints = 0},
        DrawModeClickCase{.name = "BrushBoxesLeftEdge", .x = 572, .y = 25, .repaints = 0},
        DrawModeClickCase{.name = "BrushBoxesRightEdge", .x = 632, .y = 25, .repaints = 0},
        // The brush boxes.
        DrawModeClickCase{
            .name = "SmallBoxTopLeft", .x = 573, .y = 0, .bigBrushBefore = true, .repaints = 1},
        DrawModeClickCase{
            .name = "SmallBoxBottom", .x = 600, .y = 19, .bigBrushBefore = true, .repaints = 1},
        DrawModeClickCase{
            .name = "BigBoxTopRight", .x = 631, .y = 20, .bigBrush = true, .repaints = 1},
        DrawModeClickCase{
            .name = "BigBoxBottom", .x = 600, .y = 39, .bigBrush = true, .repaints = 1},
        DrawModeClickCase{.name = "BelowTheBigBox",
                          .x = 600,
                          .y = 40,
                          .bigBrushBefore = true,
                          .bigBrush = true,
                          .repaints = 0},
        DrawModeClickCase{.name = "OnTheSwatch", .x = 600, .y = 300, .repaints = 0},
        // The map starts a stroke at the cell under the click without painting or repainting.
        DrawModeClickCase{.name = "MapFirstCell",
                          .x = 1,
                          .y = 1,
                          .strokeActive = true,
                          .lastCell = {0, 0},
                          .repaints = 0},
        DrawModeClickCase{.name = "MapLastCell",
                          .x = 511,
                          .y = 511,
                          .strokeActive = true,
                          .lastCell = {255, 255},
                          .repaints = 0},
        DrawModeClickCase{.name = "MapInside",
                          .x = 101,
                          .y = 60,
                          .strokeActive = true,
                          .lastCell = {50, 30},
                          .repaints = 0},
        DrawModeClickCase{.name = "MapLeftEdge", .x = 0, .y = 100, .repaints = 0},
        DrawModeClickCase{.name = "MapTopEdge", .x = 100, .y = 0, .repaints = 0},
        DrawModeClickCase{.name = "BelowTheMap", .x = 100, .y = 512, .repaints = 0},
        // Left of or above the client area wraps to far right or below.
        DrawModeClickCase{.name = "LeftOfTheClientArea", .x = -1, .y = 100, .repaints = 0},
        DrawModeClickCase{
            .name = "AboveTheClientArea", .x = 530, .y = -1, .brushValue = 3276, .repaints = 1}),
    CaseName{});

TEST_F(MouseInputTest, ABrushBelowThePaletteIsShownAndPaintedAsItsLowFourBits) {
    enterDrawMode();
    press(MouseButton::Left, 530, 400);
    ASSERT_EQ(shell().brushValue, 20);
    press(MouseButton::Left, 100, 100);
    move(110, 100);
    EXPECT_EQ(cellsHolding(4), (std::vector<std::pair<int, int>>{
                                   {50, 50}, {51, 50}, {52, 50}, {53, 50}, {54, 50}, {55, 50}}));
    const PixelFrame frame = composed();
    // The swatch of brush 20 is the swatch of terrain 4, and the map shows terrain 4.
    EXPECT_EQ(frame.pixel(600, 280), grey(brushSwatchGrey(4)));
    EXPECT_EQ(frame.pixel(100, 100), grey(255 - 16 * 4));
}

TEST_F(MouseInputTest, EachAcceptedMovePaintsFromTheLastPointSyncsTheSearchAndRepaints) {
    enterDrawMode();
    pickBrush(9);
    press(MouseButton::Left, 100, 100);
    move(120, 104); // cell (60, 52)
    EXPECT_EQ(world().terrainAt(50, 50), 9);
    EXPECT_EQ(world().terrainAt(60, 52), 9);
    EXPECT_EQ(cellsHolding(9).size(), 11u);
    EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), std::make_pair(60, 52));
    EXPECT_EQ(platform.repaints, 1);
    move(121, 109); // cell (60, 54): the next segment starts where the last one ended
    EXPECT_EQ(world().terrainAt(60, 53), 9);
    EXPECT_EQ(world().terrainAt(60, 54), 9);
    EXPECT_EQ(platform.repaints, 2);

    // Leaving by the middle button restarts nothing and copies no terrain, so the search's
    // own map in the top-left panel shows what the strokes handed it.
    press(MouseButton::Middle, 0, 0);
    const PixelFrame frame = composed();
    EXPECT_EQ(frame.pixel(60, 54), grey(255 - 16 * 9));
    EXPECT_EQ(frame.pixel(61, 54), grey(255));
}

TEST_F(MouseInputTest, MovesOutsideTheLimitsKeepTheStrokeAndDrawNothing) {
    enterDrawMode();
    pickBrush(9);
    press(MouseButton::Left, 100, 100);
    const std::pair<int, int> outside[] = {{600, 100}, {3, 100},  {510, 100}, {100, 2},
                                           {100, 510}, {-4, 100}, {100, -4}};
    for (const auto& [x, y] : outside) {
        move(x, y);
    }
    EXPECT_TRUE(shell().strokeActive);
    EXPECT_TRUE(cellsHolding(9).empty());
    EXPECT_EQ(platform.repaints, 0);
    EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), std::make_pair(50, 50));
    // Back inside: a line from the last point inside.
    move(106, 100);
    EXPECT_EQ(cellsHolding(9),
              (std::vector<std::pair<int, int>>{{50, 50}, {51, 50}, {52, 50}, {53, 50}}));
    // The outermost accepted points are cells 2 and 254.
    move(4, 4);
    EXPECT_EQ(world().terrainAt(2, 2), 9);
    move(509, 509);
    EXPECT_EQ(world().terrainAt(254, 254), 9);
    EXPECT_EQ(platform.repaints, 3);
}

TEST_F(MouseInputTest, MovesWithoutAStrokeOrOutsideDrawModePaintNothing) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"no press", [] {}},
        {"released",
         [this] {
             press(MouseButton::Left, 100, 100);
             release(MouseButton::Left);
         }},
        {"press on the palette", [this] { press(MouseButton::Left, 530, 100); }},
        {"Draw Mode left with the stroke on",
         [this] {
             press(MouseButton::Left, 100, 100);
             bench->command(CommandId::DrawMode);
         }},
    };
    for (const auto& [what, before] : cases) {
        SCOPED_TRACE(what);
        shell().strokeActive = false;
        shell().brushValue = 9;
        enterDrawMode();
        before();
        platform.repaints = 0;
        move(140, 140);
        EXPECT_TRUE(cellsHolding(9).empty());
        EXPECT_EQ(platform.repaints, 0);
        if (shell().drawMode) {
            bench->command(CommandId::DrawMode);
        }
    }
}

TEST_F(MouseInputTest, ReleasingTheLeftOrRightButtonEndsTheStrokeInAnyMode) {
    const std::pair<MouseButton, bool> cases[] = {
        {MouseButton::Left, false}, {MouseButton::Right, false}, {MouseButton::Middle, true}};
    for (bool drawMode : {true, false}) {
        for (const auto& [button, strokeAfter] : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "draw mode " << drawMode << " button " << static_cast<int>(button));
            shell().drawMode = drawMode;
            shell().strokeActive = true;
            release(button);
            EXPECT_EQ(shell().strokeActive, strokeAfter);
        }
    }
    EXPECT_EQ(platform.repaints, 0);
}

// A stroke ends whenever its release cannot reach the canvas: a modal dialog takes it, the
// window loses the mouse or the keyboard, or a move shows the left button already up. The
// moves after that paint nothing, whatever they report held, until the next press.
TEST_F(MouseInputTest, AStrokeEndsWhenItsReleaseCannotArrive) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"About box", [this] { bench->command(CommandId::About); }},
        {"open dialog", [this] { bench->command(CommandId::OpenMap); }},
        {"save dialog", [this] { bench->command(CommandId::SaveMap); }},
        {"mouse or keyboard lost", [this] { bench->mouseInputLost(); }},
        {"move with no button", [this] { move(140, 140, HeldButtons{}); }},
        {"move with the right button only", [this] { move(140, 140, {.right = true}); }},
        {"move with the middle button only", [this] { move(140, 140, {.middle = true}); }},
    };
    for (const auto& [what, loseTheRelease] : cases) {
        SCOPED_TRACE(what);
        enterDrawMode();
        pickBrush(9);
        press(MouseButton::Left, 100, 100);
        ASSERT_TRUE(shell().strokeActive);
        loseTheRelease();
        EXPECT_FALSE(shell().strokeActive);
        move(160, 120);
        move(180, 180, {.left = true, .right = true});
        EXPECT_TRUE(cellsHolding(9).empty());
        bench->command(CommandId::DrawMode);
    }
    EXPECT_EQ(platform.abouts, 1);
    EXPECT_EQ(platform.dialogs.size(), 2u);
}

TEST_F(MouseInputTest, TheBigBrushPaintsTheBorderUntilDrawModeIsLeftEitherWay) {
    for (bool byMiddleButton : {false, true}) {
        SCOPED_TRACE(byMiddleButton ? "middle button" : "Draw Mode command");
        enterDrawMode();
        pickBrush(3);
        press(MouseButton::Left, 600, 30); // the big brush
        press(MouseButton::Left, 20, 4);   // cell (10, 2)
        move(100, 4);                      // cell (50, 2); the brush covers rows -1..4
        for (int x = 7; x <= 52; ++x) {
            EXPECT_EQ(world().terrainAt(x, 0), 3) << x;
        }
        EXPECT_EQ(world().terrainAt(6, 0), kWall);
        EXPECT_EQ(world().terrainAt(53, 0), kWall);
        EXPECT_EQ(world().terrainAt(52, 4), 3);
        EXPECT_EQ(world().terrainAt(52, 5), 0);
        release(MouseButton::Left);
        if (byMiddleButton) {
            press(MouseButton::Middle, 0, 0);
        } else {
            bench->command(CommandId::DrawMode);
        }
        ASSERT_FALSE(shell().drawMode);
        for (int x = 0; x < kGridSize; ++x) {
            EXPECT_EQ(world().terrainAt(x, 0), kWall) << x;
        }
        EXPECT_EQ(world().terrainAt(20, 1), 3);
        world().fillTerrain(0);
        world().applyBorder();
    }
}

TEST_F(MouseInputTest, TheDrawModeCommandRecomputesTheLabelsAndTheMiddleButtonDoesNot) {
    const auto splitTheMap = [this] {
        pickBrush(15);
        press(MouseButton::Left, 600, 30); // the big brush
        press(MouseButton::Left, 200, 4);  // cell (100, 2)
        move(200, 508);                    // cell (100, 254): columns 97..102, every row
        release(MouseButton::Left);
    };
    const auto sameArea = [this] {
        return world().cells[cellIndex(50, 50)].group == world().cells[cellIndex(150, 50)].group;
    };
    ASSERT_TRUE(sameArea());
    const std::int32_t groupsBefore = world().groupCount;

    press(MouseButton::Middle, 41, 61);
    EXPECT_TRUE(shell().drawMode);
    EXPECT_FALSE(shell().running);
    EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), std::make_pair(20, 30));
    EXPECT_EQ(platform.repaints, 1);
    splitTheMap();
    press(MouseButton::Middle, 0, 0);
    EXPECT_FALSE(shell().drawMode);
    EXPECT_TRUE(shell().running);
    EXPECT_TRUE(sameArea());
    EXPECT_EQ(world().groupCount, groupsBefore);

    bench->command(CommandId::DrawMode);
    EXPECT_TRUE(shell().drawMode);
    EXPECT_FALSE(shell().running);
    EXPECT_TRUE(sameArea()); // entering runs no presearch
    bench->command(CommandId::DrawMode);
    EXPECT_FALSE(shell().drawMode);
    EXPECT_TRUE(shell().running);
    EXPECT_FALSE(sameArea());
    EXPECT_EQ(world().groupCount, groupsBefore + 1);
}

TEST_F(MouseInputTest, DrawModePausesTheTimerAndNeitherToggleRestartsTheSearch) {
    bench->command(CommandId::DrawMode);
    platform.repaints = 0;
    bench->timerTick();
    EXPECT_EQ(platform.repaints, 0);
    bench->command(CommandId::DrawMode);
    press(MouseButton::Middle, 10, 10);
    press(MouseButton::Middle, 10, 10);
    EXPECT_TRUE(host().isFound());
}

struct PlacementCase {
    const char* what;
    bool zoom;
    MouseButton button;
    int x;
    int y;
    std::optional<std::pair<int, int>> start; // the new start, or none
    std::optional<std::pair<int, int>> goal;  // the new goal, or none
    std::pair<int, int> lastCell;
};

TEST_F(MouseInputTest, ClicksPlaceTheStartAndTheGoalOnPassableCellsOfTheMap) {
    const PlacementCase cases[] = {
        {"start", false, MouseButton::Left, 21, 41, {{21, 41}}, {}, {21, 41}},
        {"start with zoom", true, MouseButton::Left, 21, 41, {{10, 20}}, {}, {10, 20}},
        {"goal", false, MouseButton::Right, 30, 40, {}, {{30, 40}}, {30, 40}},
        {"goal with zoom", true, MouseButton::Right, 61, 81, {}, {{30, 40}}, {30, 40}},
        {"first cell inside the border", true, MouseButton::Left, 3, 3, {{1, 1}}, {}, {1, 1}},
        {"wall", false, MouseButton::Left, 70, 70, {}, {}, {70, 70}},
        {"goal on a wall", false, MouseButton::Right, 71, 72, {}, {}, {71, 72}},
        {"column 0", false, MouseButton::Left, 0, 50, {}, {}, {0, 50}},
        {"row 0", false, MouseButton::Right, 50, 0, {}, {}, {50, 0}},
        {"row 0 with zoom", true, MouseButton::Left, 41, 1, {}, {}, {20, 0}},
        {"border column 255", false, MouseButton::Left, 255, 20, {}, {}, {255, 20}},
        {"beyond the panel", false, MouseButton::Left, 256, 20, {}, {}, {256, 20}},
        {"left of the client area", false, MouseButton::Left, -1, 20, {}, {}, {65535, 20}},
    };
    world().fillRect(70, 70, 73, 73, kWall); // cells 70..72
    host().syncTerrain();
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        world().setStart(cellIndex(10, 10));
        world().setGoal(cellIndex(11, 10));
        world().goalPlaced = 1;
        bench->repath();
        bench->timerTick();
        ASSERT_TRUE(host().isFound());
        platform.repaints = 0;
        shell().zoomX2 = c.zoom;

        press(c.button, c.x, c.y);
        release(c.button);
        const auto [startX, startY] = c.start.value_or(std::make_pair(10, 10));
        const auto [goalX, goalY] = c.goal.value_or(std::make_pair(11, 10));
        EXPECT_EQ(world().start, cellIndex(startX, startY));
        EXPECT_EQ(world().goal, cellIndex(goalX, goalY));
        EXPECT_EQ(std::make_pair(shell().lastCellX, shell().lastCellY), c.lastCell);
        EXPECT_EQ(world().goalPlaced, c.start ? 0 : 1);
        EXPECT_EQ(platform.repaints, c.start || c.goal ? 1 : 0);
        // Only a new goal restarts the search.
        EXPECT_EQ(host().isFound(), !c.goal.has_value());
    }
}

TEST_F(MouseInputTest, ANewStartIsSearchedFromAtTheNextRestart) {
    press(MouseButton::Left, 14, 10);
    bench->timerTick();
    EXPECT_EQ(host().agents()[0].routeLength, 1);
    bench->command(CommandId::RePath);
    bench->timerTick();
    ASSERT_TRUE(host().isFound());
    EXPECT_EQ(host().agents()[0].routeLength, 3);
}

TEST_F(MouseInputTest, TheRightButtonDoesNothingInDrawMode) {
    enterDrawMode();
    shell().lastCellX = 7;
    press(MouseButton::Right, 30, 40);
    EXPECT_EQ(world().goal, cellIndex(11, 10));
    EXPECT_EQ(shell().lastCellX, 7);
    EXPECT_EQ(platform.repaints, 0);
}

TEST(ClientPoint, CoordinatesWrapToSixteenBits) {
    const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
        {{0, 0}, {0, 0}},
        {{530, 400}, {530, 400}},
        {{-1, -2}, {65535, 65534}},
        {{65536, 65537}, {0, 1}},
        {{-65536, 70000}, {0, 4464}}};
    for (const auto& [in, out] : cases) {
        const ClientPoint point = clientPoint(in.first, in.second);
        EXPECT_EQ(point.x, out.first);
        EXPECT_EQ(point.y, out.second);
    }
}

} // namespace
} // namespace wayscout
