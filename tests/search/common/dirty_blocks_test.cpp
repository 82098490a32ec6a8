// The blocks a clear visits: everything the first time, then only the written ones, each once,
// in order, the last one cut at the array's end.
#include "search/common/dirty_blocks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace wayscout {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

template <std::size_t kSize, std::size_t kBlock>
Ranges cleared(DirtyBlocks<kSize, kBlock>& blocks) {
    Ranges ranges;
    blocks.clearWritten(
        [&](std::size_t first, std::size_t end) { ranges.emplace_back(first, end); });
    return ranges;
}

TEST(DirtyBlocks, ClearsWhatWasWrittenSinceTheLastClear) {
    DirtyBlocks<65537> blocks;
    const Ranges first = cleared(blocks);
    ASSERT_EQ(first.size(), 1025u); // every block of 64, and the one record past 65536
    EXPECT_EQ(first.front(), (std::pair<std::size_t, std::size_t>{0, 64}));
    EXPECT_EQ(first.back(), (std::pair<std::size_t, std::size_t>{65536, 65537}));
    EXPECT_TRUE(cleared(blocks).empty());

    for (const std::size_t index : {70u, 65536u, 127u, 5u, 64u}) {
        blocks.mark(index);
    }
    EXPECT_EQ(cleared(blocks), (Ranges{{0, 64}, {64, 128}, {65536, 65537}}));
    EXPECT_TRUE(cleared(blocks).empty());
}

TEST(DirtyBlocks, BlocksOfAnotherSize) {
    DirtyBlocks<1000, 100> blocks;
    EXPECT_EQ(cleared(blocks).size(), 10u);
    blocks.mark(999);
    blocks.mark(0);
    EXPECT_EQ(cleared(blocks), (Ranges{{0, 100}, {900, 1000}}));
}

} // namespace
} // namespace wayscout
