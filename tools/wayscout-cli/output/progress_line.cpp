#include "tools/wayscout-cli/output/progress_line.h"

#include <unistd.h>

#include <iostream>

namespace wayscout::cli {

namespace {

constexpr std::chrono::seconds kQuietStart{1};
constexpr std::chrono::milliseconds kRefresh{100};

} // namespace

ProgressLine::ProgressLine(std::string label)
    : label_(std::move(label)), terminal_(isatty(STDERR_FILENO) != 0), start_(Clock::now()) {}

ProgressLine::~ProgressLine() {
    if (shown_) {
        std::cerr << "\r\033[K" << std::flush;
    }
}

void ProgressLine::update(const std::string& what) {
    if (!terminal_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    if (now - start_ < kQuietStart || (shown_ && now - lastShown_ < kRefresh)) {
        return;
    }
    std::cerr << "\r\033[K" << label_ << ": " << what << std::flush;
    shown_ = true;
    lastShown_ = now;
}

} // namespace wayscout::cli
