// `scen`: a benchmark scenario's problems run on its map, by the benchmarks' rules unless
// options say otherwise. Each problem's optimum is recomputed by the exact reference on the
// grid as the workbench holds it, so a problem the border walls changed is flagged rather
// than dropped, and every chosen search runs each problem as the host runs a search, its
// path then judged by the benchmarks' rules and by the run's own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "compare/exact_reference.h"
#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/options/batch_options.h"
#include "tools/wayscout-cli/options/option_table.h"
#include "tools/wayscout-cli/options/plot_option.h"
#include "tools/wayscout-cli/options/shared_options.h"
#include "tools/wayscout-cli/options/trace_options.h"
#include "tools/wayscout-cli/output/csv_writer.h"
#include "tools/wayscout-cli/output/json_output.h"
#include "tools/wayscout-cli/output/output_file.h"
#include "tools/wayscout-cli/output/progress_line.h"
#include "tools/wayscout-cli/output/scen_json.h"
#include "tools/wayscout-cli/output/text_format.h"
#include "tools/wayscout-cli/pictures/pictures.h"
#include "tools/wayscout-cli/runner/algorithm_names.h"
#include "tools/wayscout-cli/runner/batch_identity.h"
#include "tools/wayscout-cli/runner/scen_evaluation.h"
#include "tools/wayscout-cli/runner/search_trace.h"

