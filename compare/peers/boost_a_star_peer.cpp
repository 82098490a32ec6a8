// Vertices are cell indices, so the predecessor map reads back as a path of cells and the
// heuristic needs no lookup table. Walls have no edges, so a wall at either end is answered
// before the library is called, as every harness of the comparison does.
#include "compare/peers/boost_a_star_peer.h"

#if WAYSCOUT_WITH_BOOST_GRAPH

#include <boost/property_map/property_map.hpp>

#include "compare/peers/boost_grid_graph.h"

namespace wayscout::compare {

template <class Cost> struct BoostAStarPeer<Cost>::State {
    using Graph = GridGraph<Cost>;

    State(const ComparisonGrid& comparisonGrid, MoveRules moveRules)
        : grid(comparisonGrid), rules(moveRules), graph(buildGridGraph<Graph, Cost>(grid, rules)),
          predecessor(kCellCount), distance(kCellCount), rank(kCellCount), colour(kCellCount) {}

    const ComparisonGrid& grid;
    MoveRules rules;
    Graph graph;
    GridProblem problem{};
    std::vector<GraphVertex<Graph>> predecessor;
    std::vector<Cost> distance;
    std::vector<Cost> rank;
    std::vector<boost::default_color_type> colour;
};

template <class Cost>
BoostAStarPeer<Cost>::BoostAStarPeer(const ComparisonGrid& grid, MoveRules rules)
    : state_(std::make_unique<State>(grid, rules)) {}

template <class Cost> BoostAStarPeer<Cost>::~BoostAStarPeer() = default;

template <class Cost> bool BoostAStarPeer<Cost>::search(GridProblem problem) {
    using Graph = typename State::Graph;
    State& state = *state_;
    state.problem = problem;
    if (state.grid.isWall(problem.start) || state.grid.isWall(problem.goal)) {
        return false;
    }
    const auto index = boost::get(boost::vertex_index, state.graph);
    try {
        boost::astar_search(
            state.graph, GraphVertex<Graph>{problem.start},
            DistanceToGoal<Graph, Cost>(problem.goal, state.rules),
            boost::predecessor_map(
                boost::make_iterator_property_map(state.predecessor.begin(), index))
                .distance_map(boost::make_iterator_property_map(state.distance.begin(), index))
                .rank_map(boost::make_iterator_property_map(state.rank.begin(), index))
                .color_map(boost::make_iterator_property_map(state.colour.begin(), index))
                .weight_map(boost::get(&MoveWeight<Cost>::weight, state.graph))
                .visitor(StopAtGoal<Graph>(problem.goal)));
    } catch (const GoalReached&) {
        return true;
    }
    return false;
}

template <class Cost> void BoostAStarPeer<Cost>::pathCells(std::vector<CellIndex>& cells) const {
    predecessorPath(state_->predecessor, state_->problem, cells);
}

template class BoostAStarPeer<int>;
template class BoostAStarPeer<double>;

} // namespace wayscout::compare

#endif
