#include "search/common/move_costs.h"

#include "search/common/number_rules.h"

namespace wayscout {

namespace {

constexpr int kStraightDirections = 4;
constexpr int kMoveDirections = 8;

template <class Cost>
void fillCosts(DirectionTable<Cost>& directions, Cost straight, Cost diagonal,
               bool withDiagonals = true) {
    const int filled = withDiagonals ? kMoveDirections : kStraightDirections;
    for (int d = 0; d < filled; ++d) {
        directions[static_cast<std::size_t>(d)].cost =
            d < kStraightDirections ? straight : diagonal;
    }
}

} // namespace

float baseMoveCost(const World& world) {
    return world.costByTerrain ? world.medianTerrainCost : world.uniformCost;
}

void loadFloatMoveCosts(const World& world, DirectionTable<float>& directions) {
    const float base = baseMoveCost(world);
    fillCosts(directions, base,
              roundToFloat(static_cast<double>(base) * static_cast<double>(world.diagonalCost)));
}

void loadIntegerMoveCosts(const World& world, DirectionTable<std::uint16_t>& directions,
                          bool withDiagonals) {
    const float base = baseMoveCost(world);
    fillCosts(directions, truncToU16(base),
              truncToU16(static_cast<double>(base) * static_cast<double>(world.diagonalCost)),
              withDiagonals);
}

} // namespace wayscout
