// A scenario's results as a picture: for each algorithm, every valid path as a point of its
// length over the optimum against the optimal length, so how far from optimal an algorithm
// strays, and on which problems, shows at a glance. Markers are rings, each algorithm's a
// little smaller than the one before, so algorithms that agree still all show.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/wayscout-cli/pictures/chart_export.h"
#include "tools/wayscout-cli/pictures/ratio_plot.h"

namespace wayscout::cli {

// The algorithms' colours (0xRRGGBB), in the order of the series.
constexpr std::array<std::uint32_t, 11> kRatioColours{0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728,
                                                      0x9467BD, 0x8C564B, 0xE377C2, 0x7F7F7F,
                                                      0xBCBD22, 0x17BECF, 0x000000};

// A Qt application must exist.
std::vector<std::uint8_t> plotRatios(const RatioPlot& plot, PlotFormat format);

} // namespace wayscout::cli
