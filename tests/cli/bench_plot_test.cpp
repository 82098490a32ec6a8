// The comparison plot drawn from a small report: what the picture shows is read back from
// its pixels (bars, the log scale, the goal line) and from the SVG's texts.
#include "tools/wayscout-cli/pictures/bench_plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

#include "cli_process.h"
#include "tools/wayscout-cli/pictures/offscreen_qt.h"

namespace wayscout::cli {
namespace {

compare::SolverRow row(const char* name, compare::SolverKind kind, int id, double microseconds) {
    compare::SolverRow r;
    r.name = name;
    r.kind = kind;
    r.algorithmId = id;
    r.totalNanos = static_cast<std::int64_t>(microseconds * 1000.0 * 500);
    return r;
}

// Times of 10, 100 and 1000 us a search, on an axis from 1 to 10000, and v4's goal of 2x
// Boost's time: 500 us.
compare::ComparisonReport report() {
    compare::ComparisonReport r;
    r.rules.directionCount = 4;
    r.repeats = 3;
    r.problemCount = 500;
    r.reachableCount = 304;
    r.rows = {row("A* Heap, Integer, No closed (v4)", compare::SolverKind::Workbench, 2, 10.0),
              row("Dijkstra", compare::SolverKind::Workbench, 8, 100.0),
              row("Boost astar_search", compare::SolverKind::Peer, 0, 1000.0)};
    r.goals = {{2, "Boost astar_search", 2.0, 100.0}};
    return r;
}

bool near(QRgb pixel, std::uint32_t rgb, int tolerance) {
    return std::abs(qRed(pixel) - static_cast<int>(rgb >> 16)) <= tolerance &&
           std::abs(qGreen(pixel) - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(pixel) - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

struct Bar {
    int top = 0;
    int left = -1; // the first and last columns in the bar's colour
    int right = -1;
    std::uint32_t rgb = 0;
};

// The bars from top to bottom: runs of rows that hold the colour of either kind.
std::vector<Bar> barsOf(const QImage& image) {
    std::vector<Bar> bars;
    bool inBar = false;
    for (int y = 0; y < image.height(); ++y) {
        Bar found{y, -1, -1, 0};
        int coloured = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (const std::uint32_t rgb : {kWorkbenchBarRgb, kPeerBarRgb}) {
                if (image.pixel(x, y) == (0xFF000000u | rgb)) {
                    found.left = found.left < 0 ? x : found.left;
                    found.right = x;
                    found.rgb = rgb;
                    ++coloured;
                }
            }
        }
        // A legend marker is a small square; every bar here is longer.
        const bool isBar = coloured >= 20;
        if (isBar && !inBar) {
            bars.push_back(found);
        } else if (isBar) {
            bars.back().right = std::max(bars.back().right, found.right);
        }
        inBar = isBar;
    }
    return bars;
}

TEST(BenchPlot, BarsOnALogScaleAndTheGoalAtItsThreshold) {
    const OffscreenQt qt;
    const std::vector<std::uint8_t> png =
        plotComparison(report(), "labyrinth.tga", PlotFormat::Png);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    image = image.convertToFormat(QImage::Format_RGB32);

    const std::vector<Bar> bars = barsOf(image);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].rgb, kWorkbenchBarRgb); // the table's order, top down
    EXPECT_EQ(bars[1].rgb, kWorkbenchBarRgb);
    EXPECT_EQ(bars[2].rgb, kPeerBarRgb);
    // Each bar is ten times the one before: equal steps on a log scale, and the axis starts
    // a decade below the fastest.
    const int decade = bars[1].right - bars[0].right;
    ASSERT_GT(decade, 100);
    EXPECT_NEAR(bars[2].right - bars[1].right, decade, 3);
    EXPECT_NEAR(bars[0].right - bars[0].left, decade, 3);
    EXPECT_EQ(bars[1].left, bars[0].left);

    // The goal line at 500 us, log10(5) of a decade past the 100 us bar's end.
    const int expected = bars[1].right + static_cast<int>(std::lround(std::log10(5.0) * decade));
    const int row = bars[0].top + 2;
    int lineX = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (near(image.pixel(x, row), kFirstGoalRgb, 60)) {
            lineX = x;
            break;
        }
    }
    EXPECT_NEAR(lineX, expected, 3);

    // The SVG names the map, the setting, the machine, every solver and the goal.
    const std::vector<std::uint8_t> svg = plotComparison(report(), "a <map>", PlotFormat::Svg);
    const QByteArray bytes(reinterpret_cast<const char*>(svg.data()),
                           static_cast<qsizetype>(svg.size()));
    EXPECT_TRUE(QSvgRenderer(bytes).isValid());
    for (const char* text : {"Time per search on a &lt;map&gt;", "4 directions", "median of 3 runs",
                             "machine: ", "Dijkstra: 100 \xC2\xB5s", "Boost astar_search: 1000",
                             "2x faster than Boost astar_search (v4 100.00x: met)"}) {
        EXPECT_TRUE(bytes.contains(text)) << text;
    }
}

// Refused before any solver runs.
TEST(BenchPlot, NeedsAPngOrSvgName) {
    for (const char* name : {"plot.jpg", "plot", "png"}) {
        const CliResult result = runCli({"bench", "--plot", name});
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string("wayscout-cli: --plot needs a file name ending in .png "
                                          "or .svg, not '") +
                                  name + "'\n");
    }
}

} // namespace
} // namespace wayscout::cli
