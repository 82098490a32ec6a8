#include "cli_process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace wayscout::cli {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string temporaryPath() {
    char name[] = "/tmp/wayscout_cli_test_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        throw std::runtime_error("mkstemp failed");
    }
    close(fd);
    return name;
}

// In the child, between fork and exec: only calls that are safe there. Dropping the two
// capabilities from the bounding set keeps them out of what the program gets at exec, even
// when it runs as root; without the right to drop them the process has neither anyway.
[[noreturn]] void execInChild(const char* program, char* const* argv, int in, int out, int err,
                              FileRights rights) {
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(err, STDERR_FILENO) < 0) {
        _exit(127);
    }
    if (rights == FileRights::ByPermissionBits) {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
    execve(program, argv, environ);
    _exit(127);
}

} // namespace

CliResult runCli(const std::vector<std::string>& args, FileRights rights) {
    const std::string program = WAYSCOUT_CLI_PATH;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    const std::string outPath = temporaryPath();
    const std::string errPath = temporaryPath();
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open(outPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    CliResult result;
    if (in >= 0 && out >= 0 && err >= 0) {
        const pid_t pid = fork();
        if (pid == 0) {
            execInChild(program.c_str(), argv.data(), in, out, err, rights);
        }
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid) {
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    for (const int fd : {in, out, err}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}

} // namespace wayscout::cli
