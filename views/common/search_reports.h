// The statistics block of every search as a value, and the one place that writes it as
// text. A view gathers its search's report from the search's accessors; formatReport gives
// the text the view draws right-aligned and the runner prints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "views/common/value_range.h"

namespace wayscout {

// A node's f, g and h as a report shows them.
template <class Value> struct ReportedNode {
    Value f{};
    Value g{};
    Value h{};
};

template <class Value> struct ReportedRanges {
    ValueRange<Value> f;
    ValueRange<Value> g;
    ValueRange<Value> h;
};

// A* Heap (Value float) and its 16-bit integer twin (Value std::uint16_t).
template <class Value> struct HeapAStarReport {
    std::string_view header;
    int bytesPerNode = 0;
    ReportedRanges<Value> ranges;
    int nodeCount = 0;
    int heapCount = 0;
    int bestNode = 0;
    ReportedNode<Value> best;
    int closedNode = 0;
    ReportedNode<Value> closed;
    std::string_view verdict;
    int length = 0;
    ReportedNode<Value> first;
};

struct BestFirstReport {
    ValueRange<float> h;
    int nodeCount = 0;
    int heapCount = 0;
    int bestNode = 0;
    float bestH = 0.0f;
    int closedNode = 0;
    float closedH = 0.0f;
    std::string_view verdict;
    int length = 0;
    float firstH = 0.0f;
};

// The two searches whose heap entries are the nodes; the header and the capacity label are
// each one's wording.
struct NoClosedHeapReport {
    std::string_view header;
    std::string_view capacityLabel;
    ReportedRanges<std::uint16_t> ranges;
    int heapCount = 0;
    int topCell = 0;
    ReportedNode<std::uint16_t> top;
    std::string_view verdict;
    int length = 0;
};

struct AStarArrayReport {
    ReportedRanges<float> ranges;
    int nodeCount = 0;
    int currentNode = 0;
    int openCount = 0;
    int openListCount = 0;
    std::string_view verdict;
    int length = 0;
    ReportedNode<float> first;
    ReportedNode<float> current;
};

// A linked list node as the report shows it: its neighbours in the list around its number.
struct ReportedListNode {
    int next = 0;
    int number = 0;
    int prev = 0;
    float f = 0.0f;
    float g = 0.0f;
};

// A* Linked List and A* Complete; h of the start -> current lines is f - g unrounded.
struct LinkedListReport {
    std::string_view header;
    int gridBytes = 0;
    int bytesPerNode = 0;
    ReportedRanges<float> ranges;
    int visited = 0;
    ReportedListNode best;
    ReportedListNode closed;
    std::string_view verdict;
    int length = 0;
    ReportedNode<double> first;
    ReportedNode<double> current;
};

struct BreadthFirstReport {
    int firstPosition = 0;
    int lastPosition = 0;
    std::string_view verdict;
    int length = 0;
};

struct DepthFirstReport {
    int topPosition = 0;
    std::string_view verdict;
    int length = 0;
};

struct DijkstraReport {
    int prev = 0;
    int currentNode = 0;
    int next = 0;
    std::string_view verdict;
    int length = 0;
};

std::string formatReport(const HeapAStarReport<float>& report);
std::string formatReport(const HeapAStarReport<std::uint16_t>& report);
std::string formatReport(const BestFirstReport& report);
std::string formatReport(const NoClosedHeapReport& report);
std::string formatReport(const AStarArrayReport& report);
std::string formatReport(const LinkedListReport& report);
std::string formatReport(const BreadthFirstReport& report);
std::string formatReport(const DepthFirstReport& report);
std::string formatReport(const DijkstraReport& report);

} // namespace wayscout
