// Every search on three maps, in both direction counts, with uniform and terrain cost, reduced
// to a fingerprint (its state, iterations, route length and hashes of the route, the report and
// the panel pixels) and checked against the committed table, so that any change in what a
// search finds or shows fails here with the rows it touched. WAYSCOUT_UPDATE_GOLDEN=1 rewrites
// the table instead: an intended change is then a diff of that one file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_up.h"
#include "host/search_host.h"
#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "views/search_view.h"
#include "world/map_file_loader.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {
namespace {

constexpr const char* kTablePath = WAYSCOUT_GOLDEN_TABLE;
constexpr const char* kTableHeader = "map,directions,cost,algorithm,state,iterations,"
                                     "route_length,route_hash,report_hash,pixels_hash";
// The client size the panels are painted at: the workbench's usual window.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 600;

// 64-bit FNV-1a: small, stable across platforms, and enough to tell two outputs apart.
class Fnv1a {
public:
    void add(std::string_view bytes) {
        for (const char c : bytes) {
            addByte(static_cast<unsigned char>(c));
        }
    }
    // Little-endian byte by byte, so that the table does not depend on the host's byte order.
    void add(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            addByte(static_cast<unsigned char>(word >> shift));
        }
    }
    void add(int value) { add(static_cast<std::uint32_t>(value)); }

    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    void addByte(unsigned char byte) {
        value_ ^= byte;
        value_ *= 0x100000001b3ull;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

struct GoldenMap {
    const char* name;
    // A built-in map file, or a Technical Maps item generated after the host drew its agents.
    const char* file;
    const char* generator;
    CellIndex start;
    CellIndex goal;
};

const GoldenMap kMaps[] = {
    {.name = "labyrinth",
     .file = "labyrinth.tga",
     .generator = nullptr,
     .start = kStartUpStart,
     .goal = kStartUpGoal},
    {.name = "random boxes",
     .file = nullptr,
     .generator = "Random Boxes",
     .start = cellIndex(4, 4),
     .goal = cellIndex(251, 251)},
    {.name = "cavern maze",
     .file = "cavern_maze.tga",
     .generator = nullptr,
     .start = cellIndex(11, 8),
     .goal = cellIndex(242, 247)},
};

struct CostSetting {
    const char* name;
    bool byTerrain;
};

// Uniform cost 1, or terrain cost at the map's mean terrain value (the runner's "auto").
const CostSetting kCosts[] = {{.name = "uniform", .byTerrain = false},
                              {.name = "terrain", .byTerrain = true}};

struct Session {
    World world;
    RandomSequence random;
    std::unique_ptr<SearchHost> host;
};

std::unique_ptr<Session> openSession(const GoldenMap& map) {
    auto session = std::make_unique<Session>();
    StartUpPlan plan{.start = map.start, .goal = map.goal, .loadMap = {}};
    if (map.file != nullptr) {
        plan.loadMap = [&map](World& world) {
            const MapFileLoad load =
                loadMapFile(world, std::string(WAYSCOUT_MAPS_BUILD_DIR) + "/" + map.file);
            ASSERT_TRUE(load.accepted) << map.file << ": " << load.refusal.text();
        };
    }
    session->host = startUp(session->world, session->random, plan);
    if (map.generator != nullptr) {
        findTechnicalMap(map.generator)->generate(session->world, session->random);
    }
    return session;
}

void searchToEnd(Session& session, int directions, const CostSetting& cost, AlgorithmId id) {
    World& world = session.world;
    world.directionCount = static_cast<std::uint8_t>(directions);
    world.costByTerrain = cost.byTerrain;
    world.medianTerrainCost = cost.byTerrain ? world.meanTerrainCost : 1.0f;
    world.iterationsPerStep = kEntireMapBudget;
    SearchHost& host = *session.host;
    host.resetAgentIndex();
    host.selectAlgorithm(id);
    host.startSearch();
    // A search that never ends is recorded as still running rather than hanging the test.
    for (int steps = 0; steps < 64 && !host.isFinished(); ++steps) {
        host.step();
    }
}

// The selected search's own view, as the window shows it.
void paintSelectedSearch(SearchHost& host, PixelFrame& frame, DeviceContext& dc) {
    paintSearchView(host, &frame, dc);
}

std::string routeHash(const AiAgent& record) {
    Fnv1a hash;
    for (int i = 0; i < record.routeLength; ++i) {
        hash.add(record.routeSteps[static_cast<std::size_t>(record.routeStart + i)]);
    }
    return hash.hex();
}

// Every recorded call in order: the texts with their rectangles and alignment, and the colours.
std::string reportHash(const RecordingDeviceContext& dc) {
    Fnv1a hash;
    for (const RecordingDeviceContext::Entry& entry : dc.entries()) {
        hash.add(static_cast<int>(entry.call));
        hash.add(entry.rect.left);
        hash.add(entry.rect.top);
        hash.add(entry.rect.right);
        hash.add(entry.rect.bottom);
        hash.add(entry.colour);
        hash.add(static_cast<int>(entry.align));
        hash.add(entry.text);
        hash.add(static_cast<int>(entry.text.size()));
    }
    return hash.hex();
}

std::string pixelsHash(const PixelFrame& frame) {
    Fnv1a hash;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            hash.add(frame.pixel(x, y));
        }
    }
    return hash.hex();
}

