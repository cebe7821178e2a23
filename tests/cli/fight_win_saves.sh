#!/usr/bin/env bash
# A won mission is in the saves: the play script fight/mission_won_loot_taken.play (run with
# its "args" header, --mission 0) wins the first mission, takes the loot and presses OK on
# the summary; the saves it leaves then hold the mission counter raised once, the hero's
# experience and the loot in the inventory, and the analytics file the first win of mission 0.
# Usage: fight_win_saves.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../scripts/fight/mission_won_loot_taken.play"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

timeout 120 "$game" --headless --mission 0 --script "$script" --seed 1 --data-dir "$work/data" --config-dir "$work/config" \
  >"$work/out" 2>"$work/err" || fail "the script: exit $?: $(grep -v '^\[info\]' "$work/err" | tail -5)"

for f in Player Heroes Inventory; do "$tool" decode "$work/data/$f.json" >"$work/$f" || fail "$f.json does not decode"; done
grep -q '"Mission":1,' "$work/Player" || fail "the mission counter is not 1: $(cat "$work/Player")"
grep -q '"Gold":150,' "$work/Player" || fail "a win pays no gold by itself: $(cat "$work/Player")"
# The first mission's 30 experience take the level-1 warrior to level 2.
grep -qE '\{"HeroType":0,[^}]*"Level":2,"Experience":0\.0,' "$work/Heroes" ||
  fail "the warrior was not paid the first mission's 30: $(cat "$work/Heroes")"
grep -qE '"List":\[\{"ID":0,' "$work/Inventory" || fail "the loot is not in the inventory: $(cat "$work/Inventory")"
[ "$(grep -c 'LevelCompleted_' "$work/data/analytics.log" 2>/dev/null)" = 1 ] &&
  grep -q ' LevelCompleted_0$' "$work/data/analytics.log" || fail "analytics: $(cat "$work/data/analytics.log" 2>&1)"

[ $failures -eq 0 ] && echo "a won mission is in the saves"
exit $failures
