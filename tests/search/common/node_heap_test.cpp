// The tie rules and the capacity of the heap, and its two rules for a push onto a full heap.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "search/common/node_heap.h"

namespace wayscout {
namespace {

struct KeyedNode {
    std::uint16_t key = 0;
};

constexpr std::size_t kNodes = 5000;

class NodeHeapTest : public ::testing::Test {
protected:
    // Node 1 is the seed; every further key is pushed as the next node.
    void build(std::initializer_list<int> keys) {
        std::uint16_t index = 0;
        for (int key : keys) {
            nodes[++index].key = static_cast<std::uint16_t>(key);
            if (index == 1) {
                heap.reset(1);
            } else {
                heap.push(index);
            }
        }
    }
    std::vector<std::uint16_t> positions() const {
        std::vector<std::uint16_t> result;
        for (std::size_t p = 1; p <= heap.count(); ++p) {
            result.push_back(heap.at(p));
        }
        return result;
    }

    std::array<KeyedNode, kNodes> nodes{};
    NodeHeap<KeyedNode, &KeyedNode::key, kNodes> heap{nodes};
};

struct TieCase {
    const char* name;
    std::initializer_list<int> keys; // node 1, 2, ...
    int pops;
    std::vector<std::uint16_t> positions;
};

TEST_F(NodeHeapTest, TiesKeepTheHeapStill) {
    const TieCase cases[] = {
        // An equal parent stops the sift-up; a smaller key rises to the top.
        {"sift-up stops at an equal parent", {5, 5}, 0, {1, 2}},
        {"a smaller key rises", {5, 5, 4}, 0, {3, 2, 1}},
        // After popping node 1, node 4 (9) sinks: of two equal children the right one rises.
        {"sift-down takes the right child of equals", {1, 3, 3, 9}, 1, {3, 2, 4}},
        // Node 4 (3) moved to the top does not swap with equal children.
        {"sift-down stops at an equal child", {1, 3, 3, 3}, 1, {4, 2, 3}},
        {"a smaller left child is taken", {1, 2, 3, 9}, 1, {2, 4, 3}},
        // Node 5 (8) sinks to position 2, whose only child, node 4 (3), rises above it.
        {"a smaller lone left child rises", {1, 2, 9, 3, 8}, 1, {2, 4, 3, 5}},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.keys);
        for (int i = 0; i < c.pops; ++i) {
            heap.pop();
        }
        EXPECT_EQ(positions(), c.positions);
    }
}

TEST_F(NodeHeapTest, PopsInKeyOrder) {
    build({50, 7, 93, 7, 12, 0, 64, 12, 31});
    std::vector<int> popped;
    while (heap.count() > 0) {
        popped.push_back(nodes[heap.top()].key);
        heap.pop();
    }
    EXPECT_EQ(popped, (std::vector<int>{0, 7, 7, 12, 12, 31, 50, 64, 93}));
    EXPECT_EQ(heap.at(0), 0);
}

TEST_F(NodeHeapTest, AFullHeapOverwritesPosition4095) {
    build({1});
    for (std::uint16_t k = 2; k <= kHeapCapacity; ++k) {
        nodes[k].key = 10;
        heap.push(k);
    }
    ASSERT_EQ(heap.count(), kHeapCapacity);
    const std::uint16_t last = heap.at(kHeapCapacity);
    nodes[4096].key = 10;
    heap.push(4096);
    EXPECT_EQ(heap.count(), kHeapCapacity);
    EXPECT_EQ(heap.at(kHeapCapacity), 4096);
    // A smaller newcomer still rises from the last position.
    nodes[4097].key = 0;
    heap.push(4097);
    EXPECT_EQ(heap.count(), kHeapCapacity);
    EXPECT_EQ(heap.top(), 4097);
    for (std::size_t p = 1; p <= heap.count(); ++p) {
        ASSERT_NE(heap.at(p), last);
        ASSERT_NE(heap.at(p), 4096);
    }
}

TEST_F(NodeHeapTest, AFullHeapCanDropTheNewcomerInstead) {
    build({1});
    for (std::uint16_t k = 2; k <= kHeapCapacity; ++k) {
        nodes[k].key = 10;
        heap.push(k);
    }
    const std::vector<std::uint16_t> full = positions();
    nodes[4096].key = 0; // even a newcomer that would rise to the top
    heap.push(4096, FullHeapRule::DropNewcomer);
    EXPECT_EQ(heap.count(), kHeapCapacity);
    EXPECT_EQ(positions(), full);
}

TEST(SortKey, OrdersFloatsAsTheFloatsCompare) {
    const float values[] = {-std::numeric_limits<float>::infinity(),
                            -65535.0f,
                            -1.5f,
                            -std::numeric_limits<float>::denorm_min(),
                            -0.0f,
                            0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            1.0f,
                            1.4f,
                            16777216.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    for (const float a : values) {
        for (const float b : values) {
            EXPECT_EQ(sortKey(a) < sortKey(b), a < b) << a << " " << b;
            EXPECT_EQ(sortKey(a) == sortKey(b), a == b) << a << " " << b;
        }
    }
}

} // namespace
} // namespace wayscout
