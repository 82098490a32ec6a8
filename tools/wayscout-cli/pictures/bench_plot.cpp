#include "tools/wayscout-cli/pictures/bench_plot.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "compare/comparison_table.h"
#include "tools/wayscout-cli/runner/algorithm_names.h"

namespace wayscout::cli {
namespace {

const QColor kGoalColours[] = {QColor(kFirstGoalRgb), QColor(0x268C3C), QColor(0x6A3D9A)};
constexpr int kWidth = 1400;
constexpr int kRowHeight = 30;
constexpr int kFrameHeight = 330; // title, axis and legend around the bars

double microseconds(const compare::SolverRow& row, const compare::ComparisonReport& report) {
    return compare::microsecondsPerSearch(row.totalNanos, report.problemCount);
}

QString title(const compare::ComparisonReport& report, const std::string& mapName) {
    const QString runs = report.repeats == 1
                             ? QStringLiteral("one run")
                             : QStringLiteral("median of %1 runs").arg(report.repeats);
    return plotTitle(QStringLiteral("Time per search on %1").arg(QString::fromStdString(mapName)),
                     QStringLiteral("%1 problems (%2 reachable), %3; %4")
                         .arg(report.problemCount)
                         .arg(report.reachableCount)
                         .arg(QString::fromStdString(compare::settingText(report)), runs));
}

// One goal line per peer and factor, over all the searches it is set for.
struct GoalLine {
    double thresholdMicroseconds = 0.0;
    QString name;
};

std::vector<GoalLine> goalLines(const compare::ComparisonReport& report) {
    std::map<std::pair<std::string, double>, std::vector<const compare::GoalCheck*>> byPeer;
    for (const compare::GoalCheck& goal : report.goals) {
        byPeer[{goal.peer, goal.requiredFactor}].push_back(&goal);
    }
    std::vector<GoalLine> lines;
    for (const auto& [key, goals] : byPeer) {
        const std::string& peer = key.first;
        const double factor = key.second;
        const auto row = std::find_if(report.rows.begin(), report.rows.end(),
                                      [&](const compare::SolverRow& r) { return r.name == peer; });
        if (row == report.rows.end() || row->totalNanos <= 0) {
            continue; // the peer was left out
        }
        QString reached;
        for (const compare::GoalCheck* goal : goals) {
            const std::string_view subject =
                algorithmKey(static_cast<AlgorithmId>(goal->subjectId));
            reached += QStringLiteral("%1%2 %3")
                           .arg(reached.isEmpty() ? "" : ", ")
                           .arg(QString::fromUtf8(subject.data(), std::ssize(subject)))
                           .arg(goal->achievedFactor
                                    ? QStringLiteral("%1x").arg(*goal->achievedFactor, 0, 'f', 2)
                                    : QStringLiteral("not measured"));
        }
        const bool met = std::all_of(goals.begin(), goals.end(),
                                     [](const compare::GoalCheck* g) { return g->met(); });
        lines.push_back({microseconds(*row, report) / factor,
                         QStringLiteral("goal: %1x faster than %2 (%3: %4)")
                             .arg(factor, 0, 'g', 3)
                             .arg(QString::fromStdString(peer), reached,
                                  met ? QStringLiteral("met") : QStringLiteral("NOT met"))});
    }
    return lines;
}

QString barName(const compare::SolverRow& row, double time) {
    return QStringLiteral("%1: %2 %3")
        .arg(QString::fromStdString(row.name))
        .arg(time, 0, 'f',
             time < 10.0    ? 2
             : time < 100.0 ? 1
                            : 0)
        .arg(QStringLiteral("\u00b5s"));
}

// Bars stack a workbench part and a peer part, one of them empty, so every
// solver has one bar in its kind's colour. The table's first row is drawn at
// the top.
struct SolverBars {
    QHorizontalStackedBarSeries* series = nullptr;
    QStringList names;
    double fastest = 0.0;
    double slowest = 0.0;
};

SolverBars solverBars(const compare::ComparisonReport& report) {
    auto* workbench = new QBarSet(QStringLiteral("workbench search"));
    auto* peers = new QBarSet(QStringLiteral("peer"));
    workbench->setColor(QColor(kWorkbenchBarRgb));
    peers->setColor(QColor(kPeerBarRgb));
    SolverBars bars;
    for (auto row = report.rows.rbegin(); row != report.rows.rend(); ++row) {
        const double time = microseconds(*row, report);
        const bool isWorkbench = row->kind == compare::SolverKind::Workbench;
        *workbench << (isWorkbench ? time : 0.0);
        *peers << (isWorkbench ? 0.0 : time);
        bars.names << barName(*row, time);
        bars.fastest = bars.fastest == 0.0 ? time : std::min(bars.fastest, time);
        bars.slowest = std::max(bars.slowest, time);
    }
    bars.series = new QHorizontalStackedBarSeries;
    bars.series->append(workbench);
    bars.series->append(peers);
    bars.series->setBarWidth(0.7);
    return bars;
}

QLogValueAxis* timeAxis(double fastest, double slowest) {
    auto* time = new QLogValueAxis;
    time->setBase(10.0);
    time->setLabelFormat(QStringLiteral("%g"));
    time->setMinorTickCount(8);
    time->setTitleText(QStringLiteral("microseconds per search (log scale; only the search "
                                      "is timed)"));
    // Whole decades, the fastest bar at least a little long, the slowest short of
    // the end.
    time->setRange(std::pow(10.0, std::ceil(std::log10(std::max(fastest, 1e-3))) - 1.0),
                   std::pow(10.0, std::floor(std::log10(std::max(slowest, 1e-3))) + 1.0));
    return time;
}

// The goal lines run from bottom to top on an axis of their own.
void addGoalLines(QChart& chart, const compare::ComparisonReport& report, QLogValueAxis* time) {
    auto* across = new QValueAxis;
    across->setRange(0.0, 1.0);
    across->setVisible(false);
    chart.addAxis(across, Qt::AlignRight);
    std::size_t colour = 0;
    for (const GoalLine& goal : goalLines(report)) {
        auto* line = new QLineSeries;
        line->setName(goal.name);
        line->append(goal.thresholdMicroseconds, 0.0);
        line->append(goal.thresholdMicroseconds, 1.0);
        QPen pen(kGoalColours[colour++ % std::size(kGoalColours)]);
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        chart.addSeries(line);
        line->attachAxis(time);
        line->attachAxis(across);
    }
}

} // namespace

std::vector<std::uint8_t> plotComparison(const compare::ComparisonReport& report,
                                         const std::string& mapName, PlotFormat format) {
    auto* chart = new QChart;
    chart->setTitle(title(report, mapName));

    const SolverBars bars = solverBars(report);
    chart->addSeries(bars.series);

    auto* solvers = new QBarCategoryAxis;
    solvers->append(bars.names);
    chart->addAxis(solvers, Qt::AlignLeft);
    bars.series->attachAxis(solvers);

    QLogValueAxis* time = timeAxis(bars.fastest, bars.slowest);
    chart->addAxis(time, Qt::AlignBottom);
    bars.series->attachAxis(time);

    addGoalLines(*chart, report, time);
    applyPlotFonts(chart);

    const int height = kFrameHeight + kRowHeight * static_cast<int>(report.rows.size());
    return exportChart(
        chart, QSize(kWidth, height), format,
        QStringLiteral("Time per search on %1").arg(QString::fromStdString(mapName)));
}

} // namespace wayscout::cli
