// The keys the monkey presses: every accelerator of the workbench's command table as the X
// keys a user would press for it, modifiers first. The one command that ends the program is
// left out, since the run checks a window that must stay open.
#pragma once

#include <vector>

namespace wayscout::monkey {

class XDisplay;

// X key symbols (KeySym), named without Xlib here: its macros would break the workbench's
// headers that include this one.
using KeyChord = std::vector<unsigned long>;

std::vector<KeyChord> acceleratorChords(const XDisplay& display);

} // namespace wayscout::monkey
