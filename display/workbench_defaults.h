// The workbench's fixed values, named once for the shell, the views, the status, the window
// and the runner: the frame timer's start-up interval, the smallest client area the views
// are drawn in, and the version texts of the title bar and the About box.
#pragma once

#include <cstdint>

namespace wayscout {

// Ten frames a second.
inline constexpr std::int32_t kStartUpTimerIntervalMs = 100;

// Below this client area every view gives way to the too-small screen.
inline constexpr std::int32_t kMinClientWidth = 780;
inline constexpr std::int32_t kMinClientHeight = 528;

// WAYSCOUT_VERSION is the project's version, handed down by the build.
inline constexpr const char* kWindowTitle = "Wayscout 2D v" WAYSCOUT_VERSION " FINAL";
inline constexpr const char* kAboutText = "Wayscout2D Version " WAYSCOUT_VERSION " FINAL";

} // namespace wayscout
