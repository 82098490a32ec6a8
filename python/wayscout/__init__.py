"""Wayscout 2D from Python: the workbench's World and its eleven searches, numpy arrays in
and out, and the runner's scenario and Game Mode runs as records.

    import wayscout
    world = wayscout.World.open("labyrinth.tga")
    result = world.search("v4", start=(128, 252), goal=(128, 138), directions=4)
    result.path          # (N, 2) array of x, y
    result.panels        # {caption: (256, 256, 3) uint8 array}
"""

import json
import os

from . import _core
from ._records import game_records, picture, scen_records
from ._settings import (GAME_SETTINGS, MAP_SETTINGS, SCEN_SETTINGS, SEARCH_SETTINGS,
                        option_args)

__version__ = _core.__version__

__all__ = ["World", "SearchResult", "algorithms", "generators", "scen", "game"]


def _installed_map(path):
    """A built-in map's name as the installed package finds it: the runner looks beside the
    program and in the build tree, and the program here is the interpreter."""
    try:
        from ._installed import MAPS_DIR
    except ImportError:  # the build tree's package: its maps are found by the core
        return path
    installed = os.path.join(MAPS_DIR, path)
    if os.path.exists(path) or os.sep in path or not os.path.isfile(installed):
        return path
    return installed


def algorithms():
    """Every algorithm of the catalogue: a dict with its id, name and short name each."""
    return [{"id": number, "name": name, "short_name": short}
            for number, name, short in _core.algorithms()]


def generators():
    """The names World.generate takes: the Technical Maps menu's items."""
    return list(_core.generators())


class World:
    """One 256 x 256 grid with its search host, as the workbench holds it. Searches release
    the GIL; give each thread its own World (a World busy in another thread refuses)."""

    def __init__(self, core):
        self._core = core
        self._settings = {}

    @classmethod
    def open(cls, path, region=None):
        """A TGA file or a benchmark .map file (told by the content), or a built-in map's
        name such as "labyrinth.tga". A .map larger than the grid (up to 2048 cells a side)
        is held as the 256 x 256 region from its cell region=(x, y), (0, 0) by default.
        OSError with the runner's message for a file it refuses, ValueError for a region
        that does not fit."""
        options = ["--map", _installed_map(str(path))]
        options += option_args({"region": region}, MAP_SETTINGS, "World.open")
        return cls(_core.World.open(options))

    @classmethod
    def generate(cls, name, seed=0):
        """A Technical Maps item (see generators()). The generators draw on the workbench's
        one random sequence: seed 0 is the map wayscout-cli --generate NAME makes, seed k
        the map the k-th further choice of the menu item shows."""
        if not isinstance(seed, int) or seed < 0:
            raise ValueError(f"seed: a whole number 0 or more, not {seed!r}")
        return cls(_core.World.generate(["--generate", str(name)], seed))

    @classmethod
    def from_array(cls, a):
        """Terrain values 0..15 (15 a wall) in a 2-D uint8 array of up to 256 x 256 cells:
        a smaller one is placed as a .map file is (inside the border walls, the rest walls)."""
        return cls(_core.World.from_array(a))

    @property
    def terrain(self):
        """The grid's terrain, a (256, 256) uint8 array indexed [y, x]."""
        return self._core.terrain

    name = property(lambda self: self._core.name, doc="The map's file or generator name.")
    offset = property(lambda self: self._core.offset,
                      doc="Where the map file's top-left cell lies in the grid, (x, y).")
    size = property(lambda self: self._core.size,
                    doc="The map file's width and height in cells.")
    region = property(lambda self: self._core.region,
                      doc="The file cell (x, y) the grid's region of the map starts at.")
    group_count = property(lambda self: self._core.group_count)
    mean_terrain_cost = property(lambda self: self._core.mean_terrain_cost)

    @property
    def settings(self):
        """The settings every search of this World starts from."""
        return dict(self._settings)

    def set(self, **settings):
        """Keeps settings for every later search (the names search takes). A bad one raises
        ValueError and leaves the World as it was."""
        merged = {**self._settings, **settings}
        _core.check_settings(option_args(merged, SEARCH_SETTINGS, "World.set"))
        self._settings = {name: value for name, value in merged.items() if value is not None}

    def search(self, algorithm, **settings):
        """Runs one search from start to finish, as wayscout-cli run does. The algorithm is
        an id, a short name or a class name; the settings are start and goal (x, y),
        directions (4, 8), distance ("manhattan", "diagonal", "pythagoras", "simple"),
        uniform_cost or terrain_cost (0..16, or "auto" for the map's mean terrain),
        diagonal_cost (1.0, 1.4), corner_cutting, presearch, budget (iterations per step)
        and steps (stop after that many)."""
        merged = {**self._settings, **settings}
        args = ["--algorithm", str(algorithm)] + option_args(merged, SEARCH_SETTINGS,
                                                             "search")
        return SearchResult(self._core, args, self._core.search(args))


