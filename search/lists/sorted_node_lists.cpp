#include "search/lists/sorted_node_lists.h"

#include <algorithm>

#include "search/common/direction_table.h"
#include "search/common/number_rules.h"

namespace wayscout {

void SortedNodeLists::seed(CellIndex start, float startF) {
    NodeRecord& first = nodes_[1];
    first.cell = start;
    first.g = 0.0f;
    first.parent = 0;
    links_[1] = LinkRecord{1, 1, startF};
    currentNode_ = 1;
    openCount_ = 1;
    closedCount_ = 0;
    lastClosedNode_ = 0;
    links_[0].next = 0;
    links_[0].prev = 0;
    nodes_[0].parent = 0;
    nodeCount_ = 1;
    writtenValues_.clearWritten([this](std::size_t low, std::size_t high) {
        std::fill(lastOfValue_.begin() + low, lastOfValue_.begin() + high, std::uint16_t{0});
    });
    inOrder_ = startF == startF;
    if (std::uint16_t* last = lastOfValue(startF)) {
        *last = 1;
    }
}

std::uint16_t* SortedNodeLists::lastOfValue(float f) {
    if (!(f >= 0.0f && f < 65536.0f)) {
        return nullptr;
    }
    const auto whole = static_cast<std::size_t>(f);
    if (static_cast<float>(whole) != f) {
        return nullptr;
    }
    writtenValues_.mark(whole);
    return &lastOfValue_[whole];
}

const std::uint16_t* SortedNodeLists::lastOfValue(float f) const {
    if (!(f >= 0.0f && f < 65536.0f)) {
        return nullptr;
    }
    const auto whole = static_cast<std::size_t>(f);
    return static_cast<float>(whole) == f ? &lastOfValue_[whole] : nullptr;
}

std::uint16_t SortedNodeLists::addChild(std::uint16_t parent, int direction, CellIndex cell,
                                        float g, float f, int directionCount) {
    nodeCount_ = add16(nodeCount_, 1);
    const std::uint16_t n = nodeCount_;
    NodeRecord& child = nodes_[n];
    child.cell = cell;
    child.g = g;
    links_[n].f = f;
    insertOpen(n);
    nodes_[parent].children[static_cast<std::size_t>(direction)] = n;
    child.parent = parent;
    const int tried = triedDirections(directionCount);
    for (int j = 0; j < tried; ++j) {
        child.children[static_cast<std::size_t>(j)] = 0;
    }
    openCount_ = add16(openCount_, 1);
    return n;
}

// Equal f keeps insertion order: the new node goes after every open node that is not worse,
// and becomes the head only when it is strictly better than the head.
void SortedNodeLists::insertOpen(std::uint16_t n) {
    const float f = links_[n].f;
    const std::uint16_t place = placeFor(f);
    inOrder_ = inOrder_ && f == f;
    if (f < links_[currentNode_].f) {
        currentNode_ = n;
    }
    const std::uint16_t before = links_[place].prev;
    links_[place].prev = n;
    links_[n].next = place;
    links_[n].prev = before;
    links_[before].next = n;
    if (std::uint16_t* last = lastOfValue(f)) {
        *last = n;
    }
}

std::uint16_t SortedNodeLists::placeFor(float f) const {
    if (!inOrder_ || f != f) {
        // The walk from the head alone, as the order can no longer tell where to start.
        std::uint16_t place = currentNode_;
        while (links_[place].f <= f) {
            place = links_[place].next;
            if (place == currentNode_) {
                break;
            }
        }
        return place;
    }
    if (const std::uint16_t* last = lastOfValue(f); last != nullptr && *last != 0) {
        return links_[*last].next;
    }
    // In f order the open list is the nodes that are not worse, then those that are: from the
    // head, the first worse node is the place; from the tail, the successor of the last node
    // that is not worse (the head, when that is the tail). Both walks stop by the border.
    std::uint16_t fromHead = currentNode_;
    std::uint16_t fromTail = links_[currentNode_].prev;
    for (;;) {
        if (links_[fromHead].f > f) {
            return fromHead;
        }
        if (!(links_[fromTail].f > f)) {
            return links_[fromTail].next;
        }
        fromHead = links_[fromHead].next;
        fromTail = links_[fromTail].prev;
    }
}

void SortedNodeLists::forgetOpen(std::uint16_t m) {
    const float f = links_[m].f;
    const std::uint16_t* last = lastOfValue(f);
    if (last == nullptr || *last != m) {
        return;
    }
    // The group of equal f ends at m; the node before it is of the group unless m heads it.
    const std::uint16_t before = links_[m].prev;
    const bool stillOpen = m != currentNode_ && links_[before].f == f;
    *lastOfValue(f) = stillOpen ? before : std::uint16_t{0};
}

CloseOutcome SortedNodeLists::close(std::uint16_t m, CellIndex goal) {
    forgetOpen(m);
    if (currentNode_ == m) {
        currentNode_ = links_[m].next;
    }
    LinkRecord& closing = links_[m];
    links_[closing.next].prev = closing.prev;
    links_[closing.prev].next = closing.next;
    links_[lastClosedNode_].prev = m;
    closing.next = lastClosedNode_;
    closing.prev = 0;
    lastClosedNode_ = m;
    closedCount_ = add16(closedCount_, 1);
    openCount_ = sub16(openCount_, 1);
    if (nodes_[m].cell == goal) {
        return CloseOutcome::ReachedGoal;
    }
    return openCount_ == 0 ? CloseOutcome::OpenEmpty : CloseOutcome::Running;
}

void SortedNodeLists::reopen(std::uint16_t e, std::uint16_t parent, int direction, float g,
                             float f) {
    links_[e].f = f;
    nodes_[e].g = g;
    nodes_[e].parent = parent;
    nodes_[parent].children[static_cast<std::size_t>(direction)] = e;
    // A missing neighbour is node 0, whose links take the write like any other's.
    const std::uint16_t older = links_[e].next;
    const std::uint16_t newer = links_[e].prev;
    links_[older].prev = newer;
    links_[newer].next = older;
    if (lastClosedNode_ == e) {
        lastClosedNode_ = older;
    }
    insertOpen(e);
    openCount_ = add16(openCount_, 1);
    closedCount_ = sub16(closedCount_, 1);
}

} // namespace wayscout
