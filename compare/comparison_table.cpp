// Columns are fixed-width, wide enough for the longest menu name of a search, so the
// table reads the same in a terminal and in the README.
#include "compare/comparison_table.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace wayscout::compare {

namespace {

constexpr std::array<const char*, 4> kDistanceMethodNames{"Manhattan", "Diagonal", "Pythagoras",
                                                          "Simple Pythagoras"};

std::string formatted(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

const SolverRow* rowOf(const ComparisonReport& report, int id) {
    for (const SolverRow& row : report.rows) {
        if (row.algorithmId == id) {
            return &row;
        }
    }
    return nullptr;
}

std::string csvField(std::string_view text) {
    std::string field = "\"";
    for (const char c : text) {
        field += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return field + "\"";
}

// "12;34;56".
std::string joinedNumbers(const std::vector<std::int64_t>& numbers) {
    std::string text;
    for (const std::int64_t number : numbers) {
        if (!text.empty()) {
            text += ';';
        }
        text += std::to_string(number);
    }
    return text;
}

} // namespace

std::string agreementText(const SolverRow& row) {
    static constexpr std::array<std::pair<Agreement, const char*>, 3> kDisagreements{
        {{Agreement::Longer, "longer"},
         {Agreement::Missed, "missed"},
         {Agreement::Invalid, "invalid"}}};
    std::string text;
    for (const auto& [kind, word] : kDisagreements) {
        const int count = row.agreement[static_cast<std::size_t>(kind)];
        if (count > 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(count) + ' ' + word;
        }
    }
    return text.empty() ? "exact" : text;
}

std::string settingText(const ComparisonReport& report) {
    const bool eight = report.rules.directionCount == 8;
    const std::string method =
        report.distanceMethod >= 0 && report.distanceMethod < 4
            ? kDistanceMethodNames[static_cast<std::size_t>(report.distanceMethod)]
            : "no";
    return eight ? formatted("8 directions, straight moves cost 1, diagonals %.1f; workbench "
                             "heuristic %s, peers octile",
                             report.rules.diagonalCost, method.c_str())
                 : formatted("4 directions, every move costs 1; workbench heuristic %s, peers "
                             "Manhattan",
                             method.c_str());
}

double microsecondsPerSearch(std::int64_t totalNanos, int problemCount) {
    return problemCount > 0 ? static_cast<double>(totalNanos) / problemCount / 1000.0 : 0.0;
}

std::optional<double> nanosecondsPerExpansion(const SolverRow& row) {
    if (row.expansions <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(row.totalNanos) / static_cast<double>(row.expansions);
}

const char* solverKindName(SolverKind kind) {
    switch (kind) {
    case SolverKind::Workbench:
        return "workbench";
    case SolverKind::Yardstick:
        return "yardstick";
    case SolverKind::Peer:
        break;
    }
    return "peer";
}

std::string loadText(const ComparisonReport& report) {
    std::string text = "Machine: " + machineLoadText(report.loadBefore);
    if (report.loadBefore.loadAverage && report.loadAfter.loadAverage) {
        text += formatted(" before, %.2f after", (*report.loadAfter.loadAverage)[0]);
    }
    return text + "; " + std::to_string(report.jobs) +
           (report.jobs == 1 ? " worker" : " workers, each with its own World and solvers") + ".\n";
}

namespace {

// "12.31-13.02" over the repeats, "-" for one run.
std::string spreadText(const SolverRow& row, const ComparisonReport& report) {
    if (report.repeats < 2) {
        return "-";
    }
    return formatted("%.2f-%.2f", microsecondsPerSearch(row.fastestNanos, report.problemCount),
                     microsecondsPerSearch(row.slowestNanos, report.problemCount));
}

// "2.31" for a measured ratio or speed-up, "-" for none.
std::string factorText(double speedup) {
    return speedup > 0.0 ? formatted("%.2f", speedup) : std::string("-");
}

// One solver's line; true when its answers were judged at another diagonal cost.
bool printSolverLine(std::ostream& out, const SolverRow& row, const ComparisonReport& report) {
    const std::string setup =
        row.setupNanos >= 0
            ? formatted("%.1f", microsecondsPerSearch(row.setupNanos, report.problemCount))
            : std::string("-");
    std::string answers = agreementText(row);
    const bool judgedApart = row.judgedDiagonalCost != report.rules.diagonalCost;
    if (judgedApart) {
        answers += " *";
    }
    const std::optional<double> perExpansion = nanosecondsPerExpansion(row);
    out << formatted("%c %-36s %6d %7d %8.1f %9.2f %10.3f %10.2f %7s %15s %8s %8s %8s %10s  %s\n",
                     row.allOptimal() ? ' ' : '!', row.name.c_str(), row.found, row.noPath,
                     row.meanMoves, row.meanCost, row.totalNanos / 1e6,
                     microsecondsPerSearch(row.totalNanos, report.problemCount),
                     perExpansion ? formatted("%.1f", *perExpansion).c_str() : "-",
                     spreadText(row, report).c_str(), factorText(row.ratioToReference).c_str(),
                     factorText(row.speedupOverTextbook).c_str(),
                     factorText(row.speedupOverTunedBoost).c_str(), setup.c_str(), answers.c_str());
    return judgedApart;
}

// What the columns and marks mean, and the notes.
void printKey(std::ostream& out, const ComparisonReport& report, bool judgedApart) {
    out << "\nmoves, cost: means over the valid paths found"
        << (report.rules.directionCount == 8
                ? formatted(" (cost with diagonals at %.1f)", report.rules.diagonalCost)
                : std::string())
        << ".\nns/exp: total time over the cells taken from the open list (the workbench's "
           "iterations), for the solvers that count them; a yardstick is an exact solver written "
           "for these grids alone, to show the practical limit.\nspread us: the fastest and the "
           "slowest run's time per search.\nx ref: total time "
        << (report.referenceName.empty()
                ? std::string("over the reference's, which was not measured")
                : "over the reference's (" + report.referenceName + ")")
        << ".\n! : some answers longer than the optimum, missed or invalid: not a like-for-like "
           "time.\nvs text, vs Boost: how many times faster than the textbook A* and than "
           "Boost's tuned astar_search_no_init (above 1: faster).\nsetup us: per-search work a "
           "peer's user pays outside the search (pathfinding's grid clone).\nanswers: against "
           "the exact reference; longer, missed and invalid count the problems where a solver "
           "disagrees.\n";
    if (judgedApart) {
        out << "* judged at the diagonal cost the package is fixed to, the square root of 2.\n";
    }
    for (const std::string& note : report.notes) {
        out << "Note: " << note << '\n';
    }
}

void printGoals(std::ostream& out, const ComparisonReport& report) {
    if (!report.goals.empty()) {
        out << "\nGoals (the same problems, this run):\n";
    }
    for (const GoalCheck& goal : report.goals) {
        const SolverRow* subject = rowOf(report, goal.subjectId);
        const std::string name = subject != nullptr ? subject->name : "?";
        if (!goal.achievedFactor) {
            out << formatted("  %-36s vs %-24s goal %.0fx faster: not measured\n", name.c_str(),
                             goal.peer.c_str(), goal.requiredFactor);
            continue;
        }
        out << formatted("  %-36s vs %-24s goal %.0fx faster: %.2fx, %s\n", name.c_str(),
                         goal.peer.c_str(), goal.requiredFactor, *goal.achievedFactor,
                         goal.met() ? "met" : "NOT met");
    }
}

} // namespace

void printComparisonTable(std::ostream& out, const ComparisonReport& report,
                          std::string_view mapName) {
    out << report.problemCount << " problems on " << mapName << ": " << settingText(report) << ".\n"
        << report.reachableCount << " reachable by the exact reference; times are medians of "
        << report.repeats << (report.repeats == 1 ? " run" : " runs") << ".\n"
        << loadText(report) << '\n';
    out << formatted("  %-36s %6s %7s %8s %9s %10s %10s %7s %15s %8s %8s %8s %10s  %s\n", "solver",
                     "found", "no path", "moves", "cost", "total ms", "us/search", "ns/exp",
                     "spread us", "x ref", "vs text", "vs Boost", "setup us", "answers");
    bool judgedApart = false;
    for (const SolverRow& row : report.rows) {
        judgedApart = printSolverLine(out, row, report) || judgedApart;
    }
    printKey(out, report, judgedApart);
    printGoals(out, report);
}

void printComparisonCsv(std::ostream& out, const ComparisonReport& report, std::string_view mapName,
                        const CsvBatch& batch) {
    out << "map,directions,diagonal_cost,solver,kind,algorithm_id,found,no_path,mean_moves,"
           "mean_cost,total_ms,us_per_search,ratio_to_fastest_peer,setup_us_per_search,exact,"
           "no_path_both,longer,missed,invalid,judged_diagonal_cost,repeats,"
           "speedup_over_textbook,speedup_over_tuned_boost,jobs,key,ratio_to_reference,all_optimal,"
           "fastest_us_per_search,slowest_us_per_search,expansions,ns_per_expansion,problems,"
           "reachable,reference,valid_paths,straight_moves,diagonal_moves,repeat_ns,"
           "setup_repeat_ns,batch,shard\n";
    for (const SolverRow& row : report.rows) {
        out << csvField(mapName) << ',' << report.rules.directionCount << ','
            << report.rules.diagonalCost << ',' << csvField(row.name) << ','
            << solverKindName(row.kind) << ',' << row.algorithmId << ',' << row.found << ','
            << row.noPath << ','
            << formatted("%.3f,%.3f,%.6f,%.3f,%.4f,", row.meanMoves, row.meanCost,
                         row.totalNanos / 1e6,
                         microsecondsPerSearch(row.totalNanos, report.problemCount),
                         row.ratioToFastestPeer);
        if (row.setupNanos >= 0) {
            out << formatted("%.3f", microsecondsPerSearch(row.setupNanos, report.problemCount));
        }
        for (const int count : row.agreement) {
            out << ',' << count;
        }
        out << ',' << row.judgedDiagonalCost << ',' << report.repeats << ','
            << formatted("%.4f,%.4f,", row.speedupOverTextbook, row.speedupOverTunedBoost)
            << report.jobs << ',' << row.key << ',' << formatted("%.4f", row.ratioToReference)
            << ',' << (row.allOptimal() ? "yes" : "no") << ','
            << formatted("%.3f,%.3f", microsecondsPerSearch(row.fastestNanos, report.problemCount),
                         microsecondsPerSearch(row.slowestNanos, report.problemCount))
            << ',';
        // Empty fields for a solver that does not count its expansions.
        if (row.expansions >= 0) {
            out << row.expansions;
        }
        out << ',';
        if (const std::optional<double> perExpansion = nanosecondsPerExpansion(row)) {
            out << formatted("%.2f", *perExpansion);
        }
        out << ',' << report.problemCount << ',' << report.reachableCount << ','
            << csvField(report.referenceName) << ',' << row.validPaths << ',' << row.straightMoves
            << ',' << row.diagonalMoves << ',' << joinedNumbers(row.repeatNanos) << ','
            << joinedNumbers(row.repeatSetupNanos) << ',' << batch.identity << ',' << batch.shard
            << '\n';
    }
}

} // namespace wayscout::compare
