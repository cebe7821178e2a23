#!/usr/bin/env bash
# The windowed game under Xvfb writes a 1280x720 picture of its last frame that is not
# blank. Skips (passing) when this machine has no Xvfb.
set -u
game="$1"
if ! command -v xvfb-run > /dev/null; then
  echo "window screenshot: skipped, no xvfb-run on this machine"
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Under the sanitizer build the X, D-Bus and OpenGL driver libraries keep allocations past
# exit that LeakSanitizer reports as leaks; memory errors are still caught, leaks are checked
# by every headless test.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
timeout 120 "$(dirname "$0")/xvfb_run.sh" -s "-screen 0 1280x720x24" "$game" --windowed --size 1280x720 --frames 90 \
  --screenshot "$tmp/village.png" --data-dir "$tmp/data" --config-dir "$tmp/config" > "$tmp/out" 2>&1
rc=$?
if [ $rc -ne 0 ] || [ ! -s "$tmp/village.png" ]; then
  echo "FAIL: the windowed run (exit $rc) wrote no picture"
  cat "$tmp/out"
  exit 1
fi
python3 - "$tmp/village.png" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert (w, h) == (1280, 720), f"picture is {w}x{h}"
# A picture of the village compresses far less than a blank or single-colour frame.
assert len(data) > 120_000, f"picture looks blank ({len(data)} bytes)"
PY
rc=$?
[ $rc -eq 0 ] && echo "window screenshot: 1280x720 village picture written"
exit $rc
