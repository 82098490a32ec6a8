#include "csv_table.h"

#include <algorithm>
#include <stdexcept>

namespace wayscout::cli {

std::vector<CsvRow> parseCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    throw std::runtime_error("an unclosed quoted field");
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                   !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                if (text[i] == '"' || text[i] == '\r') {
                    throw std::runtime_error("a quote or CR in an unquoted field");
                }
                field += text[i++];
            }
        }
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i >= text.size()) {
            throw std::runtime_error("a row without its line end");
        }
        row.push_back(std::move(field));
        field.clear();
        if (text[i] == '\n') {
            rows.push_back(std::move(row));
            row.clear();
        } else if (text[i] != ',') {
            throw std::runtime_error("text after a quoted field");
        }
        ++i;
    }
    return rows;
}

CsvTable::CsvTable(std::string_view text) {
    std::vector<CsvRow> rows = parseCsv(text);
    if (rows.empty()) {
        throw std::runtime_error("no header row");
    }
    header_ = std::move(rows.front());
    rows_.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
    for (const CsvRow& row : rows_) {
        if (row.size() != header_.size()) {
            throw std::runtime_error("a row with another number of fields than the header");
        }
    }
}

const std::string& CsvTable::at(std::size_t row, const std::string& column) const {
    const auto found = std::find(header_.begin(), header_.end(), column);
    if (found == header_.end()) {
        throw std::runtime_error("no column " + column);
    }
    return rows_.at(row)[static_cast<std::size_t>(found - header_.begin())];
}

} // namespace wayscout::cli
