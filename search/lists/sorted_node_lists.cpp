#include "search/lists/sorted_node_lists.h"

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
    std::uint16_t place = currentNode_;
    while (links_[place].f <= f) {
        place = links_[place].next;
        if (place == currentNode_) {
            break;
        }
    }
    if (f < links_[currentNode_].f) {
        currentNode_ = n;
    }
    const std::uint16_t before = links_[place].prev;
    links_[place].prev = n;
    links_[n].next = place;
    links_[n].prev = before;
    links_[before].next = n;
}

CloseOutcome SortedNodeLists::close(std::uint16_t m, CellIndex goal) {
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
