// A key press as the accelerator table sees it, free of any toolkit: the virtual key, whether
// it came from the numeric keypad, the modifiers, and the character it types.
//
// Two kinds of accelerator exist. A virtual-key accelerator names a key and the exact Alt and
// Ctrl state, with Shift up; a character accelerator names the typed character, whatever
// Shift it took to type it. Keeping both the key and the character lets the keypad '/' (a
// virtual key) and the main keyboard's '/' (a character) reach different commands.
#pragma once

#include <cstdint>

namespace wayscout {

// Virtual keys. Letters and digits are their upper-case ASCII codes; the keypad's 0, +, -, *
// and / are '0', '+', '-', '*' and '/' with the keypad flag set. The named keys lie above the
// ASCII range.
enum class Key : std::uint16_t {
    None = 0,
    Tab = 0x100,
    Enter,
    Backspace,
    Space,
    Pause,
    Insert,
    Delete,
    Escape,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

constexpr Key asciiKey(char c) {
    return static_cast<Key>(static_cast<unsigned char>(c));
}

constexpr Key functionKey(int n) {
    return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
}

struct KeyStroke {
    Key key = Key::None;
    bool keypad = false;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    char character = 0; // the printable character the key types, 0 if none
};

// One entry of the accelerator table.
struct Accelerator {
    enum class Kind : std::uint8_t { None, Virtual, Character };

    Kind kind = Kind::None;
    Key key = Key::None; // Virtual
    char character = 0;  // Character
    bool keypad = false;
    bool alt = false;
    bool ctrl = false;

    constexpr bool matchesVirtual(const KeyStroke& stroke) const {
        return kind == Kind::Virtual && stroke.key == key && stroke.keypad == keypad &&
               stroke.alt == alt && stroke.ctrl == ctrl && !stroke.shift;
    }
    constexpr bool matchesCharacter(const KeyStroke& stroke) const {
        return kind == Kind::Character && stroke.character != 0 && stroke.character == character &&
               stroke.alt == alt && !stroke.ctrl;
    }
};

constexpr Accelerator virtualKey(Key key) {
    return Accelerator{Accelerator::Kind::Virtual, key, 0, false, false, false};
}
constexpr Accelerator letterKey(char c) {
    return virtualKey(asciiKey(c));
}
constexpr Accelerator keypadKey(char c) {
    return Accelerator{Accelerator::Kind::Virtual, asciiKey(c), 0, true, false, false};
}
constexpr Accelerator altKey(Key key) {
    return Accelerator{Accelerator::Kind::Virtual, key, 0, false, true, false};
}
constexpr Accelerator ctrlKey(Key key) {
    return Accelerator{Accelerator::Kind::Virtual, key, 0, false, false, true};
}
constexpr Accelerator characterKey(char c) {
    return Accelerator{Accelerator::Kind::Character, Key::None, c, false, false, false};
}
constexpr Accelerator altCharacterKey(char c) {
    return Accelerator{Accelerator::Kind::Character, Key::None, c, false, true, false};
}

} // namespace wayscout