namespace wayscout::cli {
namespace {

constexpr OptionSet kScenOptions{
    .steps = false, .allAlgorithms = true, .csv = true, .scenario = true};

const char* const kScenUsage =
    "Usage: wayscout-cli scen --map FILE.map --scen FILE.scen [options]\n"
    "Runs the problems of a benchmark scenario file on its map, by default under the\n"
    "benchmarks' rules (8 directions, no corner cutting) with diagonals at 1.4 and a uniform\n"
    "cost of 5.5, under which the A* searches with a closed set find least-cost paths; the\n"
    "options below override. For each problem it gives the start and goal in the\n"
    "workbench's coordinates (the map's cells moved by the offset at which it was placed), the\n"
    "published optimal length, the length an exact reference finds under the benchmarks'\n"
    "rules (straight moves 1, diagonals the square root of 2) on the grid as the workbench\n"
    "holds it, and for each algorithm its state, its path's length under the same metric, its\n"
    "verdict (valid, or invalid-I with I the first move that breaks the rules, from 0) and\n"
    "its time. A problem whose reference differs from the published length (the border walls\n"
    "or a region's edge changed the map, or its start or goal is a wall) is flagged and kept;\n"
    "on a region of a larger map, a problem whose start or goal lies outside the region is\n"
    "left out and counted. The summary gives per algorithm the problems solved, the paths\n"
    "valid under the benchmarks' rules, those within 1e-4 of the reference, the mean and worst\n"
    "ratio of a valid path's length to the reference and the median time per search, and the\n"
    "same figures under the run's own rules (its directions and corner rule) where they\n"
    "differ. The problems, paths and figures per bucket are in --json; --csv and --gppc give a\n"
    "line per problem and algorithm. The JSON and --csv carry the batch (the identity of the\n"
    "options), and the CSV each row's shard, which 'merge' checks before it joins shards.\n";

Json optionalJson(const std::optional<double>& number) {
    return number ? Json(*number) : Json(nullptr);
}

struct ScenReport {
    const Session& session;
    const SearchOptions& options;
    const Shard& shard;
    const std::string& scenarioName;
    const std::vector<ScenarioProblem>& problems;
    int outsideRegion; // problems of the file left out
    const std::vector<ProblemVerdict>& verdicts;
    const ScenarioReferences& references;
    const std::vector<AlgorithmRun>& runs;
};

void writeJson(std::ostream& out, const ScenReport& report) {
    Json problems = Json::array();
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const ScenarioProblem& problem = report.problems[i];
        const ProblemVerdict& verdict = report.verdicts[i];
        Json algorithms = Json::array();
        for (const AlgorithmRun& run : report.runs) {
            algorithms.push_back(outcomeJson(run.id, run.outcomes[i]));
        }
        problems.push_back({{"line", problem.line},
                            {"index", problem.index},
                            {"bucket", problem.bucket},
                            {"start", cellJson(problem.start)},
                            {"goal", cellJson(problem.goal)},
                            {"published", problem.published},
                            {"reference", optionalJson(verdict.reference)},
                            {"ownRulesReference", optionalJson(verdict.ownReference)},
                            {"flagged", verdict.flagged},
                            {"onWall", verdict.onWall},
                            {"algorithms", std::move(algorithms)}});
    }
    const Session& session = report.session;
    Json json{{"map", session.mapName},
              {"scenario", report.scenarioName},
              {"width", session.mapWidth},
              {"height", session.mapHeight},
              {"offset", offsetJson(session.offset)},
              {"outsideRegion", report.outsideRegion},
              {"settings", searchSettingsJson(session.world, true)},
              {"benchmarkRules", report.references.ownRulesAreTheBenchmarks()},
              {"problems", std::move(problems)},
              {"summary", scenSummaryJson(report.runs)},
              {"batch", batchIdentity("scen", report.options)}};
    if (!describeRegion(session).empty()) {
        const MapRegion& region = session.region;
        json["region"] = {
            {"x", region.x}, {"y", region.y}, {"width", region.width}, {"height", region.height}};
    }
    if (!report.shard.isWhole()) {
        json["shard"] = {{"index", report.shard.index}, {"count", report.shard.count}};
    }
    printJson(out, json);
}

std::string fixed(const std::optional<double>& number, int decimals) {
    if (!number) {
        return {};
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *number);
    return text;
}

// Every field is a number, a word or an algorithm key: nothing needs quoting. The batch and
// the shard (I/N, 0/1 for a whole run) let merge join the shards' files.
void writeCsv(std::ostream& out, const ScenReport& report) {
    const std::string batch = batchIdentity("scen", report.options);
    const std::string shard =
        std::to_string(report.shard.index) + '/' + std::to_string(report.shard.count);
    out << "line,start_x,start_y,goal_x,goal_y,published,reference,flagged,on_wall,"
           "algorithm_id,algorithm,state,length,valid,milliseconds,verdict,batch,shard\n";
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const ScenarioProblem& p = report.problems[i];
        const ProblemVerdict& verdict = report.verdicts[i];
        for (const AlgorithmRun& run : report.runs) {
            const SearchOutcome& outcome = run.outcomes[i];
            out << p.line << ',' << cellX(p.start) << ',' << cellY(p.start) << ',' << cellX(p.goal)
                << ',' << cellY(p.goal) << ',' << fixed(p.published, 8) << ','
                << fixed(verdict.reference, 8) << ',' << (verdict.flagged ? 1 : 0) << ','
                << (verdict.onWall ? 1 : 0) << ',' << algorithmNumber(run.id) << ','
                << algorithmKey(run.id) << ',' << outcome.state << ',' << fixed(outcome.length, 8)
                << ',' << (outcome.valid() ? 1 : 0) << ',' << fixed(outcome.milliseconds, 6) << ','
                << verdictText(outcome) << ',' << batch << ',' << shard << '\n';
        }
    }
}

