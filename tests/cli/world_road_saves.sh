#!/usr/bin/env bash
# The whole road is in the saves: the play script world/road.play goes from the village to
# the world map, wins the first mission, buys the goblins' licence, hunts a goblin, comes
# back to the world map and to the village, and quits. The saves it leaves then hold the
# mission counter raised once, the licence next to the one every player owns, the price
# paid, the warrior's experience and the loot in the inventory.
# Usage: world_road_saves.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../scripts/world/road.play"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

timeout 200 "$game" --headless --script "$script" --seed 1 --data-dir "$work/data" --config-dir "$work/config" \
  >"$work/out" 2>"$work/err" || fail "the script: exit $?: $(grep -v '^\[info\]' "$work/err" | tail -5)"

for f in Player Heroes Inventory; do "$tool" decode "$work/data/$f.json" >"$work/$f" || fail "$f.json does not decode"; done
grep -q '"Mission":1,' "$work/Player" || fail "the mission counter is not 1: $(cat "$work/Player")"
grep -q '"License":\[0,3\]' "$work/Player" || fail "the goblins' licence is not kept: $(cat "$work/Player")"
grep -q '"Gold":200,' "$work/Player" || fail "the licence's 600 gold are not paid: $(cat "$work/Player")"
grep -qE '\{"HeroType":0,[^}]*"Experience":0\.0,' "$work/Heroes" && grep -qE '\{"HeroType":0,[^}]*"Level":1,' "$work/Heroes" &&
  fail "the warrior got no experience: $(cat "$work/Heroes")"
grep -qE '"List":\[\{"ID":' "$work/Inventory" || fail "the loot is not in the inventory: $(cat "$work/Inventory")"

[ $failures -eq 0 ] && echo "the road from the village through a mission and a hunt is in the saves"
exit $failures
