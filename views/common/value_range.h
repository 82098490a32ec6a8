// The minimum and maximum of a value over a search's node records, as the reports show them:
// each starts at a fixed value and is replaced only by a strictly smaller or larger value, so
// an empty set reports the starting values.
#pragma once

#include <cstdint>

namespace wayscout {

template <class T> struct ValueRange {
    T minimum;
    T maximum;

    void include(T value) {
        if (value < minimum) {
            minimum = value;
        }
        if (value > maximum) {
            maximum = value;
        }
    }
};

// The starting values of the reports: 65535 and 1 for the 16-bit searches, 2^20 and 0.0001
// for the float ones, so a maximum is never zero and every shade divides safely.
inline constexpr ValueRange<std::uint16_t> kIntegerReportRange{65535, 1};
inline constexpr ValueRange<float> kFloatReportRange{1048576.0f, 0.0001f};

} // namespace wayscout