// The grid competition's per-query columns, then the workbench's own. A search returns its
// whole path at once, so its first 20 steps, its longest step and its whole time are one
// time. A problem without a path has no length and 0 cells.
std::string gppcCsv(const ScenReport& report) {
    std::ostringstream text;
    CsvWriter csv(text);
    for (const char* column :
         {"map", "scen", "experiment_id", "path_size", "path_length", "ref_length", "time_cost",
          "20steps_cost", "max_step_time", "algorithm", "verdict", "iterations", "state"}) {
        csv.field(column);
    }
    csv.endRow();
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const ScenarioProblem& p = report.problems[i];
        for (const AlgorithmRun& run : report.runs) {
            const SearchOutcome& outcome = run.outcomes[i];
            const double seconds = outcome.milliseconds / 1000.0;
            csv.field(report.session.mapName).field(report.scenarioName).field(p.index);
            csv.field(static_cast<std::int64_t>(outcome.pathCells));
            if (outcome.length) {
                csv.field(*outcome.length);
            } else {
                csv.field("");
            }
            csv.field(p.published).field(seconds).field(seconds).field(seconds);
            csv.field(algorithmKey(run.id)).field(verdictText(outcome)).field(outcome.iterations);
            csv.field(outcome.state);
            csv.endRow();
        }
    }
    return text.str();
}

std::string flagReason(const ScenarioProblem& p, const ProblemVerdict& verdict,
                       const compare::ExactReference& reference) {
    if (verdict.onWall) {
        const bool start = reference.isWall(p.start);
        const bool goal = reference.isWall(p.goal);
        return start && goal ? "start and goal on walls"
               : start       ? "start on a wall"
                             : "goal on a wall";
    }
    return verdict.reference ? "reference " + fixed(*verdict.reference, 8) : "no path";
}

// "8 directions, corners not cut", "4 directions".
std::string rulesWords(int directionCount, bool cornerCutting) {
    return formatted("%d directions%s", directionCount,
                     directionCount != 8 ? ""
                     : cornerCutting     ? ", corners cut"
                                         : ", corners not cut");
}

// The run's setting in words, for the header and the plot's title.
std::string settingWords(const SearchOptions& options) {
    const std::string costs =
        options.costByTerrain
            ? formatted("moves cost the terrain times %s",
                        options.terrainCostAuto ? "its mean"
                                                : fixed(options.terrainCost, 2).c_str())
            : formatted("moves cost %s", fixed(options.uniformCost, 2).c_str());
    return formatted("%s, %s, diagonals %s times, %s heuristic",
                     rulesWords(options.directionCount, options.cornerCutting).c_str(),
                     costs.c_str(), fixed(options.diagonalCost, 1).c_str(),
                     std::string(distanceMethodName(options.distanceMethod)).c_str());
}

void writeFigureTable(std::ostream& out, const ScenReport& report,
                      PathFigures AlgorithmSummary::*figures) {
    char line[200];
    std::snprintf(line, sizeof line, "%3s  %-36s %7s %7s %7s %11s %11s %11s\n", "id", "algorithm",
                  "solved", "valid", "optimal", "mean ratio", "worst ratio", "median ms");
    out << line;
    for (const AlgorithmRun& run : report.runs) {
        const AlgorithmSummary& s = run.summary;
        const PathFigures& f = s.*figures;
        const std::string name(algorithmName(run.id));
        const std::string mean = f.meanRatio ? fixed(f.meanRatio, 4) : "-";
        const std::string worst = f.worstRatio ? fixed(f.worstRatio, 4) : "-";
        std::snprintf(line, sizeof line, "%3d  %-36s %7d %7d %7d %11s %11s %11.4f\n",
                      algorithmNumber(run.id), name.c_str(), s.solved, f.valid, f.optimal,
                      mean.c_str(), worst.c_str(), s.medianMilliseconds);
        out << line;
    }
}

// The scenario, the map (or its region) and the settings, each in a line.
void writeHeader(std::ostream& out, const ScenReport& report) {
    const Session& session = report.session;
    const std::string region = describeRegion(session);
    out << "Scenario " << report.scenarioName << " on " << session.mapName << ": "
        << (region.empty() ? std::to_string(session.mapWidth) + " x " +
                                 std::to_string(session.mapHeight) + " cells"
                           : region)
        << " placed at " << session.offset.x << "," << session.offset.y << ", "
        << report.problems.size() << " problems"
        << (report.shard.isWhole() ? std::string()
                                   : " (shard " + std::to_string(report.shard.index) + '/' +
                                         std::to_string(report.shard.count) + ")")
        << (region.empty() ? std::string()
                           : ", " + std::to_string(report.outsideRegion) +
                                 " left out with a start or goal outside the region")
        << "\n";
    out << (report.references.ownRulesAreTheBenchmarks()
                ? "Searches under the benchmarks' rules: "
                : "Searches under their own rules, not the benchmarks': ")
        << settingWords(report.options)
        << (report.options.presearch ? ", presearch on" : ", presearch off") << ", budget "
        << report.options.iterationsPerStep << "\n";
}

