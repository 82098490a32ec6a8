// The program's one random sequence: state 1 at start, never reseeded, shared in program
// order by the agents, the random presets and the map generators. The shell owns the one
// instance and hands it to each user; tests start from a fresh one.
#pragma once

#include <cstdint>

namespace wayscout {

class RandomSequence {
public:
    // A value 0..32767.
    int draw() {
        state_ = state_ * 214013u + 2531011u;
        ++drawCount_;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    std::uint32_t state() const { return state_; }
    std::uint64_t drawCount() const { return drawCount_; }

private:
    std::uint32_t state_ = 1;
    std::uint64_t drawCount_ = 0;
};

} // namespace wayscout
