// The iteration loop inside a step: at least one iteration, even with a budget of 0 or less,
// then more while the budget lasts and the search has not ended. The count is added to the
// search's total in unsigned arithmetic, so even an endless run of steps never overflows.
#pragma once

#include <cstdint>

namespace wayscout {

template <class Iterate, class HasEnded>
void runIterationBudget(std::int32_t iterationsPerStep, std::int32_t& iterationsDone,
                        Iterate iterate, HasEnded hasEnded) {
    std::int32_t run = 0;
    do {
        iterate();
        ++run;
    } while (run < iterationsPerStep && !hasEnded());
    iterationsDone = static_cast<std::int32_t>(static_cast<std::uint32_t>(iterationsDone) +
                                               static_cast<std::uint32_t>(run));
}

} // namespace wayscout
