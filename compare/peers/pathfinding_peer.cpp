// The script is run through the shell with every argument single-quoted, and NODE_PATH
// pointing at the installed package, so neither the build tree nor the source tree needs a
// node_modules of its own. The temporary file is removed whatever happens.
#include "compare/peers/pathfinding_peer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace wayscout::compare {

namespace {

std::string quoteForShell(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// A temporary file that is removed when it goes out of scope.
class TemporaryFile {
public:
    TemporaryFile() {
        char name[] = "/tmp/wayscout-pathfinding-XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0) {
            close(descriptor);
            path_ = name;
        }
    }
    ~TemporaryFile() {
        if (!path_.empty()) {
            std::remove(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool readFinder(std::istream& in, const std::string& name, std::size_t problemCount, int repeats,
                PathfindingFinderRun& run, std::string& error) {
    run.finder = name;
    std::string line;
    for (int r = 0; r < repeats; ++r) {
        std::string word;
        std::int64_t search = -1;
        std::int64_t clone = -1;
        if (!std::getline(in, line) || !(std::istringstream(line) >> word >> search >> clone) ||
            word != "repeat" || search < 0 || clone < 0) {
            error = name + ": a repeat's timings are missing";
            return false;
        }
        run.searchNanos.push_back(search);
        run.cloneNanos.push_back(clone);
    }
    for (std::size_t p = 0; p < problemCount; ++p) {
        std::istringstream fields;
        std::string word;
        std::size_t length = 0;
        if (std::getline(in, line)) {
            fields.str(line);
        }
        if (!(fields >> word >> length) || word != "path" || length > kCellCount) {
            error = name + ": the path of problem " + std::to_string(p) + " is missing";
            return false;
        }
        std::vector<CellIndex>& path = run.paths.emplace_back();
        for (std::size_t i = 0; i < length; ++i) {
            int x = -1;
            int y = -1;
            if (!(fields >> x >> y) || x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) {
                error = name + ": the path of problem " + std::to_string(p) + " is malformed";
                return false;
            }
            path.push_back(cellIndex(x, y));
        }
    }
    if (!std::getline(in, line) || line != "end") {
        error = name + ": the finder's record does not end";
        return false;
    }
    return true;
}

} // namespace

PathfindingSetup defaultPathfindingSetup() {
    PathfindingSetup setup;
    setup.script = std::string(WAYSCOUT_PEERS_SOURCE_DIR) + "/pathfinding_peer.js";
    setup.modulesPath = WAYSCOUT_NODE_MODULES_DIR;
    return setup;
}

void writePathfindingProblems(std::ostream& out, const ComparisonGrid& grid, MoveRules rules,
                              std::span<const GridProblem> problems, int repeats,
                              int warmupProblems) {
    out << "pathfinding-problems\n"
        << "directions " << (rules.directionCount == 8 ? 8 : 4) << '\n'
        << "repeats " << repeats << '\n'
        << "warmup " << warmupProblems << '\n'
        << "grid " << kGridSize << ' ' << kGridSize << '\n';
    for (int y = 0; y < kGridSize; ++y) {
        std::string row(kGridSize, '0');
        for (int x = 0; x < kGridSize; ++x) {
            if (grid.isWall(cellIndex(x, y))) {
                row[static_cast<std::size_t>(x)] = '1';
            }
        }
        out << row << '\n';
    }
    out << "problems " << problems.size() << '\n';
    for (const GridProblem& problem : problems) {
        out << cellX(problem.start) << ' ' << cellY(problem.start) << ' ' << cellX(problem.goal)
            << ' ' << cellY(problem.goal) << '\n';
    }
}

std::optional<std::vector<PathfindingFinderRun>> readPathfindingResults(std::istream& in,
                                                                        std::size_t problemCount,
                                                                        int repeats,
                                                                        std::string& error) {
    std::vector<PathfindingFinderRun> runs;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "done") {
            if (runs.empty()) {
                error = "the reply names no finder";
                return std::nullopt;
            }
            return runs;
        }
        std::istringstream fields(line);
        std::string word;
        std::string name;
        if (!(fields >> word >> name) || word != "finder") {
            error = "unexpected line in the reply: " + line.substr(0, 60);
            return std::nullopt;
        }
        if (!readFinder(in, name, problemCount, repeats, runs.emplace_back(), error)) {
            return std::nullopt;
        }
    }
    error = "the reply ended early";
    return std::nullopt;
}

std::optional<std::vector<PathfindingFinderRun>>
runPathfinding(const PathfindingSetup& setup, const ComparisonGrid& grid, MoveRules rules,
               std::span<const GridProblem> problems, std::string& error) {
    TemporaryFile file;
    if (file.path().empty()) {
        error = "cannot create a temporary file";
        return std::nullopt;
    }
    {
        std::ofstream out(file.path());
        writePathfindingProblems(out, grid, rules, problems, setup.repeats, setup.warmupProblems);
        if (!out.flush()) {
            error = "cannot write the problem file";
            return std::nullopt;
        }
    }
    const std::string command = "NODE_PATH=" + quoteForShell(setup.modulesPath) + ' ' +
                                quoteForShell(setup.nodeProgram) + ' ' +
                                quoteForShell(setup.script) + ' ' + quoteForShell(file.path());
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        error = "cannot start " + setup.nodeProgram;
        return std::nullopt;
    }
    std::string reply;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        reply.append(buffer, read);
    }
    const int status = pclose(pipe);
    if (status != 0) {
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        error = code == 127 ? setup.nodeProgram + " was not found"
                            : "the pathfinding script failed (status " + std::to_string(code) +
                                  "; is the package installed in " + setup.modulesPath + "?)";
        return std::nullopt;
    }
    std::istringstream in(reply);
    return readPathfindingResults(in, problems.size(), setup.repeats, error);
}

} // namespace wayscout::compare
