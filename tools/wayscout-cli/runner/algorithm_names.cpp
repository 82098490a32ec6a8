#include "tools/wayscout-cli/runner/algorithm_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace wayscout::cli {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string_view algorithmName(AlgorithmId id) {
    const AlgorithmRow* row = findAlgorithmRow(id);
    return row != nullptr ? row->displayName : std::string_view("none");
}

std::string_view algorithmKey(AlgorithmId id) {
    const AlgorithmRow* row = findAlgorithmRow(id);
    return row != nullptr ? row->shortName : std::string_view("none");
}

std::string algorithmIdRange() {
    return std::to_string(algorithmNumber(kAlgorithmCatalog.front().id)) + ".." +
           std::to_string(algorithmNumber(kAlgorithmCatalog.back().id));
}

std::optional<AlgorithmId> findAlgorithm(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
        for (const AlgorithmRow& row : kAlgorithmCatalog) {
            if (algorithmNumber(row.id) == number) {
                return row.id;
            }
        }
        return std::nullopt;
    }
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        if (sameIgnoringCase(text, row.shortName) || sameIgnoringCase(text, row.className)) {
            return row.id;
        }
    }
    return std::nullopt;
}

} // namespace wayscout::cli
