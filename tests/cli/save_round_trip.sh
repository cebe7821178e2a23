#!/usr/bin/env bash
# A played game survives quit and restart exactly: the first play script (saves/) recruits,
# equips and moves goods from a saved game, stores goods in the warehouse and the cauldron,
# plants a seed and quits while it grows; the second, run on the same data folder, finds all of
# it back; the files its own quit writes are byte for byte those of the first, but for the
# plot, which has grown meanwhile and still holds the pumpkin.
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
printf '%s' '{"List":[{"ID":0,"ItemType":7,"Count":12},{"ID":1,"ItemType":300,"Count":1},{"ID":2,"ItemType":16,"Count":1},{"ID":3,"ItemType":32,"Count":1},{"ID":4,"ItemType":1,"Count":4}]}' >"$work/inventory.json"
"$tool" encode "$work/inventory.json" >"$work/data/Inventory.json"

play play_and_quit.play
for f in Player Heroes Inventory Team Warehouse AlchemyPanel Farming; do "$tool" decode "$work/data/$f.json" >"$work/$f.first" || fail "$f.json does not decode"; done
grep -q '"Gold":799,' "$work/Player.first" || fail "Player.json: $(cat "$work/Player.first")"
grep -q '"ActiveHero":0' "$work/Team.first" || fail "Team.json: $(cat "$work/Team.first")"
grep -q '{"HeroType":0,[^}]*"Bought":true,[^}]*"Equipment":\[1007,1007,1007,1007,300,' "$work/Heroes.first" ||
  fail "Heroes.json: $(cat "$work/Heroes.first")"
[ "$(cat "$work/Inventory.first")" = '{"List":[{"ID":7,"ItemType":7,"Count":12}]}' ] || fail "Inventory.json: $(cat "$work/Inventory.first")"
[ "$(cat "$work/Warehouse.first")" = '{"List":[{"ID":2,"ItemType":1,"Count":4}]}' ] || fail "Warehouse.json: $(cat "$work/Warehouse.first")"
[ "$(cat "$work/AlchemyPanel.first")" = '{"List":[{"ID":0,"ItemType":32,"Count":1}]}' ] || fail "AlchemyPanel.json: $(cat "$work/AlchemyPanel.first")"
grep -q '^{"SerializableFarmGround":\[{"Type":16,"Size":0\.[0-9]*[1-9][0-9]*}' "$work/Farming.first" ||
  fail "Farming.json, a plot growing: $(cat "$work/Farming.first")"
mkdir -p "$work/first" && cp "$work"/data/*.json "$work/first/"

play after_restart.play
"$tool" decode "$work/data/Farming.json" >"$work/Farming.second" || fail "Farming.json does not decode"
grep -q '^{"SerializableFarmGround":\[{"Type":16,' "$work/Farming.second" || fail "the plot lost its pumpkin: $(cat "$work/Farming.second")"
rm "$work/first/Farming.json"
for f in "$work"/first/*.json; do
  cmp -s "$f" "$work/data/$(basename "$f")" || fail "$(basename "$f") changed over a restart: $("$tool" decode "$work/data/$(basename "$f")")"
done

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save round trip: the played game came back exactly"
