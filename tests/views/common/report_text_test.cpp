/*
 * Pins the text conversions the reports rely on: floating-point values with six decimals, node
 * numbers right-aligned to four places.
 */
#include "views/common/report_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace wayscout {
namespace {

// The width of four is a minimum: 7 is padded with three spaces, while -12345 is written whole.
TEST(ReportText, WritesEachPieceWithItsFixedConversion) {
    ReportText text;
    text << "f " << 0.0001f << " ... " << 1048576.0f << "\nnodes " << std::uint16_t{65535} << "\n["
         << NodeNumber{7} << "] [" << NodeNumber{-12345} << "]";
    EXPECT_EQ(text.str(), "f 0.000100 ... 1048576.000000\nnodes 65535\n[   7] [-12345]");
}

TEST(ReportText, GrowsToANumberOfAnyLength) {
    // 1e300 has 301 digits before the point; no fixed buffer cuts it short.
    const std::string written = (ReportText() << "max " << 1e300 << ")").str();
    // The terms are "max ", the digits before the point, the point with its six decimals, and the
    // closing bracket.
    ASSERT_EQ(written.size(), 4u + 301u + 7u + 1u);
    EXPECT_TRUE(written.starts_with("max 1000000000000000052504760255204420248704468581108159154"));
    EXPECT_TRUE(written.ends_with(".000000)"));
}

} // namespace
} // namespace wayscout
