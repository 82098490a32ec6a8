// The --plot FILE that bench and scen take: a picture of their results, PNG or SVG by the
// name's end, drawn with Qt.
#pragma once

#include <string>

namespace wayscout::cli {

// A UsageError for a name that ends in neither, or in a build without Qt.
void checkPlotFile(const std::string& file);

} // namespace wayscout::cli
