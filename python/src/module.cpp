// wayscout._core: the World and the runner's subcommands for the Python package. Arrays go in
// and out as numpy arrays; searches and subcommands run without the GIL; the runner's
// refusals become Python exceptions with its one-line message: OSError for a file,
// ValueError for a value.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/workbench_defaults.h"
#include "host/algorithm_catalog.h"
#include "python/src/module_world.h"
#include "python/src/runner_calls.h"
#include "tools/wayscout-cli/output/text_format.h"
#include "world/map_generators.h"

namespace py = pybind11;

namespace wayscout::python {
namespace {

using Settings = std::vector<std::string>;
using Pixels = py::array_t<std::uint8_t>;

// Rows of (red, green, blue), as matplotlib and the image libraries take them.
Pixels rgbArray(const PixelFrame& frame) {
    Pixels array({frame.height(), frame.width(), 3});
    auto out = array.mutable_unchecked<3>();
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const std::uint32_t pixel = frame.pixel(x, y);
            out(y, x, 0) = static_cast<std::uint8_t>(pixel >> 16);
            out(y, x, 1) = static_cast<std::uint8_t>(pixel >> 8);
            out(y, x, 2) = static_cast<std::uint8_t>(pixel);
        }
    }
    return array;
}

Pixels terrainArray(const World& world) {
    Pixels array({kGridSize, kGridSize});
    auto out = array.mutable_unchecked<2>();
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            out(y, x) = world.terrainAt(x, y);
        }
    }
    return array;
}

py::array_t<int> pathArray(const std::vector<CellIndex>& path) {
    py::array_t<int> array({static_cast<py::ssize_t>(path.size()), py::ssize_t{2}});
    auto out = array.mutable_unchecked<2>();
    for (std::size_t i = 0; i < path.size(); ++i) {
        out(static_cast<py::ssize_t>(i), 0) = cellX(path[i]);
        out(static_cast<py::ssize_t>(i), 1) = cellY(path[i]);
    }
    return array;
}

// The array as from_array takes it; a ValueError naming the argument otherwise.
std::unique_ptr<ModuleWorld> worldFromArray(const py::array& array) {
    if (!py::isinstance<py::array_t<std::uint8_t>>(array) || array.dtype().kind() != 'u') {
        throw py::value_error("a: the terrain must be a numpy array of dtype uint8, not " +
                              std::string(py::str(array.dtype())));
    }
    if (array.ndim() != 2) {
        throw py::value_error("a: the terrain must be 2-D, not " + std::to_string(array.ndim()) +
                              "-D");
    }
    const auto height = array.shape(0);
    const auto width = array.shape(1);
    if (width < 1 || height < 1 || width > kGridSize || height > kGridSize) {
        throw py::value_error("a: the terrain must be 1..256 cells each way, not " +
                              std::to_string(height) + " x " + std::to_string(width));
    }
    const auto cells = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>(array);
    const auto in = cells.unchecked<2>();
    std::vector<std::uint8_t> terrain;
    terrain.reserve(static_cast<std::size_t>(width * height));
    for (py::ssize_t y = 0; y < height; ++y) {
        for (py::ssize_t x = 0; x < width; ++x) {
            if (in(y, x) > kWall) {
                throw py::value_error("a: terrain values are 0..15; cell " + std::to_string(x) +
                                      "," + std::to_string(y) + " is " + std::to_string(in(y, x)));
            }
            terrain.push_back(in(y, x));
        }
    }
    return ModuleWorld::fromTerrain(terrain, static_cast<int>(width), static_cast<int>(height));
}

// A frame under the smallest client area is the window's too-small notice, rarely what was
// meant, so it is asked for by name as the runner's render asks for it.
cli::PictureOptions pictureOf(int width, int height, const std::string& view, bool zoom,
                              bool allowSmall) {
    cli::PictureOptions picture;
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        throw py::value_error("size: each side is 1..8192 pixels, not " + std::to_string(width) +
                              " x " + std::to_string(height));
    }
    if (!allowSmall && (width < kMinClientWidth || height < kMinClientHeight)) {
        throw py::value_error("size " + std::to_string(width) + "x" + std::to_string(height) +
                              " is under the smallest client area " +
                              std::to_string(kMinClientWidth) + "x" +
                              std::to_string(kMinClientHeight) +
                              ", where the window shows its too-small notice; allow_small=True "
                              "gives it");
    }
    picture.width = width;
    picture.height = height;
    if (view == "presearch") {
        picture.view = cli::RenderView::Presearch;
    } else if (view == "routing") {
        picture.view = cli::RenderView::Routing;
    } else if (view != "algorithm") {
        throw py::value_error("view: algorithm, presearch or routing, not '" + view + "'");
    }
    picture.zoom = zoom;
    return picture;
}

py::dict recordDict(const SearchRecord& record) {
    py::dict result;
    result["state"] = record.state;
    result["path"] = pathArray(record.path);
    result["length"] = record.length ? py::object(py::float_(*record.length)) : py::none();
    result["valid"] = record.valid;
    result["cost"] = record.cost;
    result["steps"] = record.steps;
    result["iterations"] = record.iterations;
    result["ticks"] = record.ticks;
    result["milliseconds"] = record.milliseconds;
    result["report"] = record.report;
    return result;
}

