// Problem sets in the grid benchmarks' scenario format: a "version 1" line, then one problem
// a line with nine fields separated by tabs: bucket, map name, map width, map height, start
// x, start y, goal x, goal y and the optimal length under the benchmarks' rules (8
// directions, straight moves 1, diagonal moves the square root of 2, no corner cutting).
// Coordinates are the map file's own, (column, row) from its top-left cell.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/text_lines.h"

namespace wayscout {

struct BenchmarkProblem {
    int line = 0; // where it stands in its file
    int bucket = 0;
    std::string mapName;
    int mapWidth = 0;
    int mapHeight = 0;
    int startX = 0;
    int startY = 0;
    int goalX = 0;
    int goalY = 0;
    double optimalLength = 0.0;
};

// Real problem sets hold a few thousand problems; a file this large is not one.
constexpr std::size_t kLargestScenarioFile = std::size_t{64} << 20;

// The problems the text holds, or nothing with the refusal in refusal.
std::optional<std::vector<BenchmarkProblem>> parseBenchmarkScenario(std::string_view text,
                                                                    FileRefusal& refusal);

// The first problem that does not belong to a map of this size: its width and height
// differ, or its start or goal lies outside; nothing when all fit.
std::optional<FileRefusal> findMisfit(std::span<const BenchmarkProblem> problems, int width,
                                      int height);

// The file text of a problem set, lengths to eight decimals.
std::string formatBenchmarkScenario(std::span<const BenchmarkProblem> problems);

} // namespace wayscout
