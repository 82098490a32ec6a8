// The arithmetic rules the searches share, kept in one place because the results are part
// of each search's visible character (a route, a report line):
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

// A colour component value / maximum x scale (255 unless a panel says otherwise), truncated
// toward zero, as the panels draw it.
inline std::uint32_t scaledComponent(double value, double maximum, double scale = 255.0) {
    return static_cast<std::uint32_t>(truncToInt64(value / maximum * scale)) & 0xFFu;
}

// The same component written as value x (1 / maximum) x scale, the form the float views
// use; the reciprocal is a double unless a view keeps it as a float.
inline std::uint32_t reciprocalScaledComponent(double value, double reciprocal,
                                               double scale = 255.0) {
    return static_cast<std::uint32_t>(truncToInt64(value * reciprocal * scale)) & 0xFFu;
}

} // namespace wayscout
