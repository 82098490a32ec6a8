#include "views/common/report_text.h"

#include <cstdarg>
#include <cstdio>

namespace wayscout {
namespace {

// Appends the conversion sized by what it writes, so a long number is never cut short. Only
// the literal formats below reach it, each checked against its argument by the compiler.
[[gnu::format(printf, 2, 3)]] void appendFormatted(std::string& text, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data() + at, static_cast<std::size_t>(length) + 1, format, arguments);
    text.resize(at + static_cast<std::size_t>(length));
    va_end(arguments);
}

} // namespace

ReportText& ReportText::operator<<(std::string_view text) {
    text_ += text;
    return *this;
}

ReportText& ReportText::operator<<(int value) {
    appendFormatted(text_, "%d", value);
    return *this;
}

ReportText& ReportText::operator<<(double value) {
    appendFormatted(text_, "%f", value);
    return *this;
}

ReportText& ReportText::operator<<(NodeNumber number) {
    appendFormatted(text_, "%4d", number.value);
    return *this;
}

} // namespace wayscout
