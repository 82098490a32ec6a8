#include "tools/wayscout-cli/runner/scenario_problems.h"

#include <optional>
#include <string_view>

#include "tools/wayscout-cli/runner/usage_error.h"
#include "world/benchmark_scenario.h"
#include "world/regular_file.h"

namespace wayscout::cli {

std::vector<ScenarioProblem> loadScenarioProblems(const std::string& path, const Session& session) {
    const auto refuse = [&path](const std::string& why) {
        return UsageError("cannot read scenario file '" + path + "': " + why);
    };
    const FileContents contents = readRegularFile(path, kLargestScenarioFile);
    if (!contents.read()) {
        throw refuse(contents.problem);
    }
    if (contents.longer) {
        throw refuse("larger than any problem set (64 MiB)");
    }
    FileRefusal refusal;
    const std::optional<std::vector<BenchmarkProblem>> problems = parseBenchmarkScenario(
        std::string_view(reinterpret_cast<const char*>(contents.bytes.data()),
                         contents.bytes.size()),
        refusal);
    if (!problems) {
        throw refuse(refusal.text());
    }
    if (const auto misfit = findMisfit(*problems, session.mapWidth, session.mapHeight)) {
        throw refuse(misfit->text());
    }
    std::vector<ScenarioProblem> placed;
    placed.reserve(problems->size());
    const MapOffset offset = session.offset;
    for (const BenchmarkProblem& p : *problems) {
        placed.push_back({p.line, cellIndex(p.startX + offset.x, p.startY + offset.y),
                          cellIndex(p.goalX + offset.x, p.goalY + offset.y), p.optimalLength});
    }
    return placed;
}

} // namespace wayscout::cli
