// Every text the search views draw, measured in the font the canvas draws it in: each
// caption fits the box under its panel, and each statistics header stands whole to the right
// of the panels in a window at its restore size. The texts come from the views themselves,
// painted through a recording device context in several states of every search.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <functional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/workbench.h"
#include "gui/main_window.h"
#include "gui/paint/qt_device_context.h"
#include "host/search_host.h"
#include "platform/recording_device_context.h"
#include "tests/app/fake_shell_platform.h"
#include "tests/command_id_output.h"
#include "views/common/panel_painter.h"
#include "world/world.h"

namespace wayscout {
namespace {

// Right of the top-right panel, where nothing paints over the statistics.
constexpr int kPanelsRight = kTopRight.left + 256;

struct DrawnText {
    std::string state;
    AlgorithmId algorithm;
    RecordingDeviceContext::Entry entry;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

int advanceOf(const std::string& line) {
    return QFontMetrics(QtDeviceContext::textFont()).horizontalAdvance(QString::fromLatin1(line));
}

class CanvasTextFitTest : public ::testing::Test {
protected:
    FakeShellPlatform platform;
    Workbench bench{platform};

    // Every search's view right after its start and again once its search has ended, on the
    // map the settings command leaves, at the restore size's client width.
    void paintEverySearch(const std::string& state, std::vector<DrawnText>& texts) {
        SearchHost& host = bench.host();
        bench.world().iterationsPerStep = kCellCount;
        for (const AlgorithmRow& row : kAlgorithmCatalog) {
            host.selectAlgorithm(row.id);
            host.startSearch();
            paint(state + ", started", row.id, texts);
            for (int tick = 0; tick < 64 && !host.isFinished(); ++tick) {
                host.step();
            }
            paint(state + ", ended", row.id, texts);
        }
    }

    void paint(const std::string& state, AlgorithmId id, std::vector<DrawnText>& texts) {
        PixelFrame frame(MainWindow::kStartUpWidth, MainWindow::kStartUpHeight);
        RecordingDeviceContext dc(&frame);
        bench.composeFrame(frame, dc);
        for (const RecordingDeviceContext::Entry& entry : dc.texts()) {
            texts.push_back(DrawnText{state, id, entry});
        }
    }

    std::vector<DrawnText> everySearchInSeveralStates() {
        std::vector<DrawnText> texts;
        paintEverySearch("start-up map", texts);
        // Terrain costs, diagonal moves and a float heuristic give the widest figures.
        for (CommandId id :
             {CommandId::MapRandomTerrain, CommandId::CostByTerrain, CommandId::EightDirections,
              CommandId::DiagonalCostOnePointFour, CommandId::Pythagoras}) {
            bench.command(id);
        }
        paintEverySearch("random terrain, cost by terrain", texts);
        return texts;
    }
};

TEST_F(CanvasTextFitTest, EveryCaptionFitsTheBoxUnderItsPanel) {
    std::vector<int> captionsPerSearch(kAlgorithmCatalog.size(), 0);
    for (const DrawnText& text : everySearchInSeveralStates()) {
        const Rect& box = text.entry.rect;
        // Captions are centred in a box as wide as a panel; the client-wide texts are not.
        if (text.entry.align != TextAlign::Centre ||
            box.right - box.left >= MainWindow::kStartUpWidth) {
            continue;
        }
        ++captionsPerSearch[*catalogIndex(text.algorithm)];
        for (const std::string& line : linesOf(text.entry.text)) {
            EXPECT_LE(advanceOf(line), box.right - box.left)
                << "\"" << line << "\" of search " << algorithmNumber(text.algorithm) << ", "
                << text.state;
        }
    }
    for (std::size_t i = 0; i < kAlgorithmCatalog.size(); ++i) {
        EXPECT_GT(captionsPerSearch[i], 0) << "search " << i + 1 << " drew no caption";
    }
}

TEST_F(CanvasTextFitTest, EveryStatisticsHeaderStandsWholeBesideThePanelsAtTheRestoreSize) {
    std::vector<int> headersPerSearch(kAlgorithmCatalog.size(), 0);
    for (const DrawnText& text : everySearchInSeveralStates()) {
        if (text.entry.align != TextAlign::Right) {
            continue;
        }
        ++headersPerSearch[*catalogIndex(text.algorithm)];
        const std::string header = linesOf(text.entry.text).front();
        EXPECT_LE(advanceOf(header), text.entry.rect.right - kPanelsRight)
            << "\"" << header << "\", " << text.state;
    }
    for (std::size_t i = 0; i < kAlgorithmCatalog.size(); ++i) {
        EXPECT_GT(headersPerSearch[i], 0) << "search " << i + 1 << " drew no statistics";
    }
}

} // namespace
} // namespace wayscout
