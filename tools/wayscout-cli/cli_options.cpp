#include "cli_options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "algorithm_names.h"
#include "option_table.h"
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

constexpr std::array<const char*, kSearchOptionCount> kNames{
    "--map",        "--generate", "--algorithm",    "--start",        "--goal",
    "--directions", "--distance", "--uniform-cost", "--terrain-cost", "--diagonal-cost",
    "--presearch",  "--budget",   "--steps",        "--scen"};

std::string generatorList() {
    std::string text;
    for (const TechnicalMap& map : technicalMaps()) {
        text += "                         \"" + std::string(map.menuText) + "\"\n";
    }
    return text;
}

std::string algorithmList() {
    std::string text;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        text += formatted("                         %2d  %-11.*s %.*s\n", algorithmNumber(row.id),
                          static_cast<int>(row.shortName.size()), row.shortName.data(),
                          static_cast<int>(row.displayName.size()), row.displayName.data());
    }
    return text;
}

// The help lines of each shared option as run, game and render show them.
std::string sharedHelp(SearchOption option, OptionSet accepted) {
    switch (option) {
    case SearchOption::Map:
        return "  --map FILE           a map file, TGA or the benchmarks' .map text format (told "
               "by\n"
               "                       the content); built-in names such as labyrinth.tga are "
               "also\n"
               "                       found in the program's maps folder (default "
               "labyrinth.tga). A\n"
               "                       .map of up to 254 x 254 cells is placed at 1,1 inside "
               "the\n"
               "                       border walls, a larger one at 0,0\n";
    case SearchOption::Generate:
        return "  --generate NAME      a generated map, one of:\n" + generatorList();
    case SearchOption::Algorithm:
        return (accepted.allAlgorithms
                    ? std::string("  --algorithm ID|NAME|all\n"
                                  "                       the algorithm, or every one in turn "
                                  "(default 2):\n")
                    : std::string("  --algorithm ID|NAME  the algorithm (default 2):\n")) +
               algorithmList();
    case SearchOption::Start:
        return "  --start X,Y          start cell, 0..255 each (default 128,252)\n";
    case SearchOption::Goal:
        return "  --goal X,Y           goal cell (default 128,138)\n";
    case SearchOption::Directions:
        return "  --directions 4|8     search directions (default 8)\n";
    case SearchOption::Distance:
        return "  --distance METHOD    manhattan, diagonal, pythagoras or simple (default "
               "manhattan)\n";
    case SearchOption::UniformCost:
        return "  --uniform-cost U     every move costs U, 0..16 (default 1.0)\n";
    case SearchOption::TerrainCost:
        return "  --terrain-cost M|auto\n"
               "                       moves cost the entered cell's terrain times M, 0..16; "
               "auto\n"
               "                       takes the map's mean terrain value\n";
    case SearchOption::DiagonalCost:
        return "  --diagonal-cost 1.0|1.4\n"
               "                       diagonal moves cost this times a straight one (default "
               "1.0)\n";
    case SearchOption::Presearch:
        return "  --presearch on|off   reject unreachable goals at once (default on)\n";
    case SearchOption::Budget:
        return "  --budget N           iterations per step, 1 or more (default 65536)\n";
    case SearchOption::Steps:
        return "  --steps N            stop after N steps, finished or not\n";
    case SearchOption::Scenario:
        break; // worded by each subcommand that takes it
    }
    return {};
}

} // namespace

