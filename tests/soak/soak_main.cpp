// wayscout_soak: runs the workbench soak and prints what it did. Options:
//   --events N     events to run (default 20000; the test runs 6000)
//   --seed S       the event sequence (default 1); the same seed repeats the same run
//   --watchdog S   seconds one event may take before the run is ended (default 120)
//   --progress N   print a line every N events
// Exits 0 when every check held, 1 with the broken one, 2 on bad arguments, 124 when an
// event did not return.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "tests/soak/workbench_soak.h"

namespace {

bool parseWhole(std::string_view text, long long low, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(std::string(text), &used);
        return used == text.size() && value >= low;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    wayscout::SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        long long value = 0;
        if (i + 1 >= argc || !parseWhole(argv[i + 1], 0, value)) {
            std::fprintf(stderr, "wayscout_soak: %s needs a whole number\n", argv[i]);
            return 2;
        }
        ++i;
        if (option == "--events") {
            options.events = value;
        } else if (option == "--seed") {
            options.seed = static_cast<std::uint64_t>(value);
        } else if (option == "--watchdog" && value > 0) {
            options.watchdogSeconds = static_cast<unsigned>(value);
        } else if (option == "--progress") {
            options.progressEvery = value;
        } else {
            std::fprintf(stderr, "wayscout_soak: unknown option %s\n", argv[i - 1]);
            return 2;
        }
    }
    wayscout::WorkbenchSoak soak(options);
    const std::string fault = soak.run();
    const wayscout::SoakSummary& s = soak.summary();
    const auto n = [](std::int64_t value) { return static_cast<long long>(value); };
    std::printf("soak seed %llu: %lld events (%lld ticks, %lld paints, %lld commands, %lld keys, "
                "%lld mouse events of which %lld painting moves); %lld routes reached their "
                "goal, %lld wrapped, %lld on edited terrain unchecked; %lld maps checked, %lld "
                "saves reloaded; slowest event %.1f ms: %s\n",
                static_cast<unsigned long long>(options.seed), n(s.events), n(s.ticks), n(s.paints),
                n(s.commands), n(s.keys), n(s.mouseEvents), n(s.strokes), n(s.routesToTheGoal),
                n(s.wrappedRoutes), n(s.routesOnEditedTerrain), n(s.mapsChecked),
                n(s.savesReloaded), s.slowestEventMs, s.slowestEvent.c_str());
    if (!fault.empty()) {
        std::fprintf(stderr, "soak: %s\n", fault.c_str());
        return 1;
    }
    return 0;
}
