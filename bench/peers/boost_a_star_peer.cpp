// Vertices are cell indices, so the predecessor map reads back as a path of cells and the
// heuristic needs no lookup table. Walls have no edges, so a wall at either end is answered
// before the library is called, as every harness of the comparison does.
#include "bench/peers/boost_a_star_peer.h"

#if WAYSCOUT_WITH_BOOST_GRAPH

#include <algorithm>
#include <cstddef>
#include <utility>

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/property_map.hpp>

namespace wayscout::bench {

namespace {

template <class Cost> struct MoveWeight { Cost weight{}; };

template <class Cost>
using GridGraph =
    boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, MoveWeight<Cost>>;

template <class Cost>
using Vertex = typename boost::graph_traits<GridGraph<Cost>>::vertex_descriptor;

struct GoalReached {};

template <class Cost> class StopAtGoal : public boost::default_astar_visitor {
public:
    explicit StopAtGoal(Vertex<Cost> goal) : goal_(goal) {}
    template <class Graph> void examine_vertex(Vertex<Cost> vertex, const Graph&) {
        if (vertex == goal_) {
            throw GoalReached{};
        }
    }

private:
    Vertex<Cost> goal_;
};

template <class Cost> class DistanceToGoal : public boost::astar_heuristic<GridGraph<Cost>, Cost> {
public:
    DistanceToGoal(CellIndex goal, MoveModel model) : goal_(goal), model_(model) {}
    Cost operator()(Vertex<Cost> vertex) const {
        return static_cast<Cost>(gridDistance(static_cast<CellIndex>(vertex), goal_, model_));
    }

private:
    CellIndex goal_;
    MoveModel model_;
};

template <class Cost> GridGraph<Cost> buildGraph(const ComparisonGrid& grid, MoveModel model) {
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    std::vector<MoveWeight<Cost>> weights;
    const Cost diagonalCost = static_cast<Cost>(model.diagonalCost);
    for (int index = 0; index < kCellCount; ++index) {
        const auto cell = static_cast<CellIndex>(index);
        if (grid.isWall(cell)) {
            continue;
        }
        grid.forEachMove(cell, model.directionCount, [&](CellIndex next, bool diagonal) {
            edges.emplace_back(cell, next);
            weights.push_back({diagonal ? diagonalCost : Cost{1}});
        });
    }
    // Cells are visited in index order, so the edges come sorted by source.
    return GridGraph<Cost>(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(),
                           static_cast<std::size_t>(kCellCount));
}

} // namespace

template <class Cost> struct BoostAStarPeer<Cost>::State {
    State(const ComparisonGrid& comparisonGrid, MoveModel moveModel)
        : grid(comparisonGrid), model(moveModel), graph(buildGraph<Cost>(grid, model)),
          predecessor(kCellCount), distance(kCellCount), rank(kCellCount), colour(kCellCount) {}

    const ComparisonGrid& grid;
    MoveModel model;
    GridGraph<Cost> graph;
    GridProblem problem{};
    std::vector<Vertex<Cost>> predecessor;
    std::vector<Cost> distance;
    std::vector<Cost> rank;
    std::vector<boost::default_color_type> colour;
};

template <class Cost>
BoostAStarPeer<Cost>::BoostAStarPeer(const ComparisonGrid& grid, MoveModel model)
    : state_(std::make_unique<State>(grid, model)) {}

template <class Cost> BoostAStarPeer<Cost>::~BoostAStarPeer() = default;

template <class Cost> bool BoostAStarPeer<Cost>::search(GridProblem problem) {
    State& state = *state_;
    state.problem = problem;
    if (state.grid.isWall(problem.start) || state.grid.isWall(problem.goal)) {
        return false;
    }
    const auto index = boost::get(boost::vertex_index, state.graph);
    try {
        boost::astar_search(
            state.graph, Vertex<Cost>{problem.start},
            DistanceToGoal<Cost>(problem.goal, state.model),
            boost::predecessor_map(
                boost::make_iterator_property_map(state.predecessor.begin(), index))
                .distance_map(boost::make_iterator_property_map(state.distance.begin(), index))
                .rank_map(boost::make_iterator_property_map(state.rank.begin(), index))
                .color_map(boost::make_iterator_property_map(state.colour.begin(), index))
                .weight_map(boost::get(&MoveWeight<Cost>::weight, state.graph))
                .visitor(StopAtGoal<Cost>(problem.goal)));
    } catch (const GoalReached&) {
        return true;
    }
    return false;
}

template <class Cost> void BoostAStarPeer<Cost>::pathCells(std::vector<CellIndex>& cells) const {
    const State& state = *state_;
    cells.clear();
    std::size_t vertex = state.problem.goal;
    cells.push_back(static_cast<CellIndex>(vertex));
    while (vertex != state.problem.start && cells.size() <= kCellCount) {
        vertex = state.predecessor[vertex];
        cells.push_back(static_cast<CellIndex>(vertex));
    }
    std::reverse(cells.begin(), cells.end());
}

template class BoostAStarPeer<int>;
template class BoostAStarPeer<double>;

} // namespace wayscout::bench

#endif
