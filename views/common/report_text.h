// Report and caption text built piece by piece with the fixed conversions every report
// uses: a whole number as printf's %d, a real number with six decimals as %f, a node number
// right-aligned in four columns as %4d. The text grows to whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace wayscout {

// A node number shown in four columns.
struct NodeNumber {
    int value;
};

class ReportText {
public:
    ReportText& operator<<(std::string_view text);
    ReportText& operator<<(int value);
    ReportText& operator<<(double value);
    ReportText& operator<<(NodeNumber number);

    const std::string& str() const { return text_; }

private:
    std::string text_;
};

} // namespace wayscout
