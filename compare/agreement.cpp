#include "compare/agreement.h"

namespace wayscout::compare {

Agreement judge(bool reportedFound, const std::optional<PathLength>& path,
                const std::optional<double>& leastCost, double diagonalCost) {
    if (!reportedFound) {
        return leastCost ? Agreement::Missed : Agreement::NoPathBoth;
    }
    if (!path || !leastCost) {
        return Agreement::Invalid;
    }
    // Costs are sums of 1 and one diagonal factor over at most 65536 moves; anything
    // beyond rounding is a real difference.
    const double cost = path->cost(diagonalCost);
    const double tolerance = 1e-9 * (1.0 + *leastCost);
    if (cost < *leastCost - tolerance) {
        return Agreement::Invalid;
    }
    return cost > *leastCost + tolerance ? Agreement::Longer : Agreement::Exact;
}

} // namespace wayscout::compare
