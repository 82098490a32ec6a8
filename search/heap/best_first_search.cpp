#include "search/heap/best_first_search.h"

#include "search/common/node_limits.h"
#include "search/common/number_rules.h"
#include "search/common/option_flags.h"

namespace wayscout {

namespace {

constexpr OptionFlags kBestFirstOptions{0, 0, 1, 1};

} // namespace

BestFirstSearch::BestFirstSearch(World& world, AiAgent& route) : NodeHeapSearch(world, route) {
    declareOptions();
    loadSettings();
    syncTerrain();
    startSearch(route);
    fillDirectionGeometry(directions_);
}

void BestFirstSearch::declareOptions() {
    declareOptionFlags(world(), kBestFirstOptions);
}

void BestFirstSearch::loadSettings() {
    loadSharedSettings();
}

void BestFirstSearch::startSearch(AiAgent& route) {
    startSearchWith(route, [this] { return BestNode{heuristic().floatEstimate(start()), 0}; });
}

void BestFirstSearch::step() {
    heuristic().withFixedMethod([this](const auto estimate) {
        stepWith(directions_, [estimate](const BestNode&, CellIndex cell, NoMoveCost) {
            return BestNode{estimate.floatEstimate(cell), cell};
        });
    });
}

} // namespace wayscout
