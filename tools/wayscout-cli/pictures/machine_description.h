// The machine a measurement ran on, in one line for a plot's title: the processor's model,
// the processors online and the operating system, as "AMD EPYC 7B13, 15 processors,
// Debian GNU/Linux 12 (bookworm)". Parts the system does not tell are left out.
#pragma once

#include <string>

namespace wayscout::cli {

std::string machineDescription();

} // namespace wayscout::cli
