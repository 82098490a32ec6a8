#include "views/common/search_reports.h"

#include "search/common/node_limits.h"
#include "views/common/report_text.h"
#include "world/world.h"

namespace wayscout {
namespace {

// The byte sizes the heap reports give: 65537 node records, 4096 heap positions of 2 bytes
// and 65536 grid entries of 2 bytes.
constexpr int kHeapReportBytes = 4096 * 2;
constexpr int kGridReportBytes = kCellCount * 2;
constexpr int nodeReportBytes(int bytesPerNode) {
    return static_cast<int>(kNodeRecordCount) * bytesPerNode;
}

// The node capacity the reports state, one node per cell.
constexpr int kReportedMaxNodes = 65536;

// The no-closed heap counts an entry as its three 16-bit fields.
constexpr int kHeapEntryBytes = 6;
constexpr int kNoClosedHeapBytes = 4096 * kHeapEntryBytes;

constexpr int kBestFirstBytesPerNode = 8;
constexpr int kBreadthFirstQueueSlots = 4096;
constexpr int kDepthFirstStackSlots = 2048;
constexpr int kDijkstraRecordSlots = 65536;

template <class Value> void writeRanges(ReportText& text, const ReportedRanges<Value>& ranges) {
    text << "f " << ranges.f.minimum << " ... " << ranges.f.maximum << "\ng " << ranges.g.minimum
         << " ... " << ranges.g.maximum << "\nh " << ranges.h.minimum << " ... " << ranges.h.maximum
         << "\n\n";
}

// The memory lines of the node heap searches, down to the reported node limit.
void writeHeapSizes(ReportText& text, int bytesPerNode, int nodeCount, int heapCount) {
    const int nodeBytes = nodeReportBytes(bytesPerNode);
    text << "struct size " << nodeBytes + kHeapReportBytes + kGridReportBytes << " bytes\n(nodes "
         << nodeBytes << " B)\n(heap " << kHeapReportBytes << " B)\n(world " << kGridReportBytes
         << " B)\n[used node " << nodeCount * bytesPerNode << " B]\n[used heap " << heapCount * 2
         << " B]\n\nMAX NODES " << kReportedMaxNodes << "\n";
}

void writeVerdict(ReportText& text, std::string_view verdict, int length) {
    text << "path found? " << verdict << "\nlength= " << length << "\n";
}

template <class Value>
void writeStartToCurrent(ReportText& text, const ReportedNode<Value>& first,
                         const ReportedNode<Value>& current) {
    text << "\nstart -> current\nf " << first.f << " -> " << current.f << "\ng " << first.g
         << " -> " << current.g << "\nh " << first.h << " -> " << current.h << "\n"
         << (current.f <= first.f ? "ADMISSIBLE" : "not admissible") << "\n";
}

template <class Value> void writeNodeValues(ReportText& text, const ReportedNode<Value>& node) {
    text << "f " << node.f << "\ng " << node.g << "\nh " << node.h << "\n";
}

template <class Value> std::string formatHeapAStar(const HeapAStarReport<Value>& report) {
    ReportText text;
    text << report.header << "\n";
    writeRanges(text, report.ranges);
    writeHeapSizes(text, report.bytesPerNode, report.nodeCount, report.heapCount);
    text << "Best Node\n" << NodeNumber{report.bestNode} << "\n";
    writeNodeValues(text, report.best);
    text << "Closed Node\n" << NodeNumber{report.closedNode} << "\n";
    writeNodeValues(text, report.closed);
    text << "\n";
    writeVerdict(text, report.verdict, report.length);
    writeStartToCurrent(text, report.first, report.closed);
    return text.str();
}

void writeListNode(ReportText& text, const ReportedListNode& node) {
    text << "(" << node.next << " < " << node.number << " > " << node.prev << ")\nf " << node.f
         << "\ng " << node.g << "\nh " << 0.0 << "\n";
}

} // namespace

std::string formatReport(const HeapAStarReport<float>& report) {
    return formatHeapAStar(report);
}

std::string formatReport(const HeapAStarReport<std::uint16_t>& report) {
    return formatHeapAStar(report);
}

std::string formatReport(const BestFirstReport& report) {
    ReportText text;
    text << "-- Best-First --\nh " << report.h.minimum << " ... " << report.h.maximum << "\n\n";
    writeHeapSizes(text, kBestFirstBytesPerNode, report.nodeCount, report.heapCount);
    text << "Best Node " << NodeNumber{report.bestNode} << "\nh " << report.bestH
         << "\nClosed Node " << NodeNumber{report.closedNode} << "\nh " << report.closedH << "\n\n";
    writeVerdict(text, report.verdict, report.length);
    text << "\nstart -> current\nh " << report.firstH << " -> " << report.closedH << "\n";
    return text.str();
}

std::string formatReport(const NoClosedHeapReport& report) {
    ReportText text;
    text << report.header << "\n";
    writeRanges(text, report.ranges);
    text << "struct size " << kNoClosedHeapBytes + kCellCount << " bytes\n(heap "
         << kNoClosedHeapBytes << " B)\n(world " << kCellCount << " B)\n[used heap "
         << report.heapCount * kHeapEntryBytes << " B]\n"
         << report.capacityLabel << " " << kCellCount << "\n\nBest Node "
         << NodeNumber{report.topCell} << "\n";
    writeNodeValues(text, report.top);
    text << "\n";
    writeVerdict(text, report.verdict, report.length);
    return text.str();
}

std::string formatReport(const AStarArrayReport& report) {
    ReportText text;
    text << "-- A* Array (v1) --\n";
    writeRanges(text, report.ranges);
    text << "Nodes " << report.nodeCount << " (MAX " << kReportedMaxNodes << ")\nCurrent Node "
         << report.currentNode << "\nLast Open Node " << report.openCount << "\nLast Index "
         << report.openListCount << "\n\n";
    writeVerdict(text, report.verdict, report.length);
    writeStartToCurrent(text, report.first, report.current);
    return text.str();
}

std::string formatReport(const LinkedListReport& report) {
    const int nodesBytes = static_cast<int>(kNodeRecordCount) * report.bytesPerNode;
    ReportText text;
    text << report.header << "\n";
    writeRanges(text, report.ranges);
    text << "struct size " << report.gridBytes + nodesBytes << " bytes\n(world " << report.gridBytes
         << " B)\n(node " << nodesBytes << " B)\n(used node "
         << report.visited * report.bytesPerNode << " B)\n\nMAX NODES " << kReportedMaxNodes
         << "\nBest Node\n";
    writeListNode(text, report.best);
    text << "Closed Node\n";
    writeListNode(text, report.closed);
    text << "\n";
    writeVerdict(text, report.verdict, report.length);
    writeStartToCurrent(text, report.first, report.current);
    return text.str();
}

std::string formatReport(const BreadthFirstReport& report) {
    ReportText text;
    text << "-- Breadth-First --\nMAX_OPEN_NODES " << kBreadthFirstQueueSlots << "\nfirst node "
         << report.firstPosition << "\nlast node " << report.lastPosition << "\nspan "
         << report.lastPosition - report.firstPosition << "\n\n";
    writeVerdict(text, report.verdict, report.length);
    return text.str();
}

std::string formatReport(const DepthFirstReport& report) {
    ReportText text;
    text << "-- Depth-First --\nMAX_OPEN_NODES " << kDepthFirstStackSlots << "\nlast node "
         << report.topPosition << "\n\n";
    writeVerdict(text, report.verdict, report.length);
    return text.str();
}

std::string formatReport(const DijkstraReport& report) {
    ReportText text;
    text << "-- Dijkstra --\nMAX_OPEN_NODES " << kDijkstraRecordSlots << "\nbest node "
         << report.prev << " ( " << report.currentNode << " ) " << report.next << ")\n\n";
    writeVerdict(text, report.verdict, report.length);
    return text.str();
}

} // namespace wayscout
