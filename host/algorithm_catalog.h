// The one list of the workbench's searches: each has an id, a row of names and keys, and
// its class in CatalogSearches at the same position. The host's instances and dispatch, the
// runner's names and the bench's list come from here, and so do the label, key and grayed
// state of each Algorithm menu item the command table places. A new search is an include,
// an id, a row and a type in this file (docs/adding-a-search.md).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "search/heap/a_star_heap.h"
#include "search/heap/a_star_heap_integer.h"
#include "search/heap/best_first_search.h"
#include "search/lists/a_star_array.h"
#include "search/lists/a_star_complete.h"
#include "search/lists/a_star_linked_list.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/development_search.h"
#include "search/uninformed/breadth_first_search.h"
#include "search/uninformed/depth_first_search.h"
#include "search/uninformed/dijkstra_search.h"

namespace wayscout {

// The numbers are the ones the runner accepts and reports, so they never change; a new
// search takes the next number no one uses.
enum class AlgorithmId : std::uint8_t {
    Development = 1,
    AStarHeapIntegerNoClosed = 2,
    AStarHeapInteger = 3,
    AStarHeap = 4,
    AStarComplete = 5,
    AStarArray = 6,
    AStarLinkedList = 7,
    Dijkstra = 8,
    BreadthFirst = 9,
    BestFirst = 10,
    DepthFirst = 11,
    // Menu items with no search behind them: selected, every host operation does nothing.
    DStar = 13,
    RandHandRule = 14,
};

// Selected when the host is built.
constexpr AlgorithmId kStartUpAlgorithmId = AlgorithmId::AStarHeapIntegerNoClosed;

constexpr int algorithmNumber(AlgorithmId id) {
    return static_cast<int>(id);
}

struct AlgorithmRow {
    AlgorithmId id;
    // The Algorithm menu's text, with its mnemonic and the key it shows.
    const char* menuLabel;
    // The runner's one-word name for --algorithm and CSV.
    std::string_view shortName;
    // The name reports and JSON give.
    std::string_view displayName;
    // The class's name, which --algorithm also accepts and the bench reports.
    const char* className;
    // The accelerator letter, or 0 for none.
    char menuKey;
    // False for the searches the window shows grayed.
    bool windowSelects;
};

// clang-format off
inline constexpr std::array kAlgorithmCatalog{
    AlgorithmRow{AlgorithmId::Development, "De&velopment (work on new algs here)\tX", "development",
                 "Development (work on new algs here)", "DevelopmentSearch", 'X', true},
    AlgorithmRow{AlgorithmId::AStarHeapIntegerNoClosed, "A* Heap, Integer, No closed (v4)\tA", "v4",
                 "A* Heap, Integer, No closed (v4)", "AStarHeapIntegerNoClosed", 'A', true},
    AlgorithmRow{AlgorithmId::AStarHeapInteger, "A* Heap, &Integer (v3i)\tI", "v3i",
                 "A* Heap, Integer (v3i)", "AStarHeapInteger", 'I', true},
    AlgorithmRow{AlgorithmId::AStarHeap, "A* &Heap (v3)\tH", "v3",
                 "A* Heap (v3)", "AStarHeap", 'H', true},
    AlgorithmRow{AlgorithmId::AStarComplete, "A* Complete, Linked-list\tC", "v2c",
                 "A* Complete, Linked-list", "AStarComplete", 'C', false},
    AlgorithmRow{AlgorithmId::AStarArray, "A* Array (v1)\tO", "v1",
                 "A* Array (v1)", "AStarArray", 'O', true},
    AlgorithmRow{AlgorithmId::AStarLinkedList, "A* &Linked-list (v2)\tL", "v2",
                 "A* Linked-list (v2)", "AStarLinkedList", 'L', true},
    AlgorithmRow{AlgorithmId::Dijkstra, "&Dijkstra\tD", "dijkstra",
                 "Dijkstra", "DijkstraSearch", 'D', true},
    AlgorithmRow{AlgorithmId::BreadthFirst, "&Breadth-First Search (BFS)\tB", "bfs",
                 "Breadth-First Search (BFS)", "BreadthFirstSearch", 'B', true},
    AlgorithmRow{AlgorithmId::BestFirst, "Best-First &Search\tS", "best-first",
                 "Best-First Search", "BestFirstSearch", 'S', true},
    AlgorithmRow{AlgorithmId::DepthFirst, "Depth-&First Search (DFS)\tF", "dfs",
                 "Depth-First Search (DFS)", "DepthFirstSearch", 0, false},
};
// clang-format on

template <class... Searches> struct SearchTypes {
    static constexpr std::size_t size = sizeof...(Searches);
    template <template <class> class Holder> using TupleOf = std::tuple<Holder<Searches>...>;
    template <std::size_t I> using At = std::tuple_element_t<I, std::tuple<Searches...>>;
};

// The classes, in the rows' order.
using CatalogSearches =
    SearchTypes<DevelopmentSearch, AStarHeapIntegerNoClosed, AStarHeapInteger, AStarHeap,
                AStarComplete, AStarArray, AStarLinkedList, DijkstraSearch, BreadthFirstSearch,
                BestFirstSearch, DepthFirstSearch>;

// Rows go in increasing id order, which keeps ids unique, and no search takes the number of
// a menu item that has none behind it.
constexpr bool rowIdsAreOrderedAndFree() {
    int previous = 0;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        const int number = algorithmNumber(row.id);
        if (number <= previous || row.id == AlgorithmId::DStar ||
            row.id == AlgorithmId::RandHandRule) {
            return false;
        }
        previous = number;
    }
    return true;
}
static_assert(kAlgorithmCatalog.size() == CatalogSearches::size,
              "every catalogue row needs its class in CatalogSearches, and each class a row");
static_assert(rowIdsAreOrderedAndFree(),
              "catalogue rows go in increasing id order, clear of DStar and RandHandRule");

// The catalogue position of the search with id, which is its class's position in
// CatalogSearches, or nothing when no search has the id.
constexpr std::optional<std::size_t> catalogIndex(AlgorithmId id) {
    for (std::size_t i = 0; i < kAlgorithmCatalog.size(); ++i) {
        if (kAlgorithmCatalog[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}

// The row of the search with id, or null.
constexpr const AlgorithmRow* findAlgorithmRow(AlgorithmId id) {
    const std::optional<std::size_t> index = catalogIndex(id);
    return index ? &kAlgorithmCatalog[*index] : nullptr;
}

// Calls visit.template operator()<Search>(row) for every search, in catalogue order.
template <class Visit> void forEachCatalogSearch(Visit&& visit) {
    [&visit]<std::size_t... I>(std::index_sequence<I...>) {
        (visit.template operator()<CatalogSearches::At<I>>(kAlgorithmCatalog[I]), ...);
    }
    (std::make_index_sequence<CatalogSearches::size>());
}

} // namespace wayscout
