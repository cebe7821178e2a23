#!/usr/bin/env bash
# Play scripts in a window: the village's panels script runs to its end under SDL's
# offscreen driver and under Xvfb (each skipped when this machine lacks it), its
# `screenshot` writes the picture a player would see, and under Xvfb `key f11` takes the
# window to the whole screen and back; headless, `screenshot` and `key f11` only warn.
set -u
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The X, D-Bus and GL driver libraries keep allocations past exit (see window_screenshot.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
fail=0

{
  # Its prepared folder stays where the script is.
  sed "s|^# data: data/|# data: $PWD/tests/scripts/data/|" tests/scripts/village_panels.play
  echo "tap CanvasInterface/PanelTop/Options"
  echo "screenshot $tmp/options.png"
  echo "key f11"
  echo "frames 2"
  echo "screenshot $tmp/full.png"
  echo "key f11"
  echo "frames 2"
  echo "screenshot $tmp/back.png"
  echo "tap CanvasInterface/PanelOptions/Close"
  echo "expect hidden CanvasInterface/PanelOptions"
} > "$tmp/window.play"

# A picture of the given size (default 1280x720) that is not blank.
picture_ok() {
  python3 - "$1" "${2:-1280}" "${3:-720}" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (int(sys.argv[2]), int(sys.argv[3])), f"{sys.argv[1]} is {w}x{h}"
assert len(data) > 120_000, f"picture looks blank ({len(data)} bytes)"
PY
}

try() {  # try NAME COMMAND-PREFIX...
  local name="$1"
  shift
  rm -rf "$tmp/data" "$tmp/config" "$tmp"/*.png
  timeout 120 "$@" "$game" --script "$tmp/window.play" --size 1280x720 --data-dir "$tmp/data" --config-dir "$tmp/config" \
    > "$tmp/out" 2>&1
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL: the script in a window ($name) exited $rc"; grep -E '^\[(error|warning)\]' "$tmp/out" | tail; fail=1; return
  fi
  if ! picture_ok "$tmp/options.png"; then echo "FAIL: screenshot in a window ($name)"; fail=1; return; fi
  if [ "$name" = Xvfb ]; then
    if ! picture_ok "$tmp/full.png" 1600 900 || ! picture_ok "$tmp/back.png"; then
      echo "FAIL: key f11 in a window ($name) did not go to full screen and back"; fail=1; return
    fi
  fi
  echo "window ($name): the script ran to its end and its screenshot shows the village"
}

if SDL_VIDEODRIVER=offscreen timeout 60 "$game" --frames 2 --data-dir "$tmp/probe" --config-dir "$tmp/probe" > /dev/null 2>&1; then
  try offscreen env SDL_VIDEODRIVER=offscreen
else
  echo "window (offscreen): skipped, SDL's offscreen driver does not start here"
fi
if command -v xvfb-run > /dev/null; then
  try Xvfb "$(dirname "$0")/xvfb_run.sh" -s "-screen 0 1600x900x24"
else
  echo "window (Xvfb): skipped, no xvfb-run on this machine"
fi

# Headless the screenshot is a warning and no file.
rm -f "$tmp/options.png"
"$game" --headless --script "$tmp/window.play" --data-dir "$tmp/data2" --config-dir "$tmp/config2" > "$tmp/out" 2>&1
rc=$?
[ $rc -eq 0 ] || { echo "FAIL: the same script headless exited $rc"; grep -E '^\[error\]' "$tmp/out"; fail=1; }
[ ! -e "$tmp/options.png" ] || { echo "FAIL: headless, screenshot wrote a file"; fail=1; }
grep -q "screenshot $tmp/options.png needs a window; nothing written" "$tmp/out" || { echo "FAIL: headless, screenshot did not warn"; fail=1; }
grep -q "key f11 does nothing without a window" "$tmp/out" || { echo "FAIL: headless, key f11 did not warn"; fail=1; }
exit $fail
