// "Mars" and "Mars 200X200": cratered ground. Rough plains of moderate cost are struck by
// craters of every size, youngest last: a cheap smooth floor, an inner slope rising to a
// costly rim whose crest is broken rock (impassable in places, never all round), and an
// ejecta blanket fading back into the plain. On the full map one young crater has a rim
// that is impassable all round, which seals off its floor.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildMars(World& world);

// The same kind of ground in the top-left 200 x 200 cells, walls in the rest.
void buildMars200x200(World& world);

} // namespace wayscout