std::int64_t wholeNumberInRange(std::string_view option, std::string_view text, std::int64_t low,
                                std::int64_t high) {
    const auto number = parseWhole<std::int64_t>(text);
    if (!number || *number < low || *number > high) {
        fail(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not " + quoted(text));
    }
    return *number;
}

std::string_view distanceMethodName(std::uint16_t method) {
    return method < kDistanceNames.size() ? kDistanceNames[method] : std::string_view("unknown");
}

void SharedOptions::declareAll(OptionTable& table,
                               const std::function<void(OptionTable&)>& moreOutput) {
    table.text("Map (one of):\n");
    for (const SearchOption option : {SearchOption::Map, SearchOption::Generate}) {
        declare(table, option, sharedHelp(option, accepted_));
    }
    table.text("Search:\n");
    for (const SearchOption option :
         {SearchOption::Algorithm, SearchOption::Start, SearchOption::Goal,
          SearchOption::Directions, SearchOption::Distance, SearchOption::UniformCost,
          SearchOption::TerrainCost, SearchOption::DiagonalCost, SearchOption::Presearch,
          SearchOption::Budget}) {
        // A scenario's problems bring their own cells.
        const bool cell = option == SearchOption::Start || option == SearchOption::Goal;
        if (!(cell && accepted_.scenario)) {
            declare(table, option, sharedHelp(option, accepted_));
        }
    }
    if (accepted_.steps) {
        declare(table, SearchOption::Steps, sharedHelp(SearchOption::Steps, accepted_));
    }
    table.text("Output:\n");
    table.flag("--json", "  --json               print one JSON object instead of the summary\n",
               [this] { options.json = true; });
    if (accepted_.csv) {
        table.flag("--csv",
                   accepted_.scenario
                       ? "  --csv                print CSV, a line per problem and algorithm\n"
                       : "  --csv                print CSV instead: a header row, then the rows "
                         "above\n",
                   [this] { options.csv = true; });
    }
    if (moreOutput) {
        moreOutput(table);
    }
    table.flag("--help,-h", "  --help               this text\n", [this] { options.help = true; });
}

void SharedOptions::declare(OptionTable& table, SearchOption option, std::string help) {
    table.value(kNames[static_cast<std::size_t>(option)], std::move(help),
                [this, option](const std::string& text) { read(option, text); });
}

void SharedOptions::read(SearchOption option, const std::string& text) {
    const char* name = kNames[static_cast<std::size_t>(option)];
    const bool mapOption = option == SearchOption::Map || option == SearchOption::Generate;
    if (mapOption && (given(SearchOption::Map) || given(SearchOption::Generate))) {
        fail("give one of --map and --generate");
    }
    given_[static_cast<std::size_t>(option)] = true;
    switch (option) {
    case SearchOption::Map:
        options.mapFile = text;
        if (options.mapFile.empty()) {
            fail("--map needs a file name");
        }
        break;
    case SearchOption::Generate: {
        const TechnicalMap* map = findTechnicalMap(text);
        if (map == nullptr) {
            fail("unknown map generator " + quoted(text) + " (see --help)");
        }
        options.generator = map->menuText;
        break;
    }
    case SearchOption::Algorithm:
        if (accepted_.allAlgorithms && text == "all") {
            options.allAlgorithms = true;
        } else if (const auto id = findAlgorithm(text)) {
            options.algorithm = *id;
            options.allAlgorithms = false;
        } else {
            fail("unknown algorithm " + quoted(text) + " (an id " + algorithmIdRange() +
                 " or a name, see --help)");
        }
        break;
    case SearchOption::Start:
        options.start = cellOption(name, text);
        break;
    case SearchOption::Goal:
        options.goal = cellOption(name, text);
        break;
    case SearchOption::Directions:
        if (text != "4" && text != "8") {
            fail("--directions needs 4 or 8, not " + quoted(text));
        }
        options.directionCount = text == "4" ? 4 : 8;
        break;
    case SearchOption::Distance: {
        std::size_t method = 0;
        while (method < kDistanceNames.size() && kDistanceNames[method] != text) {
            ++method;
        }
        if (method == kDistanceNames.size()) {
            fail("--distance needs manhattan, diagonal, pythagoras or simple, not " + quoted(text));
        }
        options.distanceMethod = static_cast<std::uint16_t>(method);
        break;
    }
    case SearchOption::UniformCost:
        options.costByTerrain = false;
        options.uniformCost = costInRange(name, text);
        break;
    case SearchOption::TerrainCost:
        options.costByTerrain = true;
        options.terrainCostAuto = text == "auto";
        if (!options.terrainCostAuto) {
            options.terrainCost = costInRange(name, text);
        }
        break;
    case SearchOption::DiagonalCost:
        if (text == "1" || text == "1.0") {
            options.diagonalCost = 1.0f;
        } else if (text == "1.4") {
            options.diagonalCost = kDiagonalCost14;
        } else {
            fail("--diagonal-cost needs 1.0 or 1.4, not " + quoted(text));
        }
        break;
    case SearchOption::Presearch:
        if (text != "on" && text != "off") {
            fail("--presearch needs on or off, not " + quoted(text));
        }
        options.presearch = text == "on";
        break;
    case SearchOption::Budget:
        options.iterationsPerStep =
            static_cast<std::int32_t>(wholeNumberInRange(name, text, 1, INT32_MAX));
        break;
    case SearchOption::Steps:
        options.steps = wholeNumberInRange(name, text, 1, INT64_MAX);
        break;
    case SearchOption::Scenario:
        if (text.empty()) {
            fail("--scen needs a file name");
        }
        options.scenarioFile = text;
        break;
    }
}

void parseWithSharedOptions(OptionTable& table, SharedOptions& shared,
                            std::span<const std::string_view> args,
                            const std::function<void(OptionTable&)>& moreOutput) {
    shared.declareAll(table, moreOutput);
    table.parse(args);
    shared.finish();
}

void SharedOptions::finish() const {
    if (given(SearchOption::UniformCost) && given(SearchOption::TerrainCost)) {
        fail("give one of --uniform-cost and --terrain-cost");
    }
    if (options.json && options.csv) {
        fail("give one of --json and --csv");
    }
    if (accepted_.scenario && options.scenarioFile.empty() && !options.help) {
        fail("--scen FILE is needed: the problems to run");
    }
}

} // namespace wayscout::cli
