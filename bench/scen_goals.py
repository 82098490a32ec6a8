#!/usr/bin/env python3
"""Times `wayscout-cli scen` against its goals on benchmark maps, in interleaved rounds (every
command once a round, in turn), and prints the medians as a Markdown table:

- per map, `scen --algorithm v4` wall at one worker and at the default, against the sum of
  v4's own search times (the JSON's per-search milliseconds) plus the process start (`run` on
  a one-move problem): the goal is a ratio of at most 3;
- on the first map, `--algorithm v4` and `--algorithm all` with one worker against eight:
  the goals are at least 4x and 6x.

MAP_DIR holds NAME.map with NAME.map.1000.scen beside it (see scen_problems.py).
Usage: bench/scen_goals.py WAYSCOUT_CLI MAP_DIR ROUNDS NAME [NAME...]
"""

import json
import os
import statistics
import subprocess
import sys
import time

START = ["run", "--generate", "Clear Path", "--start", "10,10", "--goal", "11,10"]


def timed(command):
    """Wall seconds of one run, and its standard output."""
    begin = time.perf_counter()
    run = subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return time.perf_counter() - begin, run.stdout


def search_seconds(output):
    problems = json.loads(output)["problems"]
    return sum(a["milliseconds"] for p in problems for a in p["algorithms"]) / 1000.0


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    cli, folder, rounds, names = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]

    def scen(name, algorithm, jobs):
        path = os.path.join(folder, name + ".map")
        command = [cli, "scen", "--map", path, "--scen", path + ".1000.scen",
                   "--algorithm", algorithm, "--json"]
        return command + (["--jobs", str(jobs)] if jobs else [])

    commands = {("start",): [cli] + START}
    for name in names:
        commands[(name, "v4", 1)] = scen(name, "v4", 1)
        commands[(name, "v4", 0)] = scen(name, "v4", 0)
    commands[(names[0], "v4", 8)] = scen(names[0], "v4", 8)
    commands[(names[0], "all", 1)] = scen(names[0], "all", 1)
    commands[(names[0], "all", 8)] = scen(names[0], "all", 8)
    walls = {key: [] for key in commands}
    searches = {key: [] for key in commands}
    for _ in range(rounds):
        for key, command in commands.items():
            wall, output = timed(command)
            walls[key].append(wall)
            if key[0] != "start":
                searches[key].append(search_seconds(output))
    wall = {key: statistics.median(values) for key, values in walls.items()}
    start = wall[("start",)]

    print(f"process start (`run`, one move): {start * 1000:.1f} ms; medians of {rounds} rounds")
    print()
    print("| map | v4 searching ms | wall ms, 1 worker | ratio | wall ms, default workers "
          "| ratio |")
    print("|---|---:|---:|---:|---:|---:|")
    for name in names:
        one = (name, "v4", 1)
        searching = statistics.median(searches[one])
        bound = searching + start
        print(f"| {name} | {searching * 1000:.1f} | {wall[one] * 1000:.1f} | "
              f"{wall[one] / bound:.2f} | {wall[(name, 'v4', 0)] * 1000:.1f} | "
              f"{wall[(name, 'v4', 0)] / (statistics.median(searches[(name, 'v4', 0)]) + start):.2f} |")
    print()
    first = names[0]
    for algorithm in ("v4", "all"):
        one, eight = wall[(first, algorithm, 1)], wall[(first, algorithm, 8)]
        print(f"{first}, --algorithm {algorithm}: 1 worker {one * 1000:.0f} ms, 8 workers "
              f"{eight * 1000:.0f} ms, {one / eight:.2f}x")


if __name__ == "__main__":
    main()
