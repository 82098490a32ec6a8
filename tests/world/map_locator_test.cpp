/*
 * Checks where a built-in map is looked for and which folder a map dialog opens in. Both tests
 * make real directories, switch the process into a temporary one, place small probe files and ask
 * the locator. The current directory belongs to the whole process, so each test restores it at the
 * end, before it deletes the directory it was working in.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "world/map_locator.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;

// The places a built-in map is looked for, in the order they are tried.
enum Place { kCurrent, kBuildMaps, kInstalledShare, kBesideProgram, kPlaceCount };

// One test walks the whole table, so no two processes share the probe directories.
TEST(MapLocator, PrefersTheCurrentDirectoryThenTheProgramsMapFolders) {
    // Linux gives the path of the running program through this link; two of the places are
    // relative to its folder.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path work =
        fs::path(::testing::TempDir()) / ("wayscout-locator-" + std::to_string(::getpid()));
    fs::create_directories(work);
    // The order has to match the Place enumerators, which serve as indexes into this array.
    const fs::path places[kPlaceCount] = {
        work,
        WAYSCOUT_MAPS_BUILD_DIR,
        program.parent_path() / ".." / "share" / "wayscout2d" / "maps",
        program.parent_path() / "maps",
    };
    std::vector<fs::path> created;
    for (const fs::path& place : places) {
        // Notes the directories that do not exist yet, deepest first, before they are created.
        // Clean-up in the same order then removes children before their parents and leaves alone
        // what was already there.
        for (fs::path dir = place; !fs::exists(dir); dir = dir.parent_path()) {
            created.push_back(dir);
        }
        fs::create_directories(place);
    }
    const fs::path previous = fs::current_path();
    fs::current_path(work);
    // The process id keeps the probe from clashing with a real map in these shared folders.
    const std::string name = "locator-probe-" + std::to_string(::getpid()) + ".tga";

    const struct {
        const char* name;
        std::vector<Place> holders;
        int found; // index into places, or -1 for the name itself
    } cases[] = {
        {"Nowhere", {}, -1},
        {"BesideTheProgram", {kBesideProgram}, kBesideProgram},
        {"InstalledBeforeBeside", {kInstalledShare, kBesideProgram}, kInstalledShare},
        {"BuildTreeFirst", {kBuildMaps, kInstalledShare, kBesideProgram}, kBuildMaps},
        {"CurrentDirectoryWins", {kCurrent, kBuildMaps, kBesideProgram}, kCurrent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (Place holder : c.holders) {
            std::ofstream(places[holder] / name) << "map";
        }
        const std::string located = locateBuiltInMap(name);
        // The bare name comes back both when the file is in the current directory and when it is
        // nowhere, so the two cases look alike to the caller.
        if (c.found == -1 || c.found == kCurrent) {
            EXPECT_EQ(located, name);
        } else {
            // Compares the files themselves, as the returned path may be spelled differently, for
            // instance with a ".." in it.
            EXPECT_TRUE(fs::equivalent(located, places[c.found] / name)) << located;
        }
        // A probe left behind would decide the next case, so it is removed from all places,
        // whether or not it was put there.
        for (const fs::path& place : places) {
            fs::remove(place / name);
        }
    }
    // A directory of that name is not a map.
    fs::create_directory(work / name);
    std::ofstream(places[kBesideProgram] / name) << "map";
    EXPECT_TRUE(fs::equivalent(locateBuiltInMap(name), places[kBesideProgram] / name));
    fs::remove(places[kBesideProgram] / name);

    fs::current_path(previous);
    fs::remove_all(work);
    for (const fs::path& dir : created) {
        std::error_code ignored;
        // The error code form reports a directory that is not empty instead of throwing, so files
        // put there by others survive.
        fs::remove(dir, ignored); // only if still empty
    }
}

TEST(MapLocator, MapDialogsOpenWhereTheMapsAre) {
    const fs::path work =
        fs::path(::testing::TempDir()) / ("wayscout-dialogs-" + std::to_string(::getpid()));
    const fs::path maps = work / "maps";
    fs::create_directories(maps);
    const fs::path previous = fs::current_path();
    fs::current_path(work);
    // The file itself is never created; the expected folder follows from the path alone.
    const std::string startUpMap = (maps / "labyrinth.tga").string();

    // A map in the current directory wins over the start-up map's folder. Without one, a start-up
    // path with no folder part stays in the current directory, and a relative one is resolved
    // against it.
    const struct {
        const char* name;
        std::vector<std::string> files; // created in the current directory
        std::string startUpMap;
        fs::path folder;
    } cases[] = {
        {"NoMapsHereGoesToTheStartUpMapsFolder", {"notes.txt"}, startUpMap, maps},
        {"AMapHereStaysHere", {"notes.txt", "mine.tga"}, startUpMap, work},
        {"UpperCaseCounts", {"MINE.TGA"}, startUpMap, work},
        {"StartUpMapFoundHereOrNowhere", {}, "labyrinth.tga", work},
        {"RelativeStartUpFolderMadeAbsolute", {}, "maps/labyrinth.tga", maps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& file : c.files) {
            std::ofstream(work / file) << "x";
        }
        const std::string folder = mapDialogFolder(c.startUpMap);
        // Checked separately because the comparison below would accept a relative path as well.
        EXPECT_TRUE(fs::path(folder).is_absolute()) << folder;
        EXPECT_TRUE(fs::equivalent(folder, c.folder)) << folder;
        for (const std::string& file : c.files) {
            // A map file left here would keep the following cases in the current directory.
            fs::remove(work / file);
        }
    }
    // A folder named like a map is not one.
    fs::create_directory(work / "folder.tga");
    EXPECT_TRUE(fs::equivalent(mapDialogFolder(startUpMap), maps));

    fs::current_path(previous);
    fs::remove_all(work);
}

} // namespace
} // namespace wayscout
