/*
 * Paints on a fresh world and compares the complete set of cells holding the brush's terrain with
 * an expected set, so a stray cell fails a test just as a missing one does. The lines, single
 * cells, brush values and big brush are checked in turn. Tests that draw several shapes refill the
 * terrain between them, because the scan covers the whole grid and would count cells left by an
 * earlier shape.
 */
#include "app/draw_mode_painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "world/world.h"

namespace wayscout {
namespace {

using CellSet = std::set<std::pair<int, int>>;

class DrawModePainterTest : public ::testing::Test {
protected:
    std::unique_ptr<World> world = std::make_unique<World>();

    // The cells holding value, the world having started all 0.
    CellSet cellsHolding(std::uint8_t value) const {
        CellSet cells;
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                if (world->terrainAt(x, y) == value) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }
};

struct LineCase {
    const char* what;
    int x0, y0, x1, y1;
    CellSet cells;
};

TEST_F(DrawModePainterTest, LinesPaintTheirBresenhamCellsWithBothEnds) {
    // A tie counts as a step away from the starting row. From (0, 0) to (4, 1) the exact row at x
    // = 2 is 0.5, so the line is already on row 1 there; drawn from (4, 1) it is already on row 0.
    const LineCase cases[] = {
        {"one point", 5, 5, 5, 5, {{5, 5}}},
        {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"shallow, ties step at once", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        // Reversed, the same tie breaks the other way: the middle cell is on the upper row.
        {"shallow reversed", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {"steep", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {"steep up and left", 10, 10, 9, 6, {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {9, 6}}},
        {"diagonal", 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
        {"horizontal reversed", 7, 4, 3, 4, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {"vertical", 9, 2, 9, 5, {{9, 2}, {9, 3}, {9, 4}, {9, 5}}},
        {"cells off the grid skipped", -2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {"off the far edge", 253, 255, 257, 255, {{253, 255}, {254, 255}, {255, 255}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        world->fillTerrain(0);
        DrawModePainter(*world, 9).paintLine(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(cellsHolding(9), c.cells);
    }
}

TEST_F(DrawModePainterTest, PaintCellChangesOnlyTheTerrainOfCellsInTheGrid) {
    // Planted values, so that a painter touching more than the terrain would be noticed below.
    world->cells[cellIndex(4, 6)].group = 7;
    world->meanTerrainCost = 2.5f;
    DrawModePainter painter(*world, 3);
    painter.paintCell(4, 6);
    for (const auto& [x, y] : CellSet{{-1, 0}, {0, -1}, {256, 0}, {0, 256}, {-300, 300}}) {
        painter.paintCell(x, y);
    }
    EXPECT_EQ(cellsHolding(3), (CellSet{{4, 6}}));
    EXPECT_EQ(world->cells[cellIndex(4, 6)].group, 7);
    EXPECT_EQ(world->meanTerrainCost, 2.5f);
}

TEST_F(DrawModePainterTest, BrushesAboveFifteenPaintTheirLowFourBits) {
    const std::pair<std::int32_t, std::uint8_t> cases[] = {{0, 0},  {15, 15}, {16, 0},
                                                           {20, 4}, {31, 15}, {3276, 12}};
    for (const auto& [brush, terrain] : cases) {
        SCOPED_TRACE(brush);
        // No case expects terrain 1, so even brush 0 has to make a visible change. For 3276 the
        // low four bits are 3276 - 204 * 16 = 12.
        world->fillTerrain(1);
        DrawModePainter painter(*world, brush);
        EXPECT_EQ(painter.terrain(), terrain);
        painter.paintCell(8, 8);
        EXPECT_EQ(world->terrainAt(8, 8), terrain);
    }
}

TEST_F(DrawModePainterTest, TheBigBrushIsASixBySixSquareFromMinusThreeToPlusTwo) {
    DrawModePainter painter(*world, 5);
    painter.paintStroke(10, 10, 10, 10, true);
    CellSet square;
    for (int y = 7; y <= 12; ++y) {
        for (int x = 7; x <= 12; ++x) {
            square.insert({x, y});
        }
    }
    EXPECT_EQ(cellsHolding(5), square);

    world->fillTerrain(0);
    painter.paintStroke(10, 10, 12, 10, true);
    // The squares stamped at x = 10, 11 and 12 merge, so the band runs from 10 - 3 = 7 to 12 + 2 =
    // 14.
    CellSet band;
    for (int y = 7; y <= 12; ++y) {
        for (int x = 7; x <= 14; ++x) {
            band.insert({x, y});
        }
    }
    EXPECT_EQ(cellsHolding(5), band);

    world->fillTerrain(0);
    painter.paintStroke(10, 10, 12, 11, false);
    EXPECT_EQ(cellsHolding(5), (CellSet{{10, 10}, {11, 11}, {12, 11}}));
}

} // namespace
} // namespace wayscout
