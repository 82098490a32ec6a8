// wayscout_monkey: random input against the real workbench window on $DISPLAY.
//   --workbench PATH     the workbench program (required)
//   --events N           events to send (default 1000)
//   --seed S             the event sequence (default 1); the same seed sends the same events
//   --replay LOG         send the events of an event log instead
//   --log FILE           the event log to write (default monkey-events.log)
//   --workbench-log FILE the workbench's own output (default monkey-workbench.log)
//   --answers FILE       file names, one a line, typed into the file dialogs
//   --max-seconds S      end early after S seconds, with the events sent so far
//   --answer-seconds S   how long the window may take to answer one event (default 30)
//   --progress N         print a line every N events
// Exits 0 when the window answered every event and the workbench ended cleanly with no
// sanitizer report, 1 with the fault otherwise, 2 on bad arguments.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/monkey/monkey_run.h"

namespace {

bool parseNumber(const char* text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == std::string_view(text).size() && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

int usage(const std::string& message) {
    std::fprintf(stderr, "wayscout_monkey: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    wayscout::monkey::MonkeyOptions options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) {
            return usage(std::string(option) + " needs a value");
        }
        const char* value = argv[i + 1];
        double number = 0;
        const bool numeric = parseNumber(value, number);
        if (option == "--workbench") {
            options.workbench = value;
        } else if (option == "--replay") {
            options.replay = value;
        } else if (option == "--log") {
            options.eventLog = value;
        } else if (option == "--workbench-log") {
            options.workbenchLog = value;
        } else if (option == "--answers") {
            std::ifstream answers(value);
            if (!answers) {
                return usage(std::string("cannot read ") + value);
            }
            for (std::string line; std::getline(answers, line);) {
                if (!line.empty()) {
                    options.answerPaths.push_back(line);
                }
            }
        } else if (!numeric) {
            return usage(std::string(option) + " needs a number, not '" + value + "'");
        } else if (option == "--events") {
            options.events = static_cast<long long>(number);
        } else if (option == "--seed") {
            // Whole, and read exactly: a seed past 2^53 would not survive a double.
            std::uint64_t seed = 0;
            const std::string_view digits(value);
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), seed);
            if (error != std::errc() || end != digits.data() + digits.size()) {
                return usage("--seed needs a whole number, not '" + std::string(value) + "'");
            }
            options.seed = seed;
        } else if (option == "--max-seconds") {
            options.maxSeconds = number;
        } else if (option == "--answer-seconds" && number > 0) {
            options.answerSeconds = number;
        } else if (option == "--progress") {
            options.progressEvery = static_cast<long long>(number);
        } else {
            return usage("unknown option " + std::string(option));
        }
    }
    if (options.workbench.empty()) {
        return usage("--workbench is required");
    }
    wayscout::monkey::MonkeyRun run(options);
    const std::string failure = run.run();
    const wayscout::monkey::MonkeyCounts& c = run.counts();
    std::printf("monkey seed %llu: %lld events in %.0f s (%lld keys, %lld presses, %lld "
                "releases, %lld moves, %lld resizes, %lld waits, %lld focus changes, %lld dialog "
                "answers)\n",
                static_cast<unsigned long long>(options.seed), c.events, c.seconds, c.keys,
                c.presses, c.releases, c.moves, c.resizes, c.waits, c.focusChanges, c.dialogs);
    if (!failure.empty()) {
        std::printf("FAIL: %s\n", failure.c_str());
        return 1;
    }
    std::printf("ok: the window answered after every event; the workbench ended cleanly with no "
                "sanitizer report\n");
    return 0;
}
