// Writes a command id as its number, so a failing check names the id the menu and the
// accelerator table know it by.
#pragma once

#include <ostream>

#include "app/command_ids.h"

namespace wayscout {

inline std::ostream& operator<<(std::ostream& out, CommandId id) {
    return out << commandNumber(id);
}

} // namespace wayscout
