#include "algorithm_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace wayscout::cli {
namespace {

constexpr std::array<AlgorithmName, 11> kNames{{
    {1, "Development (work on new algs here)", "development", "DevelopmentSearch"},
    {2, "A* Heap, Integer, No closed (v4)", "v4", "AStarHeapIntegerNoClosed"},
    {3, "A* Heap, Integer (v3i)", "v3i", "AStarHeapInteger"},
    {4, "A* Heap (v3)", "v3", "AStarHeap"},
    {5, "A* Complete, Linked-list", "v2c", "AStarComplete"},
    {6, "A* Array (v1)", "v1", "AStarArray"},
    {7, "A* Linked-list (v2)", "v2", "AStarLinkedList"},
    {8, "Dijkstra", "dijkstra", "DijkstraSearch"},
    {9, "Breadth-First Search (BFS)", "bfs", "BreadthFirstSearch"},
    {10, "Best-First Search", "best-first", "BestFirstSearch"},
    {11, "Depth-First Search (DFS)", "dfs", "DepthFirstSearch"},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

const AlgorithmName* entryOf(AlgorithmId id) {
    const auto entry = std::find_if(kNames.begin(), kNames.end(),
                                    [id](const AlgorithmName& n) { return n.id == id; });
    return entry != kNames.end() ? &*entry : nullptr;
}

} // namespace

std::span<const AlgorithmName> algorithmNames() {
    return kNames;
}

std::string_view algorithmName(AlgorithmId id) {
    const AlgorithmName* entry = entryOf(id);
    return entry != nullptr ? entry->name : std::string_view("none");
}

std::string_view algorithmKey(AlgorithmId id) {
    const AlgorithmName* entry = entryOf(id);
    return entry != nullptr ? entry->key : std::string_view("none");
}

std::optional<AlgorithmId> findAlgorithm(std::string_view text) {
    AlgorithmId id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error == std::errc() && end == text.data() + text.size()) {
        if (id >= kFirstAlgorithmId && id <= kLastAlgorithmId) {
            return id;
        }
        return std::nullopt;
    }
    for (const AlgorithmName& entry : kNames) {
        if (sameIgnoringCase(text, entry.key) || sameIgnoringCase(text, entry.className)) {
            return entry.id;
        }
    }
    return std::nullopt;
}

} // namespace wayscout::cli