// What the references found: agreement with the published lengths, each flagged problem,
// and under the run's own rules where they differ.
void writeReferences(std::ostream& out, const ScenReport& report) {
    int flagged = 0;
    int onWall = 0;
    int ownReachable = 0;
    for (const ProblemVerdict& verdict : report.verdicts) {
        flagged += verdict.flagged ? 1 : 0;
        onWall += verdict.onWall ? 1 : 0;
        ownReachable += verdict.ownReference ? 1 : 0;
    }
    out << "Reference (8 directions, diagonals sqrt(2), no corner cutting): "
        << report.problems.size() - static_cast<std::size_t>(flagged)
        << " agree with the published length, " << flagged << " flagged, " << onWall
        << " with a start or goal on a wall\n";
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const ScenarioProblem& p = report.problems[i];
        if (report.verdicts[i].flagged) {
            char line[160];
            std::snprintf(
                line, sizeof line, "  flagged: line %d, start %d,%d goal %d,%d, published %.8f, ",
                p.line, cellX(p.start), cellY(p.start), cellX(p.goal), cellY(p.goal), p.published);
            out << line << flagReason(p, report.verdicts[i], report.references.benchmark()) << '\n';
        }
    }
    if (!report.references.ownRulesAreTheBenchmarks()) {
        const compare::MoveRules& own = report.references.own().rules();
        out << "Reference under the run's own rules ("
            << rulesWords(own.directionCount, own.cornerCutting)
            << (own.directionCount == 8 ? ", diagonals sqrt(2)" : "") << "): " << ownReachable
            << " of " << report.problems.size() << " reachable\n";
    }
}

void writeSummary(std::ostream& out, const ScenReport& report) {
    writeHeader(out, report);
    writeReferences(out, report);
    out << "\nUnder the benchmarks' rules (valid: keeps them; optimal: within 1e-4 of the "
           "reference):\n";
    writeFigureTable(out, report, &AlgorithmSummary::benchmark);
    if (report.references.ownRulesAreTheBenchmarks()) {
        out << "\nThe run keeps the benchmarks' rules: the figures under its own are the same.\n";
        return;
    }
    const compare::MoveRules& own = report.references.own().rules();
    out << "\nUnder the run's own rules (" << rulesWords(own.directionCount, own.cornerCutting)
        << "), every found path:\n";
    writeFigureTable(out, report, &AlgorithmSummary::own);
}

// How an answer compares with the optimum under the benchmarks' rules, for the figures.
ScenAnswer plotAnswer(const SearchOutcome& outcome, const std::optional<double>& optimum) {
    ScenAnswer answer{optimum, outcome.milliseconds, AnswerVerdict::Missed, 0.0};
    if (!outcome.found()) {
        return answer;
    }
    if (optimum && *optimum > 0.0) {
        answer.ratio = *outcome.length / *optimum;
    }
    answer.verdict = !outcome.valid()            ? AnswerVerdict::Invalid
                     : outcome.benchmark.optimal ? AnswerVerdict::Optimal
                                                 : AnswerVerdict::Longer;
    return answer;
}

