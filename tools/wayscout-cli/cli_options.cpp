#include "cli_options.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "algorithm_names.h"
#include "option_reader.h"
#include "text_format.h"
#include "world/map_generators.h"

namespace wayscout::cli {
namespace {

constexpr std::array<std::string_view, 4> kDistanceNames{"manhattan", "diagonal", "pythagoras",
                                                         "simple"};
constexpr double kMaxCost = 16.0;

[[noreturn]] void fail(const std::string& message) {
    throw UsageError(message);
}

std::string quoted(std::string_view text) {
    std::string result(1, '\'');
    result += text;
    result += '\'';
    return result;
}

template <class Integer> std::optional<Integer> parseWhole(std::string_view text) {
    Integer number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

template <class Integer>
Integer wholeInRange(std::string_view option, std::string_view text, Integer low, Integer high) {
    const auto number = parseWhole<Integer>(text);
    if (!number || *number < low || *number > high) {
        fail(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + quoted(text));
    }
    return *number;
}

float costInRange(std::string_view option, std::string_view text) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(number) || number < 0.0 || number > kMaxCost) {
        fail(std::string(option) + " needs a number from 0 to 16, not " + quoted(text));
    }
    return static_cast<float>(number);
}

CellIndex cellOption(std::string_view option, std::string_view text) {
    const std::size_t comma = text.find(',');
    const auto x =
        comma == std::string_view::npos ? std::nullopt : parseWhole<int>(text.substr(0, comma));
    const auto y =
        comma == std::string_view::npos ? std::nullopt : parseWhole<int>(text.substr(comma + 1));
    if (!x || !y) {
        fail(std::string(option) + " needs a cell X,Y, not " + quoted(text));
    }
    if (*x < 0 || *x >= kGridSize || *y < 0 || *y >= kGridSize) {
        fail(std::string(option) + " cell " + quoted(text) + " lies outside the grid (0..255)");
    }
    return cellIndex(*x, *y);
}

} // namespace

std::string_view distanceMethodName(std::uint16_t method) {
    return method < kDistanceNames.size() ? kDistanceNames[method] : std::string_view("unknown");
}

SearchOptions parseSearchOptions(std::span<const std::string_view> args, OptionSet accepted) {
    SearchOptions options;
    bool uniformGiven = false;
    bool terrainGiven = false;
    bool mapGiven = false;
    OptionReader reader(args);
    while (reader.next()) {
        const std::string_view option = reader.name();
        if (option == "--help" || option == "-h") {
            reader.takesNoValue();
            options.help = true;
        } else if (option == "--json") {
            reader.takesNoValue();
            options.json = true;
        } else if (option == "--csv" && accepted.csv) {
            reader.takesNoValue();
            options.csv = true;
        } else if (option == "--scen" && accepted.scenario) {
            options.scenarioFile = std::string(reader.value());
            if (options.scenarioFile.empty()) {
                fail("--scen needs a file name");
            }
        } else if (option == "--map") {
            if (mapGiven) {
                fail("give one of --map and --generate");
            }
            mapGiven = true;
            options.mapFile = std::string(reader.value());
            if (options.mapFile.empty()) {
                fail("--map needs a file name");
            }
        } else if (option == "--generate") {
            if (mapGiven) {
                fail("give one of --map and --generate");
            }
            mapGiven = true;
            const std::string_view name = reader.value();
            const TechnicalMap* map = findTechnicalMap(name);
            if (map == nullptr) {
                fail("unknown map generator " + quoted(name) + " (see --help)");
            }
            options.generator = map->menuText;
        } else if (option == "--algorithm") {
            const std::string_view text = reader.value();
            if (accepted.allAlgorithms && text == "all") {
                options.allAlgorithms = true;
            } else if (const auto id = findAlgorithm(text)) {
                options.algorithm = *id;
                options.allAlgorithms = false;
            } else {
                fail("unknown algorithm " + quoted(text) + " (an id 1..11 or a name, see --help)");
            }
        } else if (option == "--start" && !accepted.scenario) {
            options.start = cellOption(option, reader.value());
        } else if (option == "--goal" && !accepted.scenario) {
            options.goal = cellOption(option, reader.value());
        } else if (option == "--directions") {
            const std::string_view text = reader.value();
            if (text != "4" && text != "8") {
                fail("--directions needs 4 or 8, not " + quoted(text));
            }
            options.directionCount = text == "4" ? 4 : 8;
        } else if (option == "--distance") {
            const std::string_view text = reader.value();
            std::size_t method = 0;
            while (method < kDistanceNames.size() && kDistanceNames[method] != text) {
                ++method;
            }
            if (method == kDistanceNames.size()) {
                fail("--distance needs manhattan, diagonal, pythagoras or simple, not " +
                     quoted(text));
            }
            options.distanceMethod = static_cast<std::uint16_t>(method);
        } else if (option == "--uniform-cost") {
            uniformGiven = true;
            options.costByTerrain = false;
            options.uniformCost = costInRange(option, reader.value());
        } else if (option == "--terrain-cost") {
            terrainGiven = true;
            options.costByTerrain = true;
            const std::string_view text = reader.value();
            options.terrainCostAuto = text == "auto";
            if (!options.terrainCostAuto) {
                options.terrainCost = costInRange(option, text);
            }
        } else if (option == "--diagonal-cost") {
            const std::string_view text = reader.value();
            if (text == "1" || text == "1.0") {
                options.diagonalCost = 1.0f;
            } else if (text == "1.4") {
                options.diagonalCost = kDiagonalCost14;
            } else {
                fail("--diagonal-cost needs 1.0 or 1.4, not " + quoted(text));
            }
        } else if (option == "--presearch") {
            const std::string_view text = reader.value();
            if (text != "on" && text != "off") {
                fail("--presearch needs on or off, not " + quoted(text));
            }
            options.presearch = text == "on";
        } else if (option == "--budget") {
            options.iterationsPerStep =
                wholeInRange<std::int32_t>(option, reader.value(), 1, INT32_MAX);
        } else if (option == "--steps" && accepted.steps) {
            options.steps = wholeInRange<std::int64_t>(option, reader.value(), 1, INT64_MAX);
        } else {
            fail("unknown option " + quoted(reader.argument()));
        }
    }
    if (uniformGiven && terrainGiven) {
        fail("give one of --uniform-cost and --terrain-cost");
    }
    if (options.json && options.csv) {
        fail("give one of --json and --csv");
    }
    if (accepted.scenario && options.scenarioFile.empty() && !options.help) {
        fail("--scen FILE is needed: the problems to run");
    }
    return options;
}

