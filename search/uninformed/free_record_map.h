// Which of the 65535 list records 1..65535 are free, one bit each, so the search for a free
// record skips 64 taken ones at a time instead of looking at each record in turn.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace wayscout {

class FreeRecordMap {
public:
    // Every record free but those the caller takes next; record 0 is never free.
    void freeAll() {
        words_.fill(~std::uint64_t{0});
        words_[0] &= ~std::uint64_t{1};
    }
    void take(std::uint16_t record) { words_[record / 64] &= ~bit(record); }
    void release(std::uint16_t record) {
        if (record != 0) {
            words_[record / 64] |= bit(record);
        }
    }

    // The first free record in the order from - 1, from - 2, ..., 1, then 65535 and down to
    // from + 1; 0 when none is free.
    std::uint16_t firstFreeBelow(std::uint16_t from) const {
        // The records below from, in from's word and then in the words below it.
        std::uint64_t bits = words_[from / 64] & (bit(from) - 1);
        for (std::size_t word = from / 64;; --word) {
            if (bits != 0) {
                return highest(word, bits);
            }
            if (word == 0) {
                break;
            }
            bits = words_[word - 1];
        }
        // Then from the top down to the records above from.
        for (std::size_t word = words_.size() - 1; word > from / 64; --word) {
            if (words_[word] != 0) {
                return highest(word, words_[word]);
            }
        }
        const std::uint64_t above = words_[from / 64] & ~(bit(from) | (bit(from) - 1));
        return above != 0 ? highest(from / 64, above) : 0;
    }

private:
    static constexpr std::uint64_t bit(std::uint16_t record) {
        return std::uint64_t{1} << (record % 64);
    }
    static std::uint16_t highest(std::size_t word, std::uint64_t bits) {
        return static_cast<std::uint16_t>(word * 64 + 63 -
                                          static_cast<std::size_t>(std::countl_zero(bits)));
    }

    std::array<std::uint64_t, 1024> words_{};
};

} // namespace wayscout
