// The arithmetic rules the searches share, kept in one place because the results are part
// of each search's visible character (a route, a report line, a panel's colours):
//  - a float expression is evaluated in double and rounded to float once, where it is kept;
//  - a float truncated to an integer is truncated from its double value, through a wide
//    signed type, then narrowed (a direct conversion of an out-of-range float is undefined);
//  - 16-bit values are computed in 32 bits and narrowed after every operation, so they wrap.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace wayscout {

constexpr float roundToFloat(double value) {
    return static_cast<float>(value);
}

inline std::int64_t truncToInt64(double value) {
    if (!(value == value)) {
        return 0; // NaN: no search produces one; keep the conversion defined regardless
    }
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit) {
        return static_cast<std::int64_t>(kLimit);
    }
    if (value <= -kLimit) {
        return -static_cast<std::int64_t>(kLimit);
    }
    return static_cast<std::int64_t>(value);
}

inline std::uint16_t truncToU16(double value) {
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(truncToInt64(value)));
}

constexpr std::uint16_t add16(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint16_t>(a + b);
}
constexpr std::uint16_t sub16(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint16_t>(a - b);
}
constexpr std::uint16_t mul16(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint16_t>(a * b);
}

} // namespace wayscout
