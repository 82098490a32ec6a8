// The soak's random events, drawn from one seeded generator so a run repeats exactly: timer
// ticks, paints at random client sizes (too small ones included), every command id of the
// table (grayed items, accelerator-only ids and ids nothing handles included), accelerator
// keys of the table and random key strokes, each command or key with the answer a file
// dialog would give if it asked, and mouse presses, moves and releases of every button,
// mostly over the map, palette and brush boxes, sometimes anywhere or left of and above
// the client area (where a held button still reports positions).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/key_stroke.h"
#include "app/mouse_input.h"

namespace wayscout {

// What a file dialog answers: cancel, or a file of the soak's own folder.
enum class FileAnswer : std::uint8_t {
    Cancel,
    SavedMap,    // a map file the soak saved, readable and writable
    DamagedMap,  // rewritten before the event: random bytes or a damaged copy of a map
    MissingFile, // in a folder that does not exist
    Directory,   // the soak's folder itself
    UnderAFile,  // a path below a regular file
    NamedPipe,   // a pipe nothing writes to
};

struct SoakEvent {
    enum class Kind : std::uint8_t {
        Tick,
        Paint,
        Command,
        Key,
        MousePress,
        MouseMove,
        MouseRelease
    };

    Kind kind = Kind::Tick;
    int commandId = 0;
    KeyStroke stroke{};
    int width = 0;  // Paint
    int height = 0; // Paint
    int x = 0;      // mouse events
    int y = 0;
    MouseButton button = MouseButton::Left;
    FileAnswer answer = FileAnswer::Cancel;
    std::uint64_t damageSeed = 0; // for DamagedMap

    std::string describe() const;
};

class SoakEventSource {
public:
    explicit SoakEventSource(std::uint64_t seed);

    SoakEvent next();

private:
    int pick(int count);
    KeyStroke randomStroke();
    void paintSize(SoakEvent& event);
    void mousePoint(SoakEvent& event);

    std::mt19937_64 random_;
    std::vector<int> commandIds_;
    std::vector<KeyStroke> acceleratorStrokes_;
};

} // namespace wayscout