using WorldClass = py::class_<ModuleWorld>;

void bindWorldProperties(WorldClass& world) {
    world
        .def_property_readonly("terrain",
                               [](const ModuleWorld& w) { return terrainArray(w.world()); })
        .def_property_readonly("name", [](const ModuleWorld& w) { return w.session().mapName; })
        .def_property_readonly("offset",
                               [](const ModuleWorld& w) {
                                   return py::make_tuple(w.session().offset.x,
                                                         w.session().offset.y);
                               })
        .def_property_readonly("size",
                               [](const ModuleWorld& w) {
                                   return py::make_tuple(w.session().mapWidth,
                                                         w.session().mapHeight);
                               })
        .def_property_readonly("region",
                               [](const ModuleWorld& w) {
                                   return py::make_tuple(w.session().region.x,
                                                         w.session().region.y);
                               })
        .def_property_readonly("group_count",
                               [](const ModuleWorld& w) { return w.world().groupCount; })
        .def_property_readonly("mean_terrain_cost", [](const ModuleWorld& w) {
            return static_cast<double>(w.world().meanTerrainCost);
        });
}

void bindWorldPictures(WorldClass& world) {
    world
        .def(
            "frame",
            [](ModuleWorld& w, const Settings& settings, int width, int height,
               const std::string& view, bool zoom, bool allowSmall) {
                return rgbArray(
                    w.frame(settings, pictureOf(width, height, view, zoom, allowSmall)));
            },
            py::arg("settings"), py::arg("width"), py::arg("height"), py::arg("view"),
            py::arg("zoom"), py::arg("allow_small"))
        .def(
            "frame_png",
            [](ModuleWorld& w, const Settings& settings, int width, int height,
               const std::string& view, bool zoom) {
                const std::vector<std::uint8_t> png =
                    w.framePng(settings, pictureOf(width, height, view, zoom, false));
                return py::bytes(reinterpret_cast<const char*>(png.data()), png.size());
            },
            py::arg("settings"), py::arg("width"), py::arg("height"), py::arg("view"),
            py::arg("zoom"))
        .def(
            "panels",
            [](ModuleWorld& w, const Settings& settings) {
                py::list panels;
                for (const Panel& panel : w.panels(settings)) {
                    panels.append(py::make_tuple(panel.caption, rgbArray(panel.pixels)));
                }
                return panels;
            },
            py::arg("settings"));
}

void bindWorld(py::module_& module) {
    WorldClass world(module, "World");
    world.def_static("open", &ModuleWorld::open, py::arg("map_options"))
        .def_static("generate", &ModuleWorld::generate, py::arg("map_options"), py::arg("repeats"))
        .def_static("from_array", &worldFromArray, py::arg("a"))
        .def(
            "search",
            [](ModuleWorld& w, const Settings& settings) {
                SearchRecord record;
                {
                    const py::gil_scoped_release unlocked;
                    record = w.search(settings);
                }
                return recordDict(record);
            },
            py::arg("settings"));
    bindWorldProperties(world);
    bindWorldPictures(world);
}

py::list algorithmList() {
    py::list rows;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        rows.append(py::make_tuple(algorithmNumber(row.id), std::string(row.displayName),
                                   std::string(row.shortName)));
    }
    return rows;
}

py::list generatorList() {
    py::list names;
    for (const TechnicalMap& map : technicalMaps()) {
        names.append(map.menuText);
    }
    return names;
}

} // namespace
} // namespace wayscout::python

PYBIND11_MODULE(_core, module) {
    using namespace wayscout::python;
    module.doc() = "The Wayscout 2D core: Worlds, searches and the runner's subcommands.";
    module.attr("__version__") = WAYSCOUT_PYTHON_VERSION;
    // The most derived first: a refused file is a UsageError too.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) {
                std::rethrow_exception(thrown);
            }
        } catch (const wayscout::cli::FileError& error) {
            PyErr_SetString(PyExc_OSError, wayscout::cli::oneLine(error.what()).c_str());
        } catch (const wayscout::cli::UsageError& error) {
            PyErr_SetString(PyExc_ValueError, wayscout::cli::oneLine(error.what()).c_str());
        }
    });
    bindWorld(module);
    module.def("algorithms", &algorithmList);
    module.def("generators", &generatorList);
    module.def(
        "check_settings",
        [](const Settings& settings) { static_cast<void>(parseSearchSettings(settings)); },
        py::arg("settings"));
    module.def(
        "run_subcommand",
        [](const std::string& name, const Settings& args) {
            const py::gil_scoped_release unlocked;
            return runSubcommand(name, args);
        },
        py::arg("name"), py::arg("args"));
    module.def(
        "merge_shards",
        [](const Settings& shards) {
            const py::gil_scoped_release unlocked;
            return mergeShards(shards);
        },
        py::arg("shards"));
}
