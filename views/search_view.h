// The selected search's own view, and its statistics text, for whoever shows the host: each
// search is read through its family's view, chosen by overload on the search's class.
#pragma once

#include <string>

#include "host/search_host.h"
#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "views/common/panel_painter.h"
#include "views/heap/node_heap_view.h"
#include "views/lists/list_views.h"
#include "views/no_closed/no_closed_heap_view.h"
#include "views/uninformed/uninformed_view.h"

namespace wayscout {

// One search's report and panels: nothing for a null frame or one without pixel memory.
template <class Search>
void paintSearch(const Search& search, PixelFrame* pixels, DeviceContext& dc) {
    if (beginPaint(search.run().world, pixels, dc)) {
        paintView(search, *pixels, dc);
    }
}

// The report and panels of the selected search. Nothing is drawn for a null frame, one
// without pixel memory, or an id no instance answers.
void paintSearchView(const SearchHost& host, PixelFrame* pixels, DeviceContext& dc);

// The selected search's statistics text, as its view draws it; empty when no instance
// answers the id.
std::string searchReportText(const SearchHost& host);

} // namespace wayscout
