#include "tests/reliability/scenario_check.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "world/benchmark_scenario.h"

namespace wayscout {
namespace {

std::string refusalFault(std::string_view text, const FileRefusal& refusal) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (refusal.line < 1 || refusal.line > lines + 1) {
        return "a refusal names line " + std::to_string(refusal.line) + " of a file of " +
               std::to_string(lines) + " line ends";
    }
    const bool printable = std::all_of(refusal.message.begin(), refusal.message.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    if (refusal.message.empty() || !printable) {
        return "a refusal without a printable one-line reason";
    }
    return {};
}

std::string problemFault(std::span<const BenchmarkProblem> problems) {
    int lastLine = 1;
    for (const BenchmarkProblem& p : problems) {
        if (p.line <= lastLine) {
            return "problem lines out of order at line " + std::to_string(p.line);
        }
        lastLine = p.line;
        const bool fields = p.bucket >= 0 && p.mapWidth >= 1 && p.mapHeight >= 1 && p.startX >= 0 &&
                            p.startY >= 0 && p.goalX >= 0 && p.goalY >= 0 && !p.mapName.empty();
        if (!fields || !std::isfinite(p.optimalLength) || p.optimalLength < 0.0) {
            return "a problem out of range accepted at line " + std::to_string(p.line);
        }
    }
    return {};
}

bool sameFields(const BenchmarkProblem& a, const BenchmarkProblem& b) {
    return a.bucket == b.bucket && a.mapName == b.mapName && a.mapWidth == b.mapWidth &&
           a.mapHeight == b.mapHeight && a.startX == b.startX && a.startY == b.startY &&
           a.goalX == b.goalX && a.goalY == b.goalY;
}

} // namespace

std::string checkScenario(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    FileRefusal refusal;
    const auto problems = parseBenchmarkScenario(text, refusal);
    if (!problems) {
        return refusalFault(text, refusal);
    }
    if (std::string fault = problemFault(*problems); !fault.empty()) {
        return fault;
    }
    const std::string written = formatBenchmarkScenario(*problems);
    const auto again = parseBenchmarkScenario(written, refusal);
    if (!again) {
        return "the problems written out do not read back: " + refusal.text();
    }
    if (again->size() != problems->size()) {
        return "the problems written out read back as " + std::to_string(again->size()) +
               " problems, not " + std::to_string(problems->size());
    }
    for (std::size_t i = 0; i < problems->size(); ++i) {
        const double length = (*problems)[i].optimalLength;
        // Written to eight decimals.
        const double rounding = 5e-9 + 1e-15 * length;
        if (!sameFields((*problems)[i], (*again)[i]) ||
            std::abs((*again)[i].optimalLength - length) > rounding) {
            return "problem " + std::to_string(i + 1) + " reads back otherwise";
        }
    }
    return formatBenchmarkScenario(*again) == written ? std::string()
                                                      : "writing the problems twice differs";
}

} // namespace wayscout
