// map-maker OUTPUT_DIRECTORY: writes every built-in map into the directory, creating it if
// needed. Run by the build; exits with 1 when a file cannot be written.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "built_in_maps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: map-maker OUTPUT_DIRECTORY\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (!wayscout::writeBuiltInMaps(argv[1])) {
        std::fprintf(stderr, "map-maker: could not write every map into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
