#!/usr/bin/env bash
# The window as the player leaves it comes back at the next start: its size and full screen are
# kept in settings.txt (every setting on its own line with a note), the size it had before
# full screen comes back with F11, a size given on the command line is that run's alone, and a
# hand-edited size too small to use opens at the smallest one. On SDL's offscreen driver, whose
# desktop is 1024x768.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # the GL and audio libraries keep memory past exit
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
settings="$tmp/config/settings.txt"

size_of() {  # size_of PNG -> "WxH"
  python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1" 2>/dev/null
}
run() {  # run NAME ARGS...: the game on the test's folders; its last frame in $tmp/NAME.png
  local name="$1"
  shift
  timeout 120 "$game" --data-dir "$tmp/data" --config-dir "$tmp/config" "$@" > "$tmp/$name.out" 2>&1 ||
    { echo "FAIL: $name: exit $?"; tail -5 "$tmp/$name.out"; fail=1; }
}
switch() {  # switch NAME: F11 in a play script, then the picture of the window it leaves
  printf 'frames 5\nkey f11\nframes 5\nscreenshot %s\n' "$tmp/$1.png" > "$tmp/$1.play"
  run "$1" --script "$tmp/$1.play"
}
value() { sed -n "s/^int $1=//p" "$settings"; }

mkdir -p "$tmp/config"
printf 'int WindowWidth=800\nint WindowHeight=600\n' > "$settings"
run first --frames 10 --screenshot "$tmp/first.png"
check "the window opens at the kept size (800x600), not $(size_of "$tmp/first.png")" '[ "$(size_of "$tmp/first.png")" = 800x600 ]'
for key in WindowWidth WindowHeight Fullscreen Vsync FrameCap MusicVolume EffectsVolume InterfaceScale; do
  check "settings.txt holds $key on a line of its own, after its note" 'grep -B1 -E "^(int|float) $key=" "$settings" | head -1 | grep -q "^# "'
done

switch tofull
check "F11 goes full screen ($(size_of "$tmp/tofull.png"))" '[ "$(size_of "$tmp/tofull.png")" = 1024x768 ]'
check "full screen is kept, with the window's size" '[ "$(value Fullscreen)" = 1 ] && [ "$(value WindowWidth)" = 800 ] && [ "$(value WindowHeight)" = 600 ]'
run full --frames 10 --screenshot "$tmp/full.png"
check "the next start is full screen ($(size_of "$tmp/full.png"))" '[ "$(size_of "$tmp/full.png")" = 1024x768 ]'
switch back
check "F11 there brings back the window's kept size ($(size_of "$tmp/back.png"))" '[ "$(size_of "$tmp/back.png")" = 800x600 ]'
check "and a window is kept" '[ "$(value Fullscreen)" = 0 ]'

run asked --size 900x500 --frames 10 --screenshot "$tmp/asked.png"
check "--size opens that size ($(size_of "$tmp/asked.png"))" '[ "$(size_of "$tmp/asked.png")" = 900x500 ]'
check "but is not kept" '[ "$(value WindowWidth)" = 800 ] && [ "$(value WindowHeight)" = 600 ]'

sed -i 's/^int WindowWidth=.*/int WindowWidth=100/; s/^int WindowHeight=.*/int WindowHeight=50/' "$settings"
run small --frames 10 --screenshot "$tmp/small.png"
check "a size below the smallest opens at 640x360 ($(size_of "$tmp/small.png"))" '[ "$(size_of "$tmp/small.png")" = 640x360 ]'

if [ $fail -ne 0 ]; then cat "$settings"; exit 1; fi
echo "window settings: all checks passed"
