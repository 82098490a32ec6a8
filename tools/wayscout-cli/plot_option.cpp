#include "plot_option.h"

#include "cli_options.h"
#include "output_file.h"

namespace wayscout::cli {

void checkPlotFile(const std::string& file) {
#if WAYSCOUT_WITH_QT
    if (!hasExtension(file, ".png") && !hasExtension(file, ".svg")) {
        throw UsageError("--plot needs a file name ending in .png or .svg, not '" + file + "'");
    }
#else
    (void)file;
    throw UsageError("--plot draws with Qt, which this build leaves out");
#endif
}

} // namespace wayscout::cli