const char* stateOf(const SearchHost& host) {
    return host.isFound() ? "found" : host.isNoPath() ? "no path" : "running";
}

// The row's key (map, directions, cost, algorithm) and then its fingerprint.
struct Row {
    std::string key;
    std::string fingerprint;
};

Row fingerprint(const GoldenMap& map, int directions, const CostSetting& cost, AlgorithmId id) {
    const std::unique_ptr<Session> session = openSession(map);
    searchToEnd(*session, directions, cost, id);
    SearchHost& host = *session->host;
    std::int32_t iterations = 0;
    host.inspect(id, [&iterations](const auto& search) { iterations = search.iterationsDone(); });
    PixelFrame frame(kClientWidth, kClientHeight);
    RecordingDeviceContext dc(&frame);
    paintSelectedSearch(host, frame, dc);
    const AiAgent& record = host.agents()[0];

    std::ostringstream key;
    key << map.name << ',' << directions << ',' << cost.name << ',' << algorithmNumber(id);
    std::ostringstream values;
    values << stateOf(host) << ',' << iterations << ',' << record.routeLength << ','
           << routeHash(record) << ',' << reportHash(dc) << ',' << pixelsHash(frame);
    return {key.str(), values.str()};
}

std::vector<Row> everyFingerprint() {
    std::vector<Row> rows;
    for (const GoldenMap& map : kMaps) {
        for (const int directions : {4, 8}) {
            for (const CostSetting& cost : kCosts) {
                for (const AlgorithmRow& row : kAlgorithmCatalog) {
                    rows.push_back(fingerprint(map, directions, cost, row.id));
                }
            }
        }
    }
    return rows;
}

std::string lineOf(const Row& row) {
    return row.key + ',' + row.fingerprint;
}

void writeTable(const std::vector<Row>& rows) {
    std::ofstream file(kTablePath);
    file << kTableHeader << '\n';
    for (const Row& row : rows) {
        file << lineOf(row) << '\n';
    }
    ASSERT_TRUE(file.good()) << "cannot write " << kTablePath;
}

// The committed rows by key; the key is the first four fields.
std::map<std::string, std::string> readTable() {
    std::map<std::string, std::string> rows;
    std::ifstream file(kTablePath);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, kTableHeader) << kTablePath;
    while (std::getline(file, line)) {
        std::size_t keyEnd = 0;
        for (int field = 0; field < 4 && keyEnd != std::string::npos; ++field) {
            keyEnd = line.find(',', keyEnd + (field == 0 ? 0 : 1));
        }
        if (keyEnd == std::string::npos) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        rows[line.substr(0, keyEnd)] = line.substr(keyEnd + 1);
    }
    return rows;
}

TEST(GoldenFingerprints, EverySearchMatchesTheCommittedTable) {
    const std::vector<Row> rows = everyFingerprint();
    if (const char* update = std::getenv("WAYSCOUT_UPDATE_GOLDEN");
        update != nullptr && std::string_view(update) == "1") {
        writeTable(rows);
        std::printf("rewrote %s (%zu rows)\n", kTablePath, rows.size());
        return;
    }
    std::map<std::string, std::string> committed = readTable();
    for (const Row& row : rows) {
        const auto found = committed.find(row.key);
        if (found == committed.end()) {
            ADD_FAILURE() << "not in the table: " << lineOf(row);
            continue;
        }
        EXPECT_EQ(found->second, row.fingerprint)
            << "  table: " << row.key << ',' << found->second << "\n    now: " << lineOf(row);
        committed.erase(found);
    }
    for (const auto& [key, values] : committed) {
        ADD_FAILURE() << "no such case any more: " << key << ',' << values;
    }
}

} // namespace
} // namespace wayscout
