# Sourced by the real-window tests: a scratch directory in $work, a private runtime
# directory, the leak suppressions for the desktop libraries, and an Xvfb server of its own
# on $DISPLAY, all removed again on exit (with the process in $app_pid, if one is set).
# Exits 77 (skipped) when Xvfb is missing or cannot start.
# Usage: [xvfb_screen=WxHxD] . xvfb_session.sh   (the screen defaults to 1280x800x24)

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (scripts/install-deps.sh test installs it)"
  exit 77
fi

session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# A sanitizer build checks for leaks at exit; the desktop libraries' own are not ours.
export LSAN_OPTIONS="suppressions=$session_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xvfb_pid=
app_pid=
end_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

# Xvfb picks a free display number itself and writes it to the descriptor it is given.
Xvfb -displayfd 5 -screen 0 "${xvfb_screen:-1280x800x24}" -nolisten tcp 5>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 1 100); do
  display=$(cat "$work/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "SKIPPED: Xvfb could not start:"
  cat "$work/xvfb.log"
  exit 77
fi
export DISPLAY=:$display
