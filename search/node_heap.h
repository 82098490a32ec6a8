// The binary min-heap of node indices the record-keeping searches share, ordered by one key
// field of their node records (f, or h for the greedy search).
//
// Positions 1..count hold entries, position 1 is the top and position 0 holds none. The
// capacity is 4095 entries, and a push onto a full heap overwrites the entry at position
// 4095: the overwritten node leaves the open set while its cell stays marked open. Ties keep
// the heap still: sift-up stops at an equal parent, sift-down prefers the right child of two
// equal children and does not swap with an equal parent. Expansion order on ties is visible
// (routes, panels), so these rules are exact.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace wayscout {

inline constexpr std::uint16_t kHeapCapacity = 4095;

template <class Node, auto Key, std::size_t NodeCount> class NodeHeap {
public:
    explicit NodeHeap(const std::array<Node, NodeCount>& nodes) : nodes_(nodes) {}

    void reset(std::uint16_t firstNode) {
        slots_[0] = 0;
        slots_[1] = firstNode;
        count_ = 1;
    }

    void push(std::uint16_t node) {
        if (count_ < kHeapCapacity) {
            ++count_;
        }
        slots_[count_] = node;
        for (std::size_t i = count_; i / 2 != 0 && keyAt(i) < keyAt(i / 2); i /= 2) {
            std::swap(slots_[i], slots_[i / 2]);
        }
    }

    // Only called with at least one entry.
    void pop() {
        slots_[1] = slots_[count_];
        --count_;
        std::size_t i = 1;
        while (2 * i <= count_) {
            std::size_t child = 2 * i;
            if (child + 1 <= count_ && !(keyAt(child) < keyAt(child + 1))) {
                ++child;
            }
            if (!(keyAt(child) < keyAt(i))) {
                break;
            }
            std::swap(slots_[i], slots_[child]);
            i = child;
        }
    }

    std::uint16_t top() const { return slots_[1]; }
    std::uint16_t count() const { return count_; }
    // The node index at a position 0..4095.
    std::uint16_t at(std::size_t position) const { return slots_[position]; }

private:
    auto keyAt(std::size_t position) const { return nodes_[slots_[position]].*Key; }

    const std::array<Node, NodeCount>& nodes_;
    std::array<std::uint16_t, kHeapCapacity + 1> slots_{};
    std::uint16_t count_ = 0;
};

} // namespace wayscout
