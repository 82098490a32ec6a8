// Event weights favour ticks and paints, as a running workbench sees them; commands and
// keys are frequent enough that every one of them comes up many times in a default run.
#include "tests/soak/soak_event_source.h"

#include "app/command_table.h"

namespace wayscout {
namespace {

// Ids no table row carries: they must change nothing.
constexpr int kUnknownIds[] = {0, -1, 1, 103, 32768, 99999};

// Client sizes around the smallest that shows the views, and the usual window sizes.
constexpr std::pair<int, int> kSizes[] = {{0, 0},       {1, 1},      {779, 528},  {780, 527},
                                          {780, 528},   {1000, 620}, {1024, 768}, {1920, 1080},
                                          {2560, 1400}, {64, 2000}};

const char* kindName(SoakEvent::Kind kind) {
    switch (kind) {
    case SoakEvent::Kind::Tick:
        return "tick";
    case SoakEvent::Kind::Paint:
        return "paint";
    case SoakEvent::Kind::Command:
        return "command";
    case SoakEvent::Kind::Key:
        return "key";
    case SoakEvent::Kind::MousePress:
        return "mouse press";
    case SoakEvent::Kind::MouseMove:
        return "mouse move";
    case SoakEvent::Kind::MouseRelease:
        return "mouse release";
    }
    return "?";
}

} // namespace

std::string SoakEvent::describe() const {
    std::string text = kindName(kind);
    switch (kind) {
    case Kind::Tick:
        break;
    case Kind::Paint:
        text += " " + std::to_string(width) + "x" + std::to_string(height);
        break;
    case Kind::Command:
        text += " " + std::to_string(commandId);
        break;
    case Kind::Key:
        text += " key " + std::to_string(static_cast<int>(stroke.key)) +
                (stroke.keypad ? " keypad" : "") + (stroke.alt ? " alt" : "") +
                (stroke.ctrl ? " ctrl" : "") + (stroke.shift ? " shift" : "") + " char " +
                std::to_string(static_cast<int>(stroke.character));
        break;
    case Kind::MousePress:
    case Kind::MouseMove:
    case Kind::MouseRelease:
        text += std::string(button == MouseButton::Left    ? " left"
                            : button == MouseButton::Right ? " right"
                                                           : " middle") +
                " at " + std::to_string(x) + "," + std::to_string(y);
        break;
    }
    if (kind == Kind::Command || kind == Kind::Key) {
        text += " answer " + std::to_string(static_cast<int>(answer));
    }
    return text;
}

SoakEventSource::SoakEventSource(std::uint64_t seed) : random_(seed) {
    for (const CommandEntry& entry : commandTable()) {
        if (entry.kind == CommandEntry::Kind::Item || entry.kind == CommandEntry::Kind::KeyOnly) {
            commandIds_.push_back(commandNumber(entry.id));
        }
        for (const Accelerator& key : entry.keys) {
            KeyStroke stroke;
            if (key.kind == Accelerator::Kind::Virtual) {
                stroke.key = key.key;
                stroke.keypad = key.keypad;
                stroke.alt = key.alt;
                stroke.ctrl = key.ctrl;
            } else if (key.kind == Accelerator::Kind::Character) {
                stroke.character = key.character;
                stroke.alt = key.alt;
            } else {
                continue;
            }
            acceleratorStrokes_.push_back(stroke);
        }
    }
    commandIds_.insert(commandIds_.end(), std::begin(kUnknownIds), std::end(kUnknownIds));
}

int SoakEventSource::pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

KeyStroke SoakEventSource::randomStroke() {
    KeyStroke stroke;
    const int lastNamed = static_cast<int>(Key::F12);
    switch (pick(3)) {
    case 0:
        stroke.key = static_cast<Key>(0x100 + pick(lastNamed - 0x100 + 1));
        break;
    case 1:
        stroke.key = asciiKey(static_cast<char>(pick(2) == 0 ? 'A' + pick(26) : '0' + pick(10)));
        break;
    default:
        stroke.key = Key::None;
        break;
    }
    stroke.keypad = pick(4) == 0;
    stroke.alt = pick(4) == 0;
    stroke.ctrl = pick(4) == 0;
    stroke.shift = pick(3) == 0;
    stroke.character = pick(3) == 0 ? 0 : static_cast<char>(32 + pick(95));
    return stroke;
}

void SoakEventSource::paintSize(SoakEvent& event) {
    if (pick(3) == 0) {
        event.width = pick(2200);
        event.height = pick(1400);
        return;
    }
    const auto [width, height] = kSizes[pick(static_cast<int>(std::size(kSizes)))];
    event.width = width;
    event.height = height;
}

// Over the Draw Mode view's map, palette and brush boxes (and the top-left panel) mostly.
void SoakEventSource::mousePoint(SoakEvent& event) {
    const int where = pick(10);
    if (where < 7) {
        event.x = pick(660);
        event.y = pick(540);
    } else if (where < 9) {
        event.x = pick(2200);
        event.y = pick(1400);
    } else {
        event.x = pick(700) - 100;
        event.y = pick(700) - 100;
    }
}

SoakEvent SoakEventSource::next() {
    SoakEvent event;
    const int roll = pick(100);
    if (roll < 33) {
        event.kind = SoakEvent::Kind::Tick;
    } else if (roll < 45) {
        event.kind = SoakEvent::Kind::Paint;
        paintSize(event);
    } else if (roll < 65) {
        event.kind = roll < 50   ? SoakEvent::Kind::MousePress
                     : roll < 62 ? SoakEvent::Kind::MouseMove
                                 : SoakEvent::Kind::MouseRelease;
        const int button = pick(20);
        event.button = button < 11   ? MouseButton::Left
                       : button < 18 ? MouseButton::Right
                                     : MouseButton::Middle;
        mousePoint(event);
    } else if (roll < 83) {
        event.kind = SoakEvent::Kind::Command;
        event.commandId =
            commandIds_[static_cast<std::size_t>(pick(static_cast<int>(commandIds_.size())))];
    } else {
        event.kind = SoakEvent::Kind::Key;
        event.stroke = pick(3) == 0 ? randomStroke()
                                    : acceleratorStrokes_[static_cast<std::size_t>(
                                          pick(static_cast<int>(acceleratorStrokes_.size())))];
        // A character accelerator takes the character whatever Shift it took to type it.
        if (event.stroke.key == Key::None && pick(2) == 0) {
            event.stroke.shift = true;
        }
    }
    if (event.kind == SoakEvent::Kind::Command || event.kind == SoakEvent::Kind::Key) {
        event.answer = static_cast<FileAnswer>(pick(static_cast<int>(FileAnswer::NamedPipe) + 1));
        event.damageSeed = random_();
    }
    return event;
}

} // namespace wayscout
