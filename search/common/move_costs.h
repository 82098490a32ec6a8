// The eight move costs a search derives from the World's cost settings: straight moves cost
// the base B (the median terrain cost under cost by terrain, else the uniform cost) and
// diagonal moves B x the diagonal factor. The float searches keep the product rounded to
// float; the integer searches truncate each cost toward zero into 16 bits, so uniform 1.0
// with diagonal 1.4 makes every move cost 1.
#pragma once

#include <cstdint>

#include "search/common/direction_table.h"
#include "world/world.h"

namespace wayscout {

float baseMoveCost(const World& world);

void loadFloatMoveCosts(const World& world, DirectionTable<float>& directions);
// Without diagonals only the straight entries are set; the diagonal ones keep their costs.
void loadIntegerMoveCosts(const World& world, DirectionTable<std::uint16_t>& directions,
                          bool withDiagonals = true);

} // namespace wayscout
