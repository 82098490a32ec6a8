// The workbench's searches as the catalogue lists them, so the micro-benchmarks and the
// comparison instantiate one template per class instead of repeating code per class.
#pragma once

#include "host/algorithm_catalog.h"

namespace wayscout::compare {

// Calls visit.template operator()<Search>(id, className) for every search class, in id order.
template <class Visit> void forEachWorkbenchSearch(Visit&& visit) {
    forEachCatalogSearch([&visit]<class Search>(const AlgorithmRow& row) {
        visit.template operator()<Search>(algorithmNumber(row.id), row.className);
    });
}

} // namespace wayscout::compare
