#!/usr/bin/env bash
# Starts the workbench in a real X window under Xvfb, presses F8 (the "Box on Box" preset),
# Enter (re-path), H (A* Heap), then opens the Help menu, closes it with Esc and presses
# Space (pause), and checks what the title bar says after each; then takes a screenshot.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
# Usage: window.sh WAYSCOUT SCREENSHOT_TOOL OUTPUT.png
set -euo pipefail

workbench=$1
camera=$2
shot=$3

if ! command -v xdotool >/dev/null 2>&1; then
  echo "SKIPPED: xdotool is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi
. "$(dirname "$0")/xvfb_session.sh"
for _ in $(seq 1 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

# Started from an empty directory, away from the source and build trees.
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$workbench" >"$work/app.log" 2>&1) &
app_pid=$!

window=
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^Wayscout 2D v1\.23 FINAL' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: the workbench window did not appear"
  cat "$work/app.log"
  exit 1
fi

title() { xdotool getwindowname "$window"; }

# Waits until the title matches the pattern; prints it either way.
expect_title() {
  local pattern=$1 what=$2 current=
  for _ in $(seq 1 200); do
    current=$(title)
    if [[ $current =~ $pattern ]]; then
      echo "ok: $what: $current"
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: $what: title is '$current', expected /$pattern/"
  exit 1
}

press() {
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key --window "$window" --clearmodifiers "$1"
}

expect_title '^Wayscout 2D v1\.23 FINAL  -  AI 0  -  Frame [0-9]+  -  Elapsed [0-9.]+ ms - Clock [0-9]+ \(Elapsed [0-9.]+ ms - Clock [0-9]+\) ' "start-up"

press F8
# Box on Box with the whole map as one frame's budget: the search ends within a tick.
expect_title ' \[DONE\] $' "F8 finishes the search"
press Return
expect_title ' \[DONE\] $' "Enter re-paths and finishes again"
press h
expect_title ' \[DONE\] $' "H selects A* Heap and finishes"
# Esc on a menu closes only the menu, and the keys are the canvas's again: Space pauses
# rather than opening a menu. Typed for real, so the open menu's keyboard grab applies.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key Escape
sleep 0.5
xdotool key space
expect_title '\)  \[PAUSED\]   \[DONE\] $' "Esc closes the Help menu, then Space pauses"

sleep 0.5
"$camera" "$shot"
echo "screenshot: $shot"
# The window is gone before the key's release arrives, which xdotool reports as an error.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --clearmodifiers Escape 2>/dev/null || true
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: Escape did not end the workbench"
  exit 1
fi
wait "$app_pid" || { echo "FAIL: the workbench exited with an error"; cat "$work/app.log"; exit 1; }
app_pid=
echo "ok: Escape ends the workbench"
