// Windows come and go while the monkey looks at them, so a request on a window that has just
// gone is not an error of the run: the error handler ignores what the server says and every
// query reports "nothing" instead.
#include "tests/monkey/x_display.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace wayscout::monkey {
namespace {

using Clock = std::chrono::steady_clock;

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, left));
}

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

} // namespace

XDisplay::XDisplay() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) {
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    XSetErrorHandler(ignoreErrors);
    root_ = DefaultRootWindow(display_);
    // The toolkit sends the ping's answer to the root window's structure listeners.
    XSelectInput(display_, root_, StructureNotifyMask);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    ping_ = XInternAtom(display_, "_NET_WM_PING", False);
    deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8String_ = XInternAtom(display_, "UTF8_STRING", False);
}

XDisplay::~XDisplay() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

WindowSize XDisplay::screenSize() const {
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

KeySym XDisplay::keysymOf(const std::string& name) {
    const KeySym keysym = XStringToKeysym(name.c_str());
    return keysym == NoSymbol ? 0 : keysym;
}

std::string XDisplay::nameOf(KeySym keysym) {
    const char* name = XKeysymToString(keysym);
    return name == nullptr ? std::string() : std::string(name);
}

bool XDisplay::needsShift(KeySym keysym) const {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    return code != 0 && XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
           XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
}

void XDisplay::pressChord(const std::vector<KeySym>& keys) {
    std::vector<KeyCode> codes;
    for (const KeySym keysym : keys) {
        if (const KeyCode code = XKeysymToKeycode(display_, keysym); code != 0) {
            codes.push_back(code);
        }
    }
    for (const KeyCode code : codes) {
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
    }
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    }
    XFlush(display_);
}

void XDisplay::typeText(const std::string& text) {
    for (const char c : text) {
        // Printable ASCII characters are their own keysyms.
        const auto keysym = static_cast<KeySym>(static_cast<unsigned char>(c));
        if (needsShift(keysym)) {
            pressChord({XK_Shift_L, keysym});
        } else {
            pressChord({keysym});
        }
    }
}

void XDisplay::pressButton(int button, bool down) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), down ? True : False, CurrentTime);
    XFlush(display_);
}

void XDisplay::movePointer(Window window, int x, int y) {
    int rootX = x;
    int rootY = y;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    const WindowSize screen = screenSize();
    rootX = std::clamp(rootX, 0, screen.width - 1);
    rootY = std::clamp(rootY, 0, screen.height - 1);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XFlush(display_);
}

void XDisplay::moveResize(Window window, int width, int height) {
    XMoveResizeWindow(display_, window, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XFlush(display_);
}

void XDisplay::focus(Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XFlush(display_);
}

void XDisplay::focusRoot() {
    XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(display_);
}

void XDisplay::sendProtocol(Window window, Atom protocol, long data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = data;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void XDisplay::askToClose(Window window) {
    sendProtocol(window, deleteWindow_, CurrentTime);
}

std::vector<Window> XDisplay::topLevels() {
    std::vector<Window> windows;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count) == 0) {
        return windows;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.override_redirect == False) {
            windows.push_back(children[i]);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return windows;
}

std::string XDisplay::title(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8String_, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr) {
        text.assign(reinterpret_cast<const char*>(data), items);
    }
    if (data != nullptr) {
        XFree(data);
    }
    if (text.empty()) {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
            text = name;
            XFree(name);
        }
    }
    return text;
}

WindowSize XDisplay::size(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    return {attributes.width, attributes.height};
}

std::vector<unsigned long> XDisplay::pixelColumn(Window window, int x, int rows) {
    std::vector<unsigned long> column;
    XImage* image =
        XGetImage(display_, window, x, 0, 1, static_cast<unsigned>(rows), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return column;
    }
    for (int y = 0; y < rows; ++y) {
        column.push_back(XGetPixel(image, 0, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return column;
}

Window XDisplay::waitForWindow(const std::string& prefix, double seconds) {
    const Clock::time_point deadline = after(seconds);
    do {
        for (const Window window : topLevels()) {
            if (title(window).starts_with(prefix)) {
                return window;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    return 0;
}

bool XDisplay::ping(Window window, double seconds) {
    // The serial stands where the timestamp goes; the answer carries it back.
    const long serial = ++pingSerial_;
    sendProtocol(window, ping_, serial);
    const Clock::time_point deadline = after(seconds);
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent answer{};
            XNextEvent(display_, &answer);
            if (answer.type == ClientMessage && answer.xclient.window == root_ &&
                answer.xclient.data.l[0] == static_cast<long>(ping_) &&
                answer.xclient.data.l[1] == serial) {
                return true;
            }
        }
        const int left = millisecondsLeft(deadline);
        if (left == 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, left);
    }
}

} // namespace wayscout::monkey
