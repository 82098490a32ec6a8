#!/usr/bin/env python3
"""Writes a scenario of COUNT problems for a benchmark map that has no scenario of that size,
for timing `wayscout-cli scen`: pairs of passable cells drawn from a fixed seed, their optimal
lengths the runner's own exact reference under the benchmarks' rules (one `scen` run on the
pairs with a placeholder length, whose JSON gives each problem's reference). Pairs with no
path are drawn again, so the file has COUNT problems (a map where no drawn pair has one is
refused).

Usage: bench/scen_problems.py WAYSCOUT_CLI MAP.map OUT.scen [COUNT] [SEED]
"""

import json
import math
import os
import random
import subprocess
import sys
import tempfile

PASSABLE = set(".GS")


def read_map(path):
    with open(path, encoding="ascii") as file:
        lines = file.read().splitlines()
    height = int(lines[1].split()[1])
    width = int(lines[2].split()[1])
    rows = lines[4:4 + height]
    cells = [(x, y) for y, row in enumerate(rows) for x, c in enumerate(row[:width])
             if c in PASSABLE]
    return width, height, cells


def scen_line(bucket, name, width, height, start, goal, length):
    return (f"{bucket}\t{name}\t{width}\t{height}\t{start[0]}\t{start[1]}\t"
            f"{goal[0]}\t{goal[1]}\t{length:.8f}\n")


def references(cli, map_path, name, width, height, pairs):
    """The runner's reference length of each pair, None where there is no path."""
    with tempfile.NamedTemporaryFile("w", suffix=".scen", delete=False) as draft:
        draft.write("version 1\n")
        for start, goal in pairs:
            draft.write(scen_line(0, name, width, height, start, goal, 0.0))
    try:
        run = subprocess.run([cli, "scen", "--map", map_path, "--scen", draft.name,
                              "--algorithm", "v4", "--json"],
                             check=True, capture_output=True, text=True)
    finally:
        os.unlink(draft.name)
    return [problem["reference"] for problem in json.loads(run.stdout)["problems"]]


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    cli, map_path, out = sys.argv[1:4]
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1000
    draw = random.Random(int(sys.argv[5]) if len(sys.argv) > 5 else 1)
    width, height, cells = read_map(map_path)
    name = os.path.basename(map_path)
    problems = []
    while len(problems) < count:
        pairs = [(draw.choice(cells), draw.choice(cells)) for _ in range(count - len(problems))]
        found = [(start, goal, length) for (start, goal), length in
                 zip(pairs, references(cli, map_path, name, width, height, pairs))
                 if length is not None]
        if not found:
            sys.exit(f"{map_path}: none of {len(pairs)} drawn pairs has a path")
        problems += found
    with open(out, "w", encoding="ascii") as file:
        file.write("version 1\n")
        for start, goal, length in problems:
            # The benchmarks bucket their problems by length, four to a bucket.
            file.write(scen_line(math.floor(length / 4), name, width, height, start, goal,
                                 length))


if __name__ == "__main__":
    main()
