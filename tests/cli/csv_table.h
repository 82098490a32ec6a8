// A strict reader of RFC 4180 CSV for the runner's tests: quoted fields may hold commas,
// doubled quotes and line breaks; a quote anywhere else, or an unclosed one, fails the test
// that reads it. Rows end with a line feed (a CR before it is taken too).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wayscout::cli {

using CsvRow = std::vector<std::string>;

// Throws std::runtime_error on text that is not well-formed CSV.
std::vector<CsvRow> parseCsv(std::string_view text);

// The rows as records keyed by the header row's names.
class CsvTable {
public:
    explicit CsvTable(std::string_view text);

    std::size_t size() const { return rows_.size(); }
    const CsvRow& header() const { return header_; }
    // The field of row (0 is the first after the header) under the column's name.
    const std::string& at(std::size_t row, const std::string& column) const;

private:
    CsvRow header_;
    std::vector<CsvRow> rows_;
};

} // namespace wayscout::cli
