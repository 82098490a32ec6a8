// Terrain maps that draw a figure: "Chi" (a large Greek chi), "Author" (our emblem, a compass
// rose in a ring), "X" (a large X), "Wiggling Snake" and "Flower". Figures are walls and
// costly shading on cheap ground, with halos that fall off through every cost, so a search
// by terrain cost skirts them while a uniform one cuts close.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildChi(World& world);
void buildAuthor(World& world);
void buildX(World& world);
void buildWigglingSnake(World& world);
void buildFlower(World& world);

} // namespace wayscout