def _setting_property(name):
    def get(self):
        return self._settings.get(name)

    def put(self, value):
        self.set(**{name: value})
    return property(get, put, doc=f"The {name} setting of later searches (None: the default).")


for _name in SEARCH_SETTINGS:
    setattr(World, _name, _setting_property(_name))


class SearchResult:
    """One search's outcome: state ("found", "no path" or "running"), path (an (N, 2) int
    array of x, y from start to goal), length (under the benchmarks' metric, diagonals
    sqrt(2)), valid (the path keeps the benchmarks' rules), cost (under the World's own
    costs), steps, iterations, ticks, milliseconds and report (the statistics text)."""

    def __init__(self, core, args, fields):
        self._core = core
        self._args = args
        self.__dict__.update(fields)

    @property
    def panels(self):
        """The algorithm's panels as the window shows them: {caption: (256, 256, 3) array}."""
        return {caption: picture(pixels) for caption, pixels in self._core.panels(self._args)}

    def render(self, size=(1000, 600), view="algorithm", zoom=False, allow_small=False):
        """The window's frame for a client area of size (width, height), an (H, W, 3) uint8
        array: the algorithm's view, "presearch" or "routing". A size under the smallest
        client area (780 x 528) raises ValueError, as wayscout-cli render refuses it, unless
        allow_small=True asks for the window's too-small notice."""
        width, height = size
        return picture(self._core.frame(self._args, width, height, view, zoom, allow_small))

    def _repr_png_(self):
        return self._core.frame_png(self._args, 1000, 600, "algorithm", False)

    def __repr__(self):
        return (f"<SearchResult {self.state}, {len(self.path)} cells, "
                f"{self.iterations} iterations>")


def _batch_args(algorithms, jobs, shard, settings, table, where):
    args = ["--algorithm", str(algorithms), "--json"]
    if jobs is not None:
        args += ["--jobs", str(jobs)]
    if shard is not None:
        index, count = shard
        args += ["--shard", f"{index}/{count}"]
    return args + option_args(settings, table, where)


def scen(map, scen, algorithms="all", jobs=None, shard=None, **rules):
    """A benchmark scenario on its map, as wayscout-cli scen --json: a list of the problems'
    records (each with its algorithms' outcomes), .summary per algorithm, .meta for the rest,
    .to_dataframe() one row per problem and algorithm. jobs: worker threads (default every
    hardware thread); shard=(i, n): every n-th problem from the i-th; region=(x, y) of a map
    larger than the grid keeps the problems that lie in that region."""
    args = ["--map", str(map), "--scen", str(scen)] + _batch_args(
        algorithms, jobs, shard, rules, SCEN_SETTINGS, "scen")
    return scen_records(json.loads(_core.run_subcommand("scen", args)))


def game(map=None, algorithms="all", jobs=None, shard=None, generate=None, **settings):
    """Game Mode, 500 agents, as wayscout-cli game --json: a record per algorithm, .meta for
    the rest. The map is a file or built-in name, or generate names a Technical Maps item."""
    if map is not None and generate is not None:
        raise ValueError("game: give one of map and generate")
    args = ["--generate", generate] if generate is not None else ["--map", str(map or
                                                                             "labyrinth.tga")]
    args += _batch_args(algorithms, jobs, shard, settings, GAME_SETTINGS, "game")
    return game_records(json.loads(_core.run_subcommand("game", args)))
