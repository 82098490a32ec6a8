/*
 * Cuts lines into fields, parses whole numbers and words refusals for the user. The fields are
 * views into the caller's line, so the text behind them must outlive them.
 */
#include "world/text_lines.h"

#include <charconv>
#include <cstdio>

namespace wayscout {
namespace {

bool isFieldSpace(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string FileRefusal::text() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isFieldSpace(line[i])) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < line.size() && !isFieldSpace(line[i])) {
            ++i;
        }
        // After trailing spaces there is nothing left to take, so no empty field is added; a blank
        // line therefore gives an empty list, which isBlank relies on.
        if (i > begin) {
            fields.push_back(line.substr(begin, i - begin));
        }
    }
    return fields;
}

bool isBlank(std::string_view line) {
    return splitFields(line).empty();
}

std::optional<int> parseWholeNumber(std::string_view text) {
    int number = 0;
    // from_chars would accept a leading minus, so the first character is tested here to keep "-5"
    // out.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" parses but stops at the letter, while "99999999999" is consumed
    // whole and reported as out of range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::string quoteField(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string quoted(1, '\'');
    for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte >= 0x7F) {
            // Room for four characters, such as \x09, and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted += text[i];
        }
    }
    // The limit counts input bytes, so 40 escaped ones can still give 160 characters.
    if (text.size() > kLongest) {
        quoted += "...";
    }
    return quoted + '\'';
}

} // namespace wayscout