std::string sharedOptionsHelp(OptionSet accepted) {
    std::string text =
        "Map (one of):\n"
        "  --map FILE           a map file, TGA or the benchmarks' .map text format (told by\n"
        "                       the content); built-in names such as labyrinth.tga are also\n"
        "                       found in the program's maps folder (default labyrinth.tga). A\n"
        "                       .map of up to 254 x 254 cells is placed at 1,1 inside the\n"
        "                       border walls, a larger one at 0,0\n"
        "  --generate NAME      a generated map, one of:\n";
    for (const TechnicalMap& map : technicalMaps()) {
        text += "                         \"" + std::string(map.menuText) + "\"\n";
    }
    text += accepted.allAlgorithms
                ? "Search:\n"
                  "  --algorithm ID|NAME|all\n"
                  "                       the algorithm, or every one in turn (default 2):\n"
                : "Search:\n"
                  "  --algorithm ID|NAME  the algorithm (default 2):\n";
    for (const AlgorithmName& entry : algorithmNames()) {
        text += formatted("                         %2d  %-11.*s %.*s\n", entry.id,
                          static_cast<int>(entry.key.size()), entry.key.data(),
                          static_cast<int>(entry.name.size()), entry.name.data());
    }
    if (!accepted.scenario) {
        text += "  --start X,Y          start cell, 0..255 each (default 128,252)\n"
                "  --goal X,Y           goal cell (default 128,138)\n";
    }
    text += "  --directions 4|8     search directions (default 8)\n"
            "  --distance METHOD    manhattan, diagonal, pythagoras or simple (default manhattan)\n"
            "  --uniform-cost U     every move costs U, 0..16 (default 1.0)\n"
            "  --terrain-cost M|auto\n"
            "                       moves cost the entered cell's terrain times M, 0..16; auto\n"
            "                       takes the map's mean terrain value\n"
            "  --diagonal-cost 1.0|1.4\n"
            "                       diagonal moves cost this times a straight one (default 1.0)\n"
            "  --presearch on|off   reject unreachable goals at once (default on)\n"
            "  --budget N           iterations per step, 1 or more (default 65536)\n";
    if (accepted.steps) {
        text += "  --steps N            stop after N steps, finished or not\n";
    }
    text += "Output:\n"
            "  --json               print one JSON object instead of the summary\n";
    if (accepted.csv) {
        text +=
            accepted.scenario
                ? "  --csv                print CSV, a line per problem and algorithm\n"
                : "  --csv                print CSV instead: a header row, then the rows above\n";
    }
    text += "  --help               this text\n";
    return text;
}

} // namespace wayscout::cli
