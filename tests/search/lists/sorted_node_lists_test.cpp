// The node lists of the linked-list searches: closing, the outcomes a close reports, and
// re-opening a closed node into the open list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "search/lists/sorted_node_lists.h"

namespace wayscout {
namespace {

std::vector<std::uint16_t> openOrder(const SortedNodeLists& lists) {
    std::vector<std::uint16_t> order;
    lists.walkOpenForward([&](std::uint16_t n) { order.push_back(n); });
    return order;
}

std::vector<std::uint16_t> closedOrder(const SortedNodeLists& lists) {
    std::vector<std::uint16_t> order;
    lists.walkClosed(kMaxViewWalk, [&](std::uint16_t n) { order.push_back(n); });
    return order;
}

// Node 1 at f 10 with children 2 (f 5), 3 (f 6) and 4 (f 6); then 1 and 2 closed.
std::unique_ptr<SortedNodeLists> twoClosed() {
    auto lists = std::make_unique<SortedNodeLists>();
    lists->seed(cellIndex(10, 10), 10.0f);
    lists->addChild(1, 1, cellIndex(11, 10), 1.0f, 5.0f, 8);
    lists->addChild(1, 2, cellIndex(10, 11), 1.0f, 6.0f, 8);
    lists->addChild(1, 3, cellIndex(9, 10), 1.0f, 6.0f, 8);
    EXPECT_EQ(openOrder(*lists), (std::vector<std::uint16_t>{2, 3, 4, 1}));
    lists->close(1, cellIndex(50, 50));
    lists->close(2, cellIndex(50, 50));
    EXPECT_EQ(closedOrder(*lists), (std::vector<std::uint16_t>{2, 1}));
    EXPECT_EQ(lists->currentNode(), 3);
    return lists;
}

TEST(SortedNodeLists, ReopeningTheNewestClosedNodeLeavesTheOneClosedBeforeIt) {
    auto lists = twoClosed();
    lists->reopen(2, 3, 0, 0.5f, 4.0f);
    EXPECT_EQ(lists->lastClosedNode(), 1);
    EXPECT_EQ(closedOrder(*lists), (std::vector<std::uint16_t>{1}));
    EXPECT_EQ(lists->link(1).prev, 0);
    EXPECT_EQ(lists->link(0).next, 1); // the missing newer neighbour is node 0
    // Smaller than every open f: the new head.
    EXPECT_EQ(openOrder(*lists), (std::vector<std::uint16_t>{2, 3, 4}));
    EXPECT_EQ(lists->link(2).f, 4.0f);
    EXPECT_EQ(lists->node(2).g, 0.5f);
    EXPECT_EQ(lists->node(2).parent, 3);
    EXPECT_EQ(lists->node(3).children[0], 2);
    EXPECT_EQ(lists->openCount(), 3);
    EXPECT_EQ(lists->closedCount(), 1);
    EXPECT_EQ(lists->nodeCount(), 4);
}

TEST(SortedNodeLists, ReopenedNodeQueuesBehindOpenNodesOfEqualF) {
    auto lists = twoClosed();
    lists->reopen(2, 3, 0, 0.5f, 6.0f);
    EXPECT_EQ(openOrder(*lists), (std::vector<std::uint16_t>{3, 4, 2}));
    EXPECT_EQ(lists->currentNode(), 3);
}

TEST(SortedNodeLists, ReopeningTheOldestClosedNodeKeepsTheNewest) {
    auto lists = twoClosed();
    lists->reopen(1, 3, 0, 0.5f, 7.0f);
    EXPECT_EQ(lists->lastClosedNode(), 2);
    EXPECT_EQ(closedOrder(*lists), (std::vector<std::uint16_t>{2}));
    EXPECT_EQ(lists->link(2).next, 0);
    EXPECT_EQ(openOrder(*lists), (std::vector<std::uint16_t>{3, 4, 1}));
}

TEST(SortedNodeLists, CloseReportsTheGoalBeforeAnEmptyOpenList) {
    struct Case {
        CellIndex goal;
        CloseOutcome outcome;
    };
    for (const Case c : {Case{cellIndex(10, 10), CloseOutcome::ReachedGoal},
                         Case{cellIndex(20, 20), CloseOutcome::OpenEmpty}}) {
        auto lists = std::make_unique<SortedNodeLists>();
        lists->seed(cellIndex(10, 10), 3.0f);
        EXPECT_EQ(lists->close(1, c.goal), c.outcome);
        EXPECT_EQ(lists->openCount(), 0);
        EXPECT_EQ(lists->currentNode(), 1); // the last open node stays named
        EXPECT_EQ(lists->link(0).prev, 1);  // the first close ties node 0 to the chain
    }
    auto lists = twoClosed();
    EXPECT_EQ(lists->close(3, cellIndex(20, 20)), CloseOutcome::Running);
    EXPECT_EQ(lists->currentNode(), 4);
}

TEST(SortedNodeLists, ParentChainWalkIsBounded) {
    auto lists = twoClosed();
    lists->reopen(1, 3, 0, 0.0f, 2.0f); // 1 under 3, and 3 under 1
    int visited = 0;
    lists->walkParentChain(3, kMaxViewWalk, [&](std::uint16_t) { ++visited; });
    EXPECT_EQ(visited, kMaxViewWalk);
    visited = 0;
    lists->walkParentChain(2, 10, [&](std::uint16_t) { ++visited; });
    EXPECT_EQ(visited, 10);
    visited = 0;
    lists->walkParentChain(0, kMaxViewWalk, [&](std::uint16_t) { ++visited; });
    EXPECT_EQ(visited, 1); // node 0 has no parent
}

// Thousands of random insertions, closes and re-openings, each open list compared with a
// plain list kept by the rule (a new node before the first open node with a larger f, the
// head when it is smaller than the head's): whole and fractional f, many ties, values
// below the head, closes of the head and of nodes behind a new head.
TEST(SortedNodeLists, PlacesEveryNodeAsTheWalkFromTheHeadWould) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        auto lists = std::make_unique<SortedNodeLists>();
        std::vector<std::pair<std::uint16_t, float>> expected{{1, 20.0f}};
        std::vector<std::uint16_t> closed;
        lists->seed(cellIndex(10, 10), 20.0f);
        std::uint32_t draw = seed;
        const auto next = [&](std::uint32_t range) {
            draw = draw * 1103515245u + 12345u;
            return (draw >> 8) % range;
        };
        const auto place = [&](std::uint16_t node, float f) {
            auto worse = std::find_if(expected.begin(), expected.end(),
                                      [&](const auto& open) { return open.second > f; });
            if (worse == expected.begin()) {
                expected.insert(expected.end(), {node, f});
                if (f < expected.front().second) {
                    std::rotate(expected.begin(), expected.end() - 1, expected.end());
                }
            } else {
                expected.insert(worse, {node, f});
            }
        };
        for (int round = 0; round < 3000 && lists->nodeCount() < 60000; ++round) {
            const std::uint16_t head = lists->currentNode();
            const float base = lists->link(head).f;
            const auto value = [&] {
                const float step = next(4) == 0 ? 0.5f * static_cast<float>(next(3)) : 0.0f;
                return base - 2.0f + static_cast<float>(next(8)) + step;
            };
            for (std::uint32_t k = next(4); k > 0; --k) {
                const float f = value();
                place(lists->addChild(head, 0, cellIndex(20, 20), 0.0f, f, 8), f);
            }
            if (!closed.empty() && next(3) == 0) {
                const std::size_t pick = next(static_cast<std::uint32_t>(closed.size()));
                const std::uint16_t node = closed[pick];
                closed.erase(closed.begin() + static_cast<std::ptrdiff_t>(pick));
                const float f = value();
                lists->reopen(node, head, 1, 0.0f, f);
                place(node, f);
            }
            // The node expanded was the head when the round began; a better newcomer may
            // have taken its place since.
            if (lists->openCount() > 1) {
                lists->close(head, cellIndex(200, 200));
                expected.erase(std::find_if(expected.begin(), expected.end(),
                                            [&](const auto& open) { return open.first == head; }));
                closed.push_back(head);
            }
            std::vector<std::uint16_t> order;
            for (const auto& open : expected) {
                order.push_back(open.first);
            }
            ASSERT_EQ(openOrder(*lists), order) << "seed " << seed << ", round " << round;
        }
    }
}

} // namespace
} // namespace wayscout
