#include "compare/peers/tuned_boost_a_star_peer.h"

#if WAYSCOUT_WITH_BOOST_GRAPH

#include <cstdint>
#include <functional>
#include <limits>

#include <boost/graph/two_bit_color_map.hpp>
#include <boost/property_map/property_map.hpp>

#include "compare/peers/boost_grid_graph.h"

namespace wayscout::compare {

namespace {

// Stops at the goal and remembers every vertex the search discovers: exactly the vertices
// whose colour and distance it changes.
template <class Graph> class RecordAndStopAtGoal : public StopAtGoal<Graph> {
public:
    RecordAndStopAtGoal(GraphVertex<Graph> goal, std::vector<GraphVertex<Graph>>& discovered)
        : StopAtGoal<Graph>(goal), discovered_(&discovered) {}
    void discover_vertex(GraphVertex<Graph> vertex, const Graph&) const {
        discovered_->push_back(vertex);
    }

private:
    std::vector<GraphVertex<Graph>>* discovered_;
};

} // namespace

template <class Cost> struct TunedBoostAStarPeer<Cost>::State {
    using Graph = GridGraph<Cost, std::uint32_t>;
    using Vertex = GraphVertex<Graph>;
    using IndexMap = typename boost::property_map<Graph, boost::vertex_index_t>::const_type;
    static constexpr Cost kInfinity = std::numeric_limits<Cost>::max();

    State(const ComparisonGrid& comparisonGrid, MoveRules moveRules)
        : grid(comparisonGrid), rules(moveRules), graph(buildGridGraph<Graph, Cost>(grid, rules)),
          index(boost::get(boost::vertex_index, graph)), predecessor(kCellCount),
          distance(kCellCount, kInfinity), rank(kCellCount, kInfinity), colour(kCellCount, index) {
        discovered.reserve(kCellCount);
        for (Vertex vertex = 0; vertex < static_cast<Vertex>(kCellCount); ++vertex) {
            boost::put(colour, vertex, boost::two_bit_white);
        }
    }

    // Back to the state of a graph no search has touched.
    void resetDiscovered() {
        for (const Vertex vertex : discovered) {
            boost::put(colour, vertex, boost::two_bit_white);
            distance[vertex] = kInfinity;
            rank[vertex] = kInfinity;
        }
        discovered.clear();
    }

    const ComparisonGrid& grid;
    MoveRules rules;
    Graph graph;
    IndexMap index;
    GridProblem problem{};
    std::vector<Vertex> predecessor;
    std::vector<Cost> distance;
    std::vector<Cost> rank;
    boost::two_bit_color_map<IndexMap> colour;
    std::vector<Vertex> discovered;
};

template <class Cost>
TunedBoostAStarPeer<Cost>::TunedBoostAStarPeer(const ComparisonGrid& grid, MoveRules rules)
    : state_(std::make_unique<State>(grid, rules)) {}

template <class Cost> TunedBoostAStarPeer<Cost>::~TunedBoostAStarPeer() = default;

template <class Cost> bool TunedBoostAStarPeer<Cost>::search(GridProblem problem) {
    using Graph = typename State::Graph;
    using Vertex = typename State::Vertex;
    State& state = *state_;
    state.problem = problem;
    state.resetDiscovered();
    if (state.grid.isWall(problem.start) || state.grid.isWall(problem.goal)) {
        return false;
    }
    const DistanceToGoal<Graph, Cost> heuristic(problem.goal, state.rules);
    const Vertex start = problem.start;
    state.distance[start] = Cost{0};
    state.rank[start] = heuristic(start);
    try {
        boost::astar_search_no_init(
            state.graph, start, heuristic,
            RecordAndStopAtGoal<Graph>(problem.goal, state.discovered),
            boost::make_iterator_property_map(state.predecessor.begin(), state.index),
            boost::make_iterator_property_map(state.rank.begin(), state.index),
            boost::make_iterator_property_map(state.distance.begin(), state.index),
            boost::get(&MoveWeight<Cost>::weight, state.graph), state.colour, state.index,
            std::less<Cost>(), boost::closed_plus<Cost>(State::kInfinity), State::kInfinity,
            Cost{0});
    } catch (const GoalReached&) {
        return true;
    }
    return false;
}

template <class Cost>
void TunedBoostAStarPeer<Cost>::pathCells(std::vector<CellIndex>& cells) const {
    predecessorPath(state_->predecessor, state_->problem, cells);
}

template class TunedBoostAStarPeer<int>;
template class TunedBoostAStarPeer<double>;

} // namespace wayscout::compare

#endif
