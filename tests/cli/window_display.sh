#!/usr/bin/env bash
# The windowed game and the display: with none, or one named that is not there, it stops at
# once and says what to do; SDL's offscreen driver asked for by name still draws (into
# memory), full screen on its whole desktop.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # X, D-Bus and GL driver libraries keep memory past exit
args=(--data-dir "$tmp/data" --config-dir "$tmp/config")

# No frame count: without the check this would run unseen until killed.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" "${args[@]}" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "no display: exit 1 at once, not $rc" '[ $rc -eq 1 ]'
check "no display: says so" 'grep -qx "emberdeep: no display found; use --headless to run without a window" "$tmp/err"'
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= timeout 20 "$game" "${args[@]}" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "an empty SDL_VIDEODRIVER names no driver: exit 1, not $rc" '[ $rc -eq 1 ]'
# A display that is named but not there: SDL would fall back to drawing into memory, unseen.
for display in "DISPLAY=:$((700 + $$ % 200))" "WAYLAND_DISPLAY=emberdeep-nowhere-$$"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$tmp" "$display" timeout 30 "$game" "${args[@]}" \
    > "$tmp/out" 2> "$tmp/err"; rc=$?
  check "$display, unreachable: exit 1, not $rc" '[ $rc -eq 1 ]'
  check "$display, unreachable: says there is no display" 'grep -qx "emberdeep: no display found; use --headless to run without a window" "$tmp/err"'
done

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 120 "$game" "${args[@]}" --fullscreen --size 800x600 \
  --frames 10 --screenshot "$tmp/full.png" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "offscreen driver asked for: exit 0, not $rc" '[ $rc -eq 0 ]'
check "full screen draws on the whole offscreen desktop" 'python3 - "$tmp/full.png" <<'"'"'PY'"'"'
import struct, sys
data = open(sys.argv[1], "rb").read()
w, h = struct.unpack(">II", data[16:24])
sys.exit(0 if (w, h) == (1024, 768) else f"picture is {w}x{h}")
PY'

# On a bare X server (no window manager) full screen must still cover the screen: the
# village fills the top-right quarter of the picture, not the black of the screen behind.
if command -v xvfb-run > /dev/null; then
  timeout 120 "$(dirname "$0")/xvfb_run.sh" -s "-screen 0 1600x900x24" "$game" "${args[@]}" --fullscreen --size 800x600 --frames 30 \
    --screenshot "$tmp/x11.png" > "$tmp/out" 2> "$tmp/err"; rc=$?
  check "full screen under X: exit 0, not $rc" '[ $rc -eq 0 ]'
  check "full screen under X covers the whole screen" 'python3 - "$tmp/x11.png" <<'"'"'PY'"'"'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
w, h, depth, kind = struct.unpack(">IIBB", data[16:26])
assert depth == 8 and kind in (2, 6), "unexpected PNG format"
bpp = 3 if kind == 2 else 4
raw, at = b"", 8
while at < len(data):
    n, tag = struct.unpack(">I4s", data[at:at + 8])
    if tag == b"IDAT": raw += data[at + 8:at + 8 + n]
    at += 12 + n
raw = zlib.decompress(raw)
stride, rows, prev = w * bpp, [], bytearray(w * bpp)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else (b if abs(p - b) <= abs(p - c) else c)][f]
        line[i] = (line[i] + pred) & 255
    rows.append(line)
    prev = line
# Rows run top to bottom; the quarter at the top right.
black = sum(1 for y in range(0, h // 2, 7) for x in range(w // 2, w, 7) if max(rows[y][x * bpp:x * bpp + 3]) < 8)
total = len(range(0, h // 2, 7)) * len(range(w // 2, w, 7))
sys.exit(0 if black < total // 10 else f"{black} of {total} sampled pixels of the top-right quarter are black")
PY'
fi

if [ $fail -ne 0 ]; then cat "$tmp/out" "$tmp/err"; exit 1; fi
echo "window and display: all checks passed"
