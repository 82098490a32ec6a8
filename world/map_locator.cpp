// Looks in, after the current directory: the maps folder of the build tree (for a program
// run from its build), the installed share folder beside the program's bin folder, and a
// maps folder beside the program itself.
#include "world/map_locator.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace wayscout {

namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<fs::path> programMapDirectories() {
    std::vector<fs::path> directories;
#ifdef WAYSCOUT_MAPS_BUILD_DIR
    directories.emplace_back(WAYSCOUT_MAPS_BUILD_DIR);
#endif
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path programDirectory = program.parent_path();
        directories.push_back(programDirectory / ".." / "share" / "wayscout2d" / "maps");
        directories.push_back(programDirectory / "maps");
    }
    return directories;
}

} // namespace

std::string locateBuiltInMap(const std::string& name) {
    if (isFile(name)) {
        return name;
    }
    for (const fs::path& directory : programMapDirectories()) {
        const fs::path candidate = directory / name;
        if (isFile(candidate)) {
            return candidate.string();
        }
    }
    return name;
}

} // namespace wayscout
