#include "views/search_view.h"

#include "views/common/panel_painter.h"
#include "views/heap/node_heap_view.h"
#include "views/lists/list_views.h"
#include "views/no_closed/no_closed_heap_view.h"
#include "views/uninformed/uninformed_view.h"

namespace wayscout {

void paintSearchView(const SearchHost& host, PixelFrame* pixels, DeviceContext& dc) {
    host.inspect(host.algorithmId(), [pixels, &dc](const auto& search) {
        if (beginPaint(search.run().world, pixels, dc)) {
            paintView(search, *pixels, dc);
        }
    });
}

std::string searchReportText(const SearchHost& host) {
    std::string text;
    host.inspect(host.algorithmId(),
                 [&text](const auto& search) { text = formatReport(reportOf(search)); });
    return text;
}

} // namespace wayscout
