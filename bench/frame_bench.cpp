// How long one paint of the largest algorithm view takes at a full-HD client size: the
// frame allocated, the six panels of A* Heap after a finished search, its statistics block
// and captions drawn with Qt, exactly as the window paints each frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "display/frame_composer.h"
#include "gui/paint/qt_device_context.h"
#include "host/search_host.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace {

using namespace wayscout;

struct FinishedSearch {
    World world;
    RandomSequence random;
    std::unique_ptr<SearchHost> host;

    FinishedSearch() {
        world.setStart(cellIndex(2, 2));
        world.setGoal(cellIndex(253, 253));
        makeRandomTerrain(world, random);
        world.iterationsPerStep = 65536;
        host = std::make_unique<SearchHost>(world, random);
        host->selectAlgorithm(AlgorithmId::AStarHeap);
        while (!host->isFinished()) {
            host->step();
        }
    }
};

void BM_AlgorithmViewFrame(benchmark::State& state) {
    static FinishedSearch search;
    if (!search.host->isFound()) {
        state.SkipWithError("the search found no route: its view would be a small one");
        return;
    }
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        PixelFrame frame(width, height);
        {
            QtDeviceContext dc(frame);
            composeFrame(frame, dc, search.world, *search.host, DisplayFlags{}, DrawModeBrush{});
        }
        benchmark::DoNotOptimize(frame.pixels());
    }
}

BENCHMARK(BM_AlgorithmViewFrame)
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
