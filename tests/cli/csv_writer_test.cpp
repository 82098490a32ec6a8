#include "tools/wayscout-cli/output/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "csv_table.h"

namespace wayscout::cli {
namespace {

struct QuoteCase {
    const char* text;
    const char* field;
};

TEST(CsvWriter, QuotesExactlyTheFieldsThatNeedIt) {
    const QuoteCase cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"caf\xC3\xA9 'x' ;", "caf\xC3\xA9 'x' ;"},
    };
    for (const QuoteCase& c : cases) {
        std::ostringstream out;
        CsvWriter(out).field(c.text).field("next").endRow();
        EXPECT_EQ(out.str(), std::string(c.field) + ",next\n") << c.text;
        const std::vector<CsvRow> rows = parseCsv(out.str());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (CsvRow{c.text, "next"}));
    }
}

TEST(CsvWriter, NumbersReadBackToTheirValues) {
    std::ostringstream out;
    CsvWriter csv(out);
    csv.field(-3).field(std::int64_t{1} << 40).field(0.1).field(static_cast<double>(1.4f));
    csv.field(true).field(false).endRow();
    csv.field(1).endRow();
    EXPECT_EQ(out.str(), "-3,1099511627776,0.1,1.399999976158142,true,false\n1\n");
}

} // namespace
} // namespace wayscout::cli
