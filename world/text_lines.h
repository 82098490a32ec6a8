// The line-by-line reading that the text map and scenario readers share: lines numbered from
// 1 as an editor shows them, a trailing carriage return dropped so files written on either
// system read alike, fields split at runs of spaces and tabs, whole numbers parsed strictly.
// A refusal names the line it failed on, so a user can go straight to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wayscout {

// Why a text file was refused: the line (from 1; 0 for the file as a whole) and what was
// wrong with it.
struct FileRefusal {
    int line = 0;
    std::string message;

    // "line 5: message", or the message alone for the file as a whole.
    std::string text() const;
};

class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    // The next line without its line end; false after the last one. Text after the last
    // line end is a line of its own, an empty rest is not.
    bool next(std::string_view& line) {
        if (rest_.empty()) {
            return false;
        }
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        ++number_;
        return true;
    }

    // The number of the line next() gave last.
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// The fields of a line, split at runs of spaces and tabs.
std::vector<std::string_view> splitFields(std::string_view line);

bool isBlank(std::string_view line);

// Digits only, within int; no sign, no spaces.
std::optional<int> parseWholeNumber(std::string_view text);

// A field quoted for a message, its control and non-ASCII bytes escaped and a long field cut
// short, so a refusal is one printable line whatever the file held.
std::string quoteField(std::string_view text);

} // namespace wayscout
