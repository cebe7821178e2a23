#!/usr/bin/env bash
# The game's window carries the game's icon (the dwarf's face, 128x128) and the window class
# the desktop entry names, so the task bar shows the right picture. Needs Xvfb and xprop;
# skips (passing) without them.
set -u
game="$1"
if ! command -v xvfb-run > /dev/null || ! command -v xprop > /dev/null; then
  echo "window icon: skipped, no xvfb-run or xprop on this machine"
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # X and GL driver leaks, as in window_screenshot.sh
cat > "$tmp/look.sh" <<'SH'
game="$1"; tmp="$2"
"$game" --windowed --frames 36000 --data-dir "$tmp/data" --config-dir "$tmp/config" > "$tmp/game.out" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  xprop -name Emberdeep _NET_WM_ICON 2> /dev/null | head -2 > "$tmp/icon"
  grep -q "Icon (128 x 128)" "$tmp/icon" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.2
done
xprop -name Emberdeep -notype WM_CLASS > "$tmp/class" 2> /dev/null
kill "$pid" 2> /dev/null
wait "$pid"
SH
timeout 120 "$(dirname "$0")/xvfb_run.sh" -s "-screen 0 1280x720x24" bash "$tmp/look.sh" "$game" "$tmp"
fail=0
if ! grep -q "Icon (128 x 128)" "$tmp/icon"; then
  echo "FAIL: the window has no 128x128 icon; xprop said:"; cat "$tmp/icon"; cat "$tmp/game.out"; fail=1
fi
if ! grep -q '"emberdeep"' "$tmp/class"; then
  echo "FAIL: the window class is not emberdeep (the desktop entry's StartupWMClass):"; cat "$tmp/class"; fail=1
fi
[ $fail -eq 0 ] && echo "window icon: 128x128 icon and class emberdeep"
exit $fail
