#!/usr/bin/env bash
# A played game survives quit and restart exactly: the first play script (saves/) recruits,
# equips and moves goods from a saved game and quits; the second, run on the same data folder,
# finds all of it back; the files its own quit writes are byte for byte those of the first.
# Usage: save_round_trip.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
play() {
  timeout 120 "$game" --headless --script "$here/saves/$1" --seed 1 --data-dir "$work/data" --config-dir "$work/config" \
    >"$work/out" 2>"$work/err" || fail "$1: exit $?: $(grep -v '^\[info\]' "$work/err" | tail -5)"
}

mkdir -p "$work/data"
printf '%s' '{"List":[{"ID":0,"ItemType":7,"Count":12},{"ID":1,"ItemType":300,"Count":1}]}' >"$work/inventory.json"
"$tool" encode "$work/inventory.json" >"$work/data/Inventory.json"

play play_and_quit.play
for f in Player Heroes Inventory Team; do "$tool" decode "$work/data/$f.json" >"$work/$f.first" || fail "$f.json does not decode"; done
grep -q '"Gold":799,' "$work/Player.first" || fail "Player.json: $(cat "$work/Player.first")"
grep -q '"ActiveHero":0' "$work/Team.first" || fail "Team.json: $(cat "$work/Team.first")"
grep -q '{"HeroType":0,[^}]*"Bought":true,[^}]*"Equipment":\[1007,1007,1007,1007,300,' "$work/Heroes.first" ||
  fail "Heroes.json: $(cat "$work/Heroes.first")"
[ "$(cat "$work/Inventory.first")" = '{"List":[{"ID":7,"ItemType":7,"Count":12}]}' ] || fail "Inventory.json: $(cat "$work/Inventory.first")"
mkdir -p "$work/first" && cp "$work"/data/*.json "$work/first/"

play after_restart.play
for f in "$work"/first/*.json; do
  cmp -s "$f" "$work/data/$(basename "$f")" || fail "$(basename "$f") changed over a restart: $("$tool" decode "$work/data/$(basename "$f")")"
done

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save round trip: the played game came back exactly"
