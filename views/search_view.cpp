#include "views/search_view.h"

namespace wayscout {

void paintSearchView(const SearchHost& host, PixelFrame* pixels, DeviceContext& dc) {
    host.inspect(host.algorithmId(),
                 [pixels, &dc](const auto& search) { paintSearch(search, pixels, dc); });
}

std::string searchReportText(const SearchHost& host) {
    std::string text;
    host.inspect(host.algorithmId(),
                 [&text](const auto& search) { text = formatReport(reportOf(search)); });
    return text;
}

} // namespace wayscout
