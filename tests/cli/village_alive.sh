#!/usr/bin/env bash
# The village does not stand still: two window pictures of the same untouched game (same
# seed) a second apart differ, because the dwarves breathe, the walker walks, the pond's
# rings spread and the chimneys smoke. Skips (passing) when this machine has no Xvfb.
set -u
game="$1"
if ! command -v xvfb-run > /dev/null; then
  echo "village alive: skipped, no xvfb-run on this machine"
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # driver libraries, as in window_screenshot.sh
for frames in 120 180; do
  timeout 120 "$(dirname "$0")/xvfb_run.sh" -s "-screen 0 1280x720x24" "$game" --windowed --size 1280x720 --frames $frames --seed 4 \
    --screenshot "$tmp/village_$frames.png" --data-dir "$tmp/data_$frames" --config-dir "$tmp/config_$frames" \
    > "$tmp/out" 2>&1
  if [ ! -s "$tmp/village_$frames.png" ]; then
    echo "FAIL: the windowed run of $frames frames wrote no picture"
    cat "$tmp/out"
    exit 1
  fi
done
if cmp -s "$tmp/village_120.png" "$tmp/village_180.png"; then
  echo "FAIL: the village looks exactly the same a second later"
  exit 1
fi
echo "village alive: the pictures of frames 120 and 180 differ"
