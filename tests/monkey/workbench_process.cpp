#include "tests/monkey/workbench_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <fstream>
#include <thread>

namespace wayscout::monkey {
namespace {

bool isReportLine(const std::string& line) {
    return line.find("runtime error:") != std::string::npos ||
           (line.find("Sanitizer") != std::string::npos &&
            (line.find("ERROR:") != std::string::npos ||
             line.find("SUMMARY:") != std::string::npos));
}

} // namespace

WorkbenchProcess::WorkbenchProcess(const std::string& program, const std::string& log) : log_(log) {
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output);
}

WorkbenchProcess::~WorkbenchProcess() {
    if (started() && running()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
    }
}

bool WorkbenchProcess::running() {
    if (!started() || ended_) {
        return false;
    }
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
        ended_ = true;
    }
    return !ended_;
}

bool WorkbenchProcess::waitForEnd(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string WorkbenchProcess::howItEnded() const {
    if (!ended_) {
        return started() ? "still running" : "never started";
    }
    if (WIFEXITED(status_)) {
        return "exit status " + std::to_string(WEXITSTATUS(status_));
    }
    return "killed by signal " + std::to_string(WTERMSIG(status_));
}

bool WorkbenchProcess::endedCleanly() const {
    return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

std::string WorkbenchProcess::sanitizerReport() const {
    std::ifstream log(log_);
    std::string line;
    while (std::getline(log, line)) {
        if (isReportLine(line)) {
            return line;
        }
    }
    return {};
}

std::string WorkbenchProcess::logTail(int lines) const {
    std::ifstream log(log_);
    std::deque<std::string> tail;
    std::string line;
    while (std::getline(log, line)) {
        tail.push_back(line);
        if (static_cast<int>(tail.size()) > lines) {
            tail.pop_front();
        }
    }
    std::string text;
    for (const std::string& kept : tail) {
        text += "  | " + kept + "\n";
    }
    return text;
}

} // namespace wayscout::monkey
