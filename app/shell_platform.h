// Everything the shell asks of the window system, in one narrow interface: the Qt window
// implements it, the tests fake it. Nothing here decides anything; the shell does.
#pragma once

#include <optional>
#include <string>

namespace wayscout {

enum class FileDialogKind { Open, Save };
enum class HelpCommand { Contents, Index, Find };

class ShellPlatform {
public:
    virtual ~ShellPlatform() = default;

    // (Re)start the one frame timer: the next tick comes intervalMs after this call.
    virtual void restartTimer(int intervalMs) = 0;
    // Invalidate the whole client area; the paint follows later, once.
    virtual void requestRepaint() = 0;
    // A file name from the user, or nothing when the dialog is cancelled. The filter holds
    // the dialog's name patterns, entries separated by ";;", the first one chosen at first.
    // The dialog opens in `folder`; the save dialog accepts only the name of a file that
    // exists.
    virtual std::optional<std::string> askFileName(FileDialogKind kind, const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& folder) = 0;
    virtual void openHelp(HelpCommand command) = 0;
    virtual void showAbout() = 0;
    // Destroy the window: the timer stops and the program ends.
    virtual void quit() = 0;
};

} // namespace wayscout
