// The binary min-heap every heap search uses. Its slots hold either node indices, ordered by
// one key field of the node records (f, or h for the greedy search; NodeHeap), or whole
// entries that carry their own f (the integer search without closed state).
//
// Positions 1..count hold entries, position 1 is the top and position 0 holds none. The
// capacity is 4095 entries. A push onto a full heap either overwrites the entry at position
// 4095, which then leaves the open set while its cell stays marked, or drops the newcomer,
// as the search's rule says. Ties keep the heap still: sift-up stops at an equal parent,
// sift-down prefers the right child of two equal children and does not swap with an equal
// parent. Expansion order on ties is visible (routes, panels), so these rules are exact.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace wayscout {

inline constexpr std::uint16_t kHeapCapacity = 4095;

enum class FullHeapRule {
    OverwriteLastSlot, // the newcomer replaces the entry at the last position
    DropNewcomer,      // the newcomer is not entered; the heap stays as it is
};

// keyOf(slot) gives the value a slot is ordered by.
template <class Slot, class KeyOf> class BinaryMinHeap {
public:
    explicit BinaryMinHeap(KeyOf keyOf = {}) : keyOf_(keyOf) {}

    // The first entry alone; position 0 cleared.
    void reset(const Slot& first) {
        slots_[0] = Slot{};
        slots_[1] = first;
        count_ = 1;
    }

    void push(const Slot& slot, FullHeapRule fullRule = FullHeapRule::OverwriteLastSlot) {
        if (count_ < kHeapCapacity) {
            ++count_;
        } else if (fullRule == FullHeapRule::DropNewcomer) {
            return;
        }
        slots_[count_] = slot;
        for (std::size_t i = count_; i / 2 != 0 && keyAt(i) < keyAt(i / 2); i /= 2) {
            std::swap(slots_[i], slots_[i / 2]);
        }
    }

    // Removes the top entry; only called with at least one entry. Position 1 keeps the stale
    // entry when the heap runs empty.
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

    const Slot& top() const { return slots_[1]; }
    std::uint16_t count() const { return count_; }
    // The slot at a position 0..4095.
    const Slot& at(std::size_t position) const { return slots_[position]; }

private:
    auto keyAt(std::size_t position) const { return keyOf_(slots_[position]); }

    std::array<Slot, kHeapCapacity + 1> slots_{};
    std::uint16_t count_ = 0;
    KeyOf keyOf_;
};

// The key of a node index: the Key field of its record.
template <class Node, auto Key, std::size_t NodeCount> struct NodeKey {
    const std::array<Node, NodeCount>* nodes = nullptr;
    auto operator()(std::uint16_t node) const { return (*nodes)[node].*Key; }
};

// A heap of node indices over the given records.
template <class Node, auto Key, std::size_t NodeCount>
class NodeHeap : public BinaryMinHeap<std::uint16_t, NodeKey<Node, Key, NodeCount>> {
public:
    explicit NodeHeap(const std::array<Node, NodeCount>& nodes)
        : BinaryMinHeap<std::uint16_t, NodeKey<Node, Key, NodeCount>>(
              NodeKey<Node, Key, NodeCount>{&nodes}) {}
};

} // namespace wayscout