void writePlot(const ScenReport& report, const ScenPlotChoice& choice) {
    // The files by their names; the folders would crowd the title.
    const auto name = [](const std::string& path) {
        return std::filesystem::path(path).filename().string();
    };
    ScenPlot plot{name(report.scenarioName),
                  name(report.session.mapName),
                  settingWords(report.options),
                  static_cast<int>(report.problems.size()),
                  choice.kind,
                  {}};
    for (const AlgorithmRun& run : report.runs) {
        ScenSeries& series = plot.series.emplace_back();
        series.name = algorithmName(run.id);
        series.key = algorithmKey(run.id);
        for (std::size_t i = 0; i < run.outcomes.size(); ++i) {
            series.answers.push_back(plotAnswer(run.outcomes[i], report.verdicts[i].reference));
        }
    }
    writeOutputFileOrFail(choice.file, scenarioPlot(plot, choice.file));
}

// The files scen writes beside its report.
struct ScenFiles {
    ScenPlotChoice plot;
    std::string gppc;
};

void declareOutputFiles(OptionTable& output, ScenFiles& files) {
    declareScenPlot(output, files.plot);
    output.fileName("--gppc",
                    "  --gppc FILE          also write the grid competition's CSV, a row per "
                    "problem and\n"
                    "                       algorithm, the workbench's own columns last\n",
                    [&files](const std::string& file) { files.gppc = file; });
}

void writeReports(std::ostream& out, const ScenReport& report, const ScenFiles& files) {
    if (!files.plot.file.empty()) {
        writePlot(report, files.plot);
    }
    if (!files.gppc.empty()) {
        writeOutputFileOrFail(files.gppc, gppcCsv(report));
    }
    std::ostream& results = reportStream(out, files.plot.file, files.gppc);
    if (report.options.json) {
        writeJson(results, report);
    } else if (report.options.csv) {
        writeCsv(results, report);
    } else {
        writeSummary(results, report);
    }
}

// The traces --trace-dir asks for, each file written whole or not at all.
void writeTraces(Session& session, const SearchOptions& options, const TraceOptions& trace,
                 const std::vector<AlgorithmId>& ids,
                 const std::vector<ScenarioProblem>& problems) {
    if (!trace.folder.empty()) {
        writeScenarioTraces(session, options, ids, problems, trace.folder, trace.limit,
                            [](const std::string& file, const FileContent& content) {
                                writeOutputFileOrFail(file, content);
                            });
    }
}

} // namespace

int scenCommand(std::span<const std::string_view> args, std::ostream& out) {
    SharedOptions shared(kScenOptions);
    useBenchmarkSettings(shared.options);
    BatchOptions batch;
    OptionTable table;
    table.text(kScenUsage);
    declareBatchOptions(table, batch, "problems");
    table.text("Problems:\n");
    shared.declare(table, SearchOption::Scenario,
                   "  --scen FILE          the scenario file (needed); its map size must match "
                   "the map's\n");
    ScenFiles files;
    TraceOptions trace;
    parseWithSharedOptions(table, shared, args, [&files, &trace](OptionTable& output) {
        declareOutputFiles(output, files);
        addTraceFolderOptions(output, trace);
    });
    const SearchOptions& options = shared.options;
    if (options.help) {
        out << table.help();
        return 0;
    }
    const auto session = openSession(options);
    const ScenarioProblems scenario = loadScenarioProblems(options.scenarioFile, *session);
    std::vector<ScenarioProblem> problems;
    for (const int index : batch.shard.problems(static_cast<int>(scenario.problems.size()))) {
        problems.push_back(scenario.problems[static_cast<std::size_t>(index)]);
    }
    const std::vector<AlgorithmId> ids = chosenAlgorithms(*session->host, options);
    const ScenarioReferences references(session->world, ownRules(options));
    ScenarioEvaluation evaluation;
    {
        ProgressLine line("scen");
        evaluation = evaluateScenario(*session, options, batch, ids, problems, references,
                                      [&line](const std::string& what) { line.update(what); });
    }
    writeTraces(*session, options, trace, ids, problems);
    writeReports(out,
                 {*session, options, batch.shard, options.scenarioFile, problems,
                  scenario.outsideRegion, evaluation.verdicts, references, evaluation.runs},
                 files);
    return 0;
}

} // namespace wayscout::cli
