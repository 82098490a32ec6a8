#include "world/benchmark_scenario.h"

#include <charconv>
#include <cmath>

namespace wayscout {
namespace {

constexpr std::size_t kProblemFields = 9;

std::optional<double> parseLength(std::string_view text) {
    double number = 0.0;
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

struct WholeField {
    std::size_t index;
    const char* name;
    int BenchmarkProblem::*target;
};

constexpr WholeField kWholeFields[] = {
    {0, "bucket", &BenchmarkProblem::bucket},        {2, "map width", &BenchmarkProblem::mapWidth},
    {3, "map height", &BenchmarkProblem::mapHeight}, {4, "start x", &BenchmarkProblem::startX},
    {5, "start y", &BenchmarkProblem::startY},       {6, "goal x", &BenchmarkProblem::goalX},
    {7, "goal y", &BenchmarkProblem::goalY},
};

std::string cellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// One problem line; its fields are checked in order and the first bad one is named.
std::optional<BenchmarkProblem> parseProblem(std::string_view line, int number,
                                             FileRefusal& refusal) {
    const auto fields = splitFields(line);
    if (fields.size() != kProblemFields) {
        refusal = {number, std::string(fields.size() < kProblemFields ? "too few" : "too many") +
                               " fields (" + std::to_string(fields.size()) + " of 9)"};
        return std::nullopt;
    }
    BenchmarkProblem problem;
    problem.line = number;
    problem.mapName = std::string(fields[1]);
    for (const WholeField& field : kWholeFields) {
        const std::optional<int> value = parseWholeNumber(fields[field.index]);
        if (!value) {
            refusal = {number, std::string(field.name) + " needs a whole number, not " +
                                   quoteField(fields[field.index])};
            return std::nullopt;
        }
        problem.*field.target = *value;
    }
    if (problem.mapWidth < 1 || problem.mapHeight < 1) {
        refusal = {number, "the map size " + std::to_string(problem.mapWidth) + " x " +
                               std::to_string(problem.mapHeight) + " has no cells"};
        return std::nullopt;
    }
    const std::optional<double> length = parseLength(fields[8]);
    if (!length) {
        refusal = {number,
                   "the optimal length needs a number from 0, not " + quoteField(fields[8])};
        return std::nullopt;
    }
    problem.optimalLength = *length;
    return problem;
}

} // namespace

std::optional<std::vector<BenchmarkProblem>> parseBenchmarkScenario(std::string_view text,
                                                                    FileRefusal& refusal) {
    TextLines lines(text);
    std::string_view line;
    if (!lines.next(line)) {
        refusal = {1, "the file is empty; a scenario starts with 'version 1'"};
        return std::nullopt;
    }
    const auto version = splitFields(line);
    if (version.size() != 2 || version[0] != "version" || !parseLength(version[1])) {
        refusal = {1, "expected 'version 1', not " + quoteField(line)};
        return std::nullopt;
    }
    std::vector<BenchmarkProblem> problems;
    while (lines.next(line)) {
        if (isBlank(line)) {
            continue;
        }
        std::optional<BenchmarkProblem> problem = parseProblem(line, lines.number(), refusal);
        if (!problem) {
            return std::nullopt;
        }
        problems.push_back(std::move(*problem));
    }
    return problems;
}

std::optional<FileRefusal> findMisfit(std::span<const BenchmarkProblem> problems, int width,
                                      int height) {
    const std::string mapSize = std::to_string(width) + " x " + std::to_string(height);
    for (const BenchmarkProblem& p : problems) {
        if (p.mapWidth != width || p.mapHeight != height) {
            return FileRefusal{
                p.line, "the map " + quoteField(p.mapName) + " is " + std::to_string(p.mapWidth) +
                            " x " + std::to_string(p.mapHeight) + ", the map given " + mapSize};
        }
        const bool startInside = p.startX < width && p.startY < height;
        if (!startInside || p.goalX >= width || p.goalY >= height) {
            return FileRefusal{p.line, std::string(startInside ? "goal " : "start ") +
                                           (startInside ? cellText(p.goalX, p.goalY)
                                                        : cellText(p.startX, p.startY)) +
                                           " lies outside the " + mapSize + " map"};
        }
    }
    return std::nullopt;
}

std::string formatBenchmarkScenario(std::span<const BenchmarkProblem> problems) {
    std::string text = "version 1\n";
    for (const BenchmarkProblem& p : problems) {
        text += std::to_string(p.bucket) + '\t' + p.mapName;
        for (const int number : {p.mapWidth, p.mapHeight, p.startX, p.startY, p.goalX, p.goalY}) {
            text += '\t' + std::to_string(number);
        }
        // Room for the largest double in fixed notation.
        char length[400];
        const auto end = std::to_chars(length, length + sizeof length, p.optimalLength,
                                       std::chars_format::fixed, 8);
        text += '\t';
        text.append(length, end.ptr);
        text += '\n';
    }
    return text;
}

} // namespace wayscout
