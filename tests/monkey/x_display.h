// The monkey's hands and eyes on the X server: input sent through the XTest extension, as a
// user's keyboard and mouse would send it, and the questions the run asks of the windows
// (which top-level windows are showing, their titles and sizes, a column of their pixels).
//
// Whether the workbench answers is asked with the window manager's ping: a _NET_WM_PING
// message to its window, which the toolkit sends back to the root window from its event
// loop. An answer means every event sent before the ping has been handled.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace wayscout::monkey {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class XDisplay {
public:
    // Connects to $DISPLAY; valid() says whether that worked and XTest is there.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool valid() const { return display_ != nullptr; }
    WindowSize screenSize() const;

    // Key names as X spells them ("Alt_L", "o", "KP_Add"); 0 for an unknown name.
    static KeySym keysymOf(const std::string& name);
    static std::string nameOf(KeySym keysym);
    // True when the key that types keysym needs Shift for it.
    bool needsShift(KeySym keysym) const;

    // Pressed in order, released in reverse.
    void pressChord(const std::vector<KeySym>& keys);
    // Types printable ASCII into the focused window, with Shift where a character needs it.
    void typeText(const std::string& text);
    void pressButton(int button, bool down);
    // The pointer to a point in the window's coordinates, held to the screen.
    void movePointer(Window window, int x, int y);
    // To the screen's top-left corner at this size, so as much of it as can be is on screen.
    void moveResize(Window window, int width, int height);
    void focus(Window window);
    void focusRoot();
    // What a title bar's close button sends.
    void askToClose(Window window);

    // The viewable top-level windows that are not popups (menus and tooltips are).
    std::vector<Window> topLevels();
    std::string title(Window window);
    WindowSize size(Window window);
    // The window's pixels in column x, rows 0..rows-1, as 0xRRGGBB; empty when unreadable.
    std::vector<unsigned long> pixelColumn(Window window, int x, int rows);
    // The first viewable top-level window whose title starts with prefix, waiting up to
    // seconds for it; 0 when none came.
    Window waitForWindow(const std::string& prefix, double seconds);

    // Pings the window and waits up to seconds for its answer.
    bool ping(Window window, double seconds);

private:
    // A window manager's message: protocol, its data, and the window it is about.
    void sendProtocol(Window window, Atom protocol, long data);

    Display* display_ = nullptr;
    Window root_ = 0;
    Atom protocols_ = 0;
    Atom ping_ = 0;
    Atom deleteWindow_ = 0;
    Atom netWmName_ = 0;
    Atom utf8String_ = 0;
    long pingSerial_ = 0;
};

} // namespace wayscout::monkey
