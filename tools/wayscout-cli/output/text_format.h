// Text formatted as printf would, into a string that grows to fit: no line the runner prints
// is cut short, however long a map path it quotes.
#pragma once

#include <string>

namespace wayscout::cli {

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace wayscout::cli
