#!/usr/bin/env bash
# A save killed at any moment: the writer saves the whole village (nine files) over and over and
# is stopped with SIGKILL at random moments, at least 200 saves in all. After every kill each
# save file must still be a whole save of one of the last two versions: once one save has ended
# all nine files are there, they decode, the save tool finds them sound, and the player's gold
# is the last reported save or the one after it.
# Usage: save_kill.sh EMBERDEEP EMBERDEEP_SAVE SAVE_KILL_WRITER
set -u
tool="$2"
writer="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

files="Player Tutorial Heroes Inventory Team Farming Warehouse AlchemyPanel CraftPanel"
saves=0
rounds=0
RANDOM=12
while [ $saves -lt 200 ] && [ $rounds -lt 200 ]; do
  rounds=$((rounds + 1))
  "$writer" "$work/data" >"$work/out" 2>"$work/err" &
  pid=$!
  # Start-up takes about 0.15 s and a save of the nine files (each flushed to the disk) tens of
  # milliseconds, so 0.1 to 1 s stops it now and then before its first save and mostly in the
  # middle of one.
  sleep "0.$(printf '%03d' $((100 + RANDOM % 900)))"
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
  grep -q . "$work/err" && fail "round $rounds: the writer complained: $(head -c 300 "$work/err")"
  done_saves=$(grep -c '^saved ' "$work/out")
  saves=$((saves + done_saves))
  last=$(grep '^saved ' "$work/out" | tail -1 | cut -d' ' -f2)
  [ $saves -gt 0 ] || continue   # no save has ended yet: any file may still be missing
  "$tool" check "$work/data" >"$work/check" 2>&1 || fail "round $rounds: $(cat "$work/check")"
  for f in $files; do
    [ -e "$work/data/$f.json" ] || fail "round $rounds: $f.json is missing"
  done
  gold=$("$tool" decode "$work/data/Player.json" | sed -n 's/^{"Gold":\([0-9]*\),.*/\1/p')
  if [ -n "$last" ]; then
    [ "$gold" = "$last" ] || [ "$gold" = "$((last + 1))" ] ||
      fail "round $rounds: Player.json holds save $gold, the last complete save was $last"
  fi
  [ $failures -gt 5 ] && break
done
[ $saves -ge 200 ] || fail "only $saves saves in $rounds rounds"
if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save kill: $saves saves in $rounds rounds, every file whole after each kill"
