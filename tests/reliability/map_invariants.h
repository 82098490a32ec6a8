// What must hold of the World after every map change (a file load, a generator, a preset),
// whatever the map held: terrain values 0..15, walls all round the border, and presearch
// labels that match the terrain exactly. The fuzzer, the corpus replay and the workbench
// soak all check the same list, so a fault found by one is described the same way in all.
//
// The labels are checked against an independent flood fill: the k-th 8-connected area in
// row-major order of its first cell carries label k while k <= 253, later areas carry 255,
// and groupCount is one past the last label used. That pins every group byte in one pass.
#pragma once

#include <string>

#include "world/world.h"

namespace wayscout {

// The first broken invariant in words, or an empty string when the map is sound.
std::string findMapFault(const World& world);

} // namespace wayscout
