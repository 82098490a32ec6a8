// The workbench under test, started by the monkey with its output in a log of its own: the
// sanitizers write their reports there, and a report or an unclean end fails the run.
#pragma once

#include <sys/types.h>

#include <string>

namespace wayscout::monkey {

class WorkbenchProcess {
public:
    // Starts the program in the current directory, its standard output and error into log.
    WorkbenchProcess(const std::string& program, const std::string& log);
    // A workbench still running is killed.
    ~WorkbenchProcess();
    WorkbenchProcess(const WorkbenchProcess&) = delete;
    WorkbenchProcess& operator=(const WorkbenchProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running();
    // Waits up to seconds for the end; true when it came.
    bool waitForEnd(double seconds);
    // "still running", "exit status N" or "killed by signal N".
    std::string howItEnded() const;
    bool endedCleanly() const;
    // The first line of a sanitizer report in the log, or empty.
    std::string sanitizerReport() const;
    // The log's last lines, for a failure message.
    std::string logTail(int lines) const;

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string log_;
};

} // namespace wayscout::monkey
