#include "tools/wayscout-cli/options/plot_option.h"

#include "tools/wayscout-cli/output/output_file.h"
#include "tools/wayscout-cli/pictures/pictures.h"

namespace wayscout::cli {

void checkPlotFile(const std::string& file) {
    requirePictures("--plot");
    if (!hasExtension(file, ".png") && !hasExtension(file, ".svg")) {
        throw UsageError("--plot needs a file name ending in .png or .svg, not '" + file + "'");
    }
}

} // namespace wayscout::cli
