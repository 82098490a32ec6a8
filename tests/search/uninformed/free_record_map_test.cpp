// The free-record map hands out the record a downward scan from below the head would find:
// checked against that scan on chosen edges and on many random pools.
#include "search/uninformed/free_record_map.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace wayscout {
namespace {

// The scan the map replaces: from - 1 down to 1, then 65535 down to from + 1.
std::uint16_t scanBelow(const std::vector<bool>& free, std::uint16_t from) {
    std::uint16_t candidate = from;
    for (int tried = 1; tried < 65536; ++tried) {
        candidate = static_cast<std::uint16_t>(candidate - 1);
        if (candidate != 0 && free[candidate]) {
            return candidate;
        }
    }
    return 0;
}

FreeRecordMap mapOf(const std::vector<bool>& free) {
    FreeRecordMap map;
    map.freeAll();
    for (int record = 1; record < 65536; ++record) {
        if (!free[static_cast<std::size_t>(record)]) {
            map.take(static_cast<std::uint16_t>(record));
        }
    }
    return map;
}

TEST(FreeRecordMap, FindsWhatTheDownwardScanFinds) {
    struct Case {
        std::vector<std::uint16_t> free;
        std::uint16_t from;
        std::uint16_t found;
    };
    const Case cases[] = {
        {.free = {}, .from = 1, .found = 0},          // nothing free
        {.free = {5}, .from = 5, .found = 0},         // the head itself is never handed out
        {.free = {4, 3}, .from = 5, .found = 4},      // the nearest below
        {.free = {65535}, .from = 1, .found = 65535}, // past 1 on to the top
        {.free = {6, 100}, .from = 5, .found = 100},  // wrapping round, from the top down
        {.free = {63, 64}, .from = 65, .found = 64},  // across a word boundary
        {.free = {64}, .from = 128, .found = 64},     // a whole empty word between
        {.free = {65534, 65535}, .from = 65535, .found = 65534},
        {.free = {1}, .from = 0, .found = 1}, // from 0 the scan starts at the top
    };
    for (const Case& c : cases) {
        std::vector<bool> free(65536, false);
        for (const std::uint16_t record : c.free) {
            free[record] = true;
        }
        EXPECT_EQ(scanBelow(free, c.from), c.found) << c.from; // the table itself is right
        EXPECT_EQ(mapOf(free).firstFreeBelow(c.from), c.found) << c.from;
    }
}

TEST(FreeRecordMap, AgreesWithTheScanOnRandomPools) {
    std::mt19937 random(11);
    for (const double share : {0.0001, 0.01, 0.5, 0.99}) {
        std::vector<bool> free(65536, false);
        std::bernoulli_distribution isFree(share);
        for (int record = 1; record < 65536; ++record) {
            free[static_cast<std::size_t>(record)] = isFree(random);
        }
        const FreeRecordMap map = mapOf(free);
        for (int probe = 0; probe < 300; ++probe) {
            const auto from = static_cast<std::uint16_t>(random() & 0xFFFF);
            ASSERT_EQ(map.firstFreeBelow(from), scanBelow(free, from)) << share << " " << from;
        }
    }
}

TEST(FreeRecordMap, RecordZeroIsNeverFree) {
    FreeRecordMap map;
    map.freeAll();
    for (int record = 1; record < 65536; ++record) {
        map.take(static_cast<std::uint16_t>(record));
    }
    map.release(0);
    EXPECT_EQ(map.firstFreeBelow(1), 0);
    map.release(9);
    EXPECT_EQ(map.firstFreeBelow(1), 9);
}

} // namespace
} // namespace wayscout
