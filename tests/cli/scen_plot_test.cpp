// The scenario plot: where the rings of a small report land, read back from the pixels, and
// `scen --plot` end to end.
#include "tools/wayscout-cli/pictures/scen_plot.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <QSvgRenderer>
#include <filesystem>

#include "cli_process.h"
#include "tools/wayscout-cli/pictures/offscreen_qt.h"

namespace wayscout::cli {
namespace {

struct Centre {
    double x = 0.0;
    double y = 0.0;
    int pixels = 0;
};

// The centre of the pixels near the colour, left of the legend's column.
Centre centreOf(const QImage& image, std::uint32_t rgb) {
    Centre centre;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() * 2 / 3; ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - static_cast<int>(rgb >> 16)) <= 40 &&
                std::abs(qGreen(p) - static_cast<int>((rgb >> 8) & 0xFF)) <= 40 &&
                std::abs(qBlue(p) - static_cast<int>(rgb & 0xFF)) <= 40) {
                centre.x += x;
                centre.y += y;
                ++centre.pixels;
            }
        }
    }
    if (centre.pixels > 0) {
        centre.x /= centre.pixels;
        centre.y /= centre.pixels;
    }
    return centre;
}

// One path each: optimal lengths 10, 20 and 30, ratios 1, 1.5 and 1.25.
RatioPlot threePaths() {
    RatioPlot plot{"a.map.scen", "a.map", "8 directions", 3, {}};
    plot.series = {{"first", {{10.0, 1.0}}, 3, 1},
                   {"second", {{20.0, 1.5}}, 3, 1},
                   {"third", {{30.0, 1.25}}, 3, 1}};
    return plot;
}

TEST(ScenPlot, RingsStandAtTheirLengthAndRatio) {
    const OffscreenQt qt;
    const std::vector<std::uint8_t> png = plotRatios(threePaths(), PlotFormat::Png);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    Centre rings[3];
    for (std::size_t k = 0; k < 3; ++k) {
        rings[k] = centreOf(image, kRatioColours[k]);
        ASSERT_GT(rings[k].pixels, 10) << k;
    }
    // Lengths 10 apart stand equally far apart, left to right.
    EXPECT_LT(rings[0].x, rings[1].x);
    EXPECT_NEAR(rings[2].x - rings[1].x, rings[1].x - rings[0].x, 3.0);
    // Ratio 1.25 halfway between 1 (lowest) and 1.5 (highest).
    EXPECT_LT(rings[1].y, rings[2].y);
    EXPECT_LT(rings[2].y, rings[0].y);
    EXPECT_NEAR(rings[0].y - rings[2].y, rings[2].y - rings[1].y, 3.0);

    const std::vector<std::uint8_t> svg = plotRatios(threePaths(), PlotFormat::Svg);
    const QByteArray bytes(reinterpret_cast<const char*>(svg.data()),
                           static_cast<qsizetype>(svg.size()));
    EXPECT_TRUE(QSvgRenderer(bytes).isValid());
    for (const char* text : {"Ratio to the optimum: a.map.scen on a.map", "8 directions",
                             "machine: ", "second: 1 of 3 valid"}) {
        EXPECT_TRUE(bytes.contains(text)) << text;
    }
}

TEST(ScenPlot, ScenWritesThePlotBesideItsReport) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("wayscout_scen_plot_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::string data = WAYSCOUT_BENCHMARK_DATA_DIR;
    const std::string file = (directory / "arena.png").string();
    const CliResult result =
        runCli({"scen", "--map", data + "/arena.map", "--scen", data + "/arena.map.scen",
                "--algorithm", "dfs", "--plot", file, "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("line,start_x")) << result.out.substr(0, 80);
    const QImage image(QString::fromStdString(file));
    EXPECT_EQ(image.width(), 1600);
    EXPECT_EQ(image.height(), 860);
    EXPECT_GT(centreOf(image, kRatioColours[0]).pixels, 10);

    const CliResult refused = runCli({"scen", "--scen", "x.scen", "--plot", "plot.jpg"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "wayscout-cli: --plot needs a file name ending in .png or .svg, not 'plot.jpg'\n");
    std::filesystem::remove_all(directory);
}

// A plot whose name leads to standard output has it alone; the results go to the error stream.
TEST(ScenPlot, APlotOnStandardOutputSendsTheResultsToTheErrorStream) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                            ("wayscout_scen_plot_out_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path link = directory / "out.svg";
    std::filesystem::create_symlink("/dev/stdout", link);
    const std::string data = WAYSCOUT_BENCHMARK_DATA_DIR;
    const CliResult result =
        runCli({"scen", "--map", data + "/arena.map", "--scen", data + "/arena.map.scen",
                "--algorithm", "dfs", "--plot", link.string(), "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("<?xml")) << result.out.substr(0, 80);
    EXPECT_EQ(result.out.find("line,start_x"), std::string::npos);
    EXPECT_TRUE(result.err.starts_with("line,start_x")) << result.err.substr(0, 80);
    std::filesystem::remove_all(directory);
}

} // namespace
} // namespace wayscout::cli
