#!/usr/bin/env bash
# The processor time an idle village takes in a window: the game as a player runs it (real
# pacing, no script), on a saved game whose lesson is over, left alone with no input. It waits
# until the village has loaded and its opening fade is over, then reads the process's own
# processor time over SECONDS and prints it as a share of one core.
#
#   bench/idle_village_cpu.sh build/app/emberdeep [SECONDS] [SETTINGS-LINE ...]
#
# Each SETTINGS-LINE is written into the run's settings.txt ("int Vsync=0"). Runs under a
# virtual X display (xvfb-run), so the drawing is Mesa's software renderer's; fails loudly
# when the village does not load or the game ends before the measure is taken.
set -u
game="$1"
seconds="${2:-20}"
shift 2 2>/dev/null || shift $#
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
command -v xvfb-run > /dev/null || { echo "idle_village_cpu: xvfb-run is needed (scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$root/tests/scripts/data/lesson_over" "$work/data"
mkdir -p "$work/config"
for line in "$@"; do echo "$line" >> "$work/config/settings.txt"; done

xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x720x24" \
  "$game" --data-dir "$work/data" --config-dir "$work/config" > "$work/out" 2>&1 &
xvfb=$!
pid=""
for _ in $(seq 600); do
  pid=$(pgrep -P "$xvfb" -x emberdeep 2>/dev/null || true)
  [ -z "$pid" ] && pid=$(pgrep -f -- "--data-dir $work/data" | head -1)
  grep -q "Saved game loaded for City" "$work/data/emberdeep.log" 2>/dev/null && [ -n "$pid" ] && break
  sleep 0.1
done
grep -q "Saved game loaded for City" "$work/data/emberdeep.log" 2>/dev/null ||
  { echo "idle_village_cpu: the village did not load:" >&2; tail -5 "$work/out" >&2; exit 1; }
sleep 3  # the opening fade and the first uploads

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks) || { echo "idle_village_cpu: the game is gone" >&2; exit 1; }
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks) || { echo "idle_village_cpu: the game ended while measured" >&2; exit 1; }
end=$(date +%s.%N)
kill -TERM "$pid"
python3 - "$before" "$after" "$hz" "$start" "$end" "$*" <<'PY'
import sys
before, after, hz, start, end = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])
wall = end - start
print(f"idle village ({sys.argv[6] or 'default settings'}): {100 * (after - before) / hz / wall:.1f} % of one core over {wall:.1f} s")
PY
