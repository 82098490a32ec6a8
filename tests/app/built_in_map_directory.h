// A current directory holding the built-in map files by name, each an open map with one wall
// of its own at a cell no other file walls, so a test can tell which file a command loaded.
// The previous current directory is restored when the directory goes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "world/tga_map.h"
#include "world/world.h"

namespace wayscout {

class BuiltInMapDirectory {
public:
    explicit BuiltInMapDirectory(std::vector<std::string> names)
        : names_(std::move(names)), previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(directory_);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            auto world = std::make_unique<World>();
            world->cells[markerOf(i)].terrain = kWall;
            EXPECT_TRUE(saveTgaMap(*world, (directory_ / names_[i]).string())) << names_[i];
        }
        std::filesystem::current_path(directory_);
    }
    ~BuiltInMapDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(directory_);
    }
    BuiltInMapDirectory(const BuiltInMapDirectory&) = delete;
    BuiltInMapDirectory& operator=(const BuiltInMapDirectory&) = delete;

    // The names of the files whose wall the map carries.
    std::vector<std::string> filesShownBy(const World& world) const {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (world.cells[markerOf(i)].terrain == kWall) {
                shown.push_back(names_[i]);
            }
        }
        return shown;
    }

private:
    // Row 20, one column per file, well inside the border.
    static CellIndex markerOf(std::size_t i) { return cellIndex(20 + static_cast<int>(i), 20); }

    std::vector<std::string> names_;
    std::filesystem::path previous_;
    std::filesystem::path directory_ =
        std::filesystem::temp_directory_path() / ("built_in_maps_" + std::to_string(::getpid()));
};

} // namespace wayscout
