// The minimum and maximum of a value over the node records, as the reports show them: each
// starts at a fixed value and is replaced only by a strictly smaller or larger value, so an
// empty set reports the starting values.
#pragma once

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

} // namespace wayscout
