// A scenario's results as a plot sees them: for each algorithm, every valid path as a point
// of its length over the optimum against the optimal length.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wayscout::cli {

struct RatioSeries {
    std::string name;                              // the algorithm
    std::vector<std::pair<double, double>> points; // optimal length, ratio to it
    int problems = 0;
    int valid = 0; // the valid paths, which are the points
};

struct RatioPlot {
    std::string scenario;
    std::string map;
    std::string setting; // the run's setting in words
    int problems = 0;
    std::vector<RatioSeries> series;
};

} // namespace wayscout::cli
