// A progress line on stderr for a long run. It shows only where someone watches the
// terminal, and only once the run has taken a second, so short runs and logs stay clean; it
// is rewritten in place at most ten times a second and cleared when the run ends.
#pragma once

#include <chrono>
#include <string>

namespace wayscout::cli {

class ProgressLine {
public:
    explicit ProgressLine(std::string label);
    ~ProgressLine();

    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // What the run is doing now; cheap while nothing is shown.
    void update(const std::string& what);

private:
    using Clock = std::chrono::steady_clock;

    std::string label_;
    bool terminal_;
    bool shown_ = false;
    Clock::time_point start_;
    Clock::time_point lastShown_;
};

} // namespace wayscout::cli
