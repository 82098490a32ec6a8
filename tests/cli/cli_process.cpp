#include "cli_process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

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

// The test's own environment with the setup's changes.
std::vector<std::string> environmentFor(const CliSetup& setup) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const std::string& unset : setup.unsetEnvironment) {
            replaced = replaced || unset == name;
        }
        for (const auto& [setName, value] : setup.setEnvironment) {
            replaced = replaced || setName == name;
        }
        if (!replaced) {
            environment.push_back(variable);
        }
    }
    for (const auto& [name, value] : setup.setEnvironment) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

// The exit status, or -1 when the runner was killed or had to be.
int waitForExit(pid_t pid, int timeoutSeconds) {
    int status = 0;
    if (timeoutSeconds > 0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } else {
        waitpid(pid, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In the child, between fork and exec: only calls that are safe there. out < 0 leaves
// standard output closed. Dropping the two capabilities from the bounding set keeps them out
// of what the program gets at exec, even when it runs as root; without the right to drop
// them the process has neither anyway.
[[noreturn]] void execInChild(const char* program, char* const* argv, char* const* envp, int in,
                              int out, int err, const CliSetup& setup) {
    if (dup2(in, STDIN_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
        _exit(127);
    }
    if (out >= 0 ? dup2(out, STDOUT_FILENO) < 0 : close(STDOUT_FILENO) < 0) {
        _exit(127);
    }
    if (setup.rights == FileRights::ByPermissionBits) {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
    for (const auto& [resource, value] : setup.limits) {
        const rlimit limit{value, value};
        if (setrlimit(resource, &limit) != 0) {
            _exit(127);
        }
    }
    execve(program, argv, envp);
    _exit(127);
}

int openOutput(CliOutput output, const std::string& capturePath) {
    switch (output) {
    case CliOutput::Captured:
        return open(capturePath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    case CliOutput::Full:
        return open("/dev/full", O_WRONLY | O_CLOEXEC);
    case CliOutput::Closed:
        break;
    }
    return -1;
}

} // namespace

CliResult runCli(const std::vector<std::string>& args, const CliSetup& setup) {
    const std::string program = setup.program.empty() ? WAYSCOUT_CLI_PATH : setup.program;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = environmentFor(setup);
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    const std::string outPath = temporaryPath();
    const std::string errPath = temporaryPath();
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = openOutput(setup.output, outPath);
    const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    CliResult result;
    if (in >= 0 && err >= 0 && (out >= 0 || setup.output == CliOutput::Closed)) {
        const pid_t pid = fork();
        if (pid == 0) {
            execInChild(program.c_str(), argv.data(), envp.data(), in, out, err, setup);
        }
        if (pid > 0) {
            result.status = waitForExit(pid, setup.timeoutSeconds);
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
