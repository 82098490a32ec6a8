// Text formatted as printf would, into a string that grows to fit: no line the runner prints
// is cut short, however long a map path it quotes. And a message kept to one line.
#pragma once

#include <string>
#include <string_view>

namespace wayscout::cli {

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The message on one line whatever the arguments it quotes: line ends, tabs and other
// control characters are escaped (\n, \r, \t, \xHH).
std::string oneLine(std::string_view message);

} // namespace wayscout::cli
