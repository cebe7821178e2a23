#!/usr/bin/env bash
# The autopilot (--autoplay): refused without a fight; a new warrior wins the first mission by
# himself and one JSON line says so; a weak warrior in a mission too hard for him drinks a
# potion through the inventory before he falls; a frost mage wins a hunt with his skills.
# None of these fights changes the saved game it was played from.
# Usage: autoplay.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$game" --headless --frames 5 --autoplay --data-dir "$work/none" --config-dir "$work/config" >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 2 ] || fail "--autoplay alone: exit $rc, expected 2"
grep -q -- "--autoplay needs a fight" "$work/err" || fail "--autoplay alone: no reason given: $(cat "$work/err")"

# play NAME DATA ARGS... -> the JSON line in $work/NAME.json
play() {
  local name="$1" data="$2"
  shift 2
  timeout 300 "$game" --headless --seed 5 --data-dir "$data" --config-dir "$work/config" --autoplay "$@" \
    >"$work/$name.out" 2>"$work/$name.err"
  local rc=$?
  [ $rc -eq 0 ] || fail "$name: exit $rc: $(grep -v '^\[info\]' "$work/$name.err" | tail -5)"
  [ "$(wc -l <"$work/$name.out")" -eq 1 ] || fail "$name: not one line on standard output: $(cat "$work/$name.out")"
}
# check NAME PYTHON-CONDITION (on the record r)
check() {
  python3 - "$work/$1.out" "$2" <<'PY' || fail "$1: $2 does not hold for $(cat "$work/$1.out")"
import json, sys
r = json.loads(open(sys.argv[1]).read())
assert set(r) == {"mission", "hero", "level", "won", "seconds", "health", "potions"}, sorted(r)
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

# The save files of a data folder, as fingerprints (the ones the folder holds).
saved() { (cd "$1" && md5sum ./*.json); }

cp -r "$root/tests/scripts/fight/data/level1_warrior" "$work/first"
saved "$work/first" >"$work/first.before"
play first "$work/first" --mission 0
saved "$work/first" | cmp -s - "$work/first.before" || fail "first: the won fight changed the saved game"
check first 'r["mission"] == 0 and r["hero"] == "Falgrim" and r["level"] == 1 and r["won"] is True and 5 < r["seconds"] < 120 and r["health"] > 0 and r["potions"] == 0'

python3 - "$root" "$tool" "$work" <<'PY' || fail "could not write the saved games"
import sys
sys.path.insert(0, sys.argv[1] + "/tools/balance")
from savedata import write_save
write_save(sys.argv[3] + "/weak", sys.argv[2], "Falgrim", 1, [0, 0, -1], potions=3)
write_save(sys.argv[3] + "/mage", sys.argv[2], "Talven", 3, [0, 0, 0], potions=0)
PY
saved "$work/weak" >"$work/weak.before"
play weak "$work/weak" --mission 9
saved "$work/weak" | cmp -s - "$work/weak.before" || fail "weak: the autopilot's fight changed the saved game"
check weak 'r["won"] is False and r["health"] == 0 and r["potions"] >= 1'
play mage "$work/mage" --hunt Plague 4
check mage 'r["mission"] == -1 and r["hero"] == "Talven" and r["won"] is True'

[ $failures -eq 0 ] && echo "autoplay: all passed"
exit $failures
