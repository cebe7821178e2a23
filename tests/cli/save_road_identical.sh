#!/usr/bin/env bash
# One player's road through the game leaves exactly the same saved game, byte for byte: the
# nine save files after each of two runs are compared with the files kept in road/expected/.
#
# The road (road/road.play, a new game, seed 1): seven pumpkin seeds bought from the seed
# trader and six planted, one a plot; the first ripe pumpkin harvested and sold back to him,
# four more harvested, the sixth left ripe on its plot; the pumpkin juice recipe bought from
# the alchemist and brewed at the cauldron from the four pumpkins (the recipe stays in it); a
# silver bar bought from the item trader and laid on the anvil; the warrior recruited and
# chosen; on the world map the first mission won and its loot taken; the goblins' licence
# bought and one goblin hunted, its loot taken; back in the village the first loot stored in
# the banker's warehouse; quit. Then road/restart.play on the same data and config folders:
# the game comes back as it was left, the ripe pumpkin is harvested, the spare seed planted,
# and the game quits while it grows.
#
# road/expected/after_road/ and road/expected/after_restart/ hold the nine files the game
# wrote at each quit. After the road: 56 gold of 800 and 9 diamonds of 10, a farming level
# and an alchemy level, the mission counter at 1, the goblins' licence beside the first one,
# the warrior bought, at level 2; the seed, the juice and the loot in the inventory; one ripe
# pumpkin on the sixth plot; the recipe in the cauldron, the silver bar on the anvil, the
# goblin loot in the warehouse. After the restart: the pumpkin in the inventory, the seed
# growing on the first plot. Read one with `emberdeep-save decode FILE`. They were written
# with --write (below) by the game as it stood at commit 7b1fe07.
#
# Save files are enciphered with a fixed key and initialisation vector, so the same JSON text
# always gives the same bytes: the raw files are compared. For a file that differs the test
# prints the difference of the decoded JSON (or says that only the enciphered bytes differ).
# It fails on any difference, on a missing file, on a file the game set aside as broken, and on
# a run that does not play its script to the end.
#
# Usage: save_road_identical.sh EMBERDEEP EMBERDEEP_SAVE [--write]
# --write plays the road and writes its files as the expected ones instead of comparing: only
# for a change that is meant to change the saved game.
set -u
game="$1"
tool="$2"
write=0
[ "${3:-}" = --write ] && write=1
road="$(cd "$(dirname "$0")" && pwd)/road"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files="Player Tutorial Heroes Inventory Team Farming Warehouse AlchemyPanel CraftPanel"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

play() {  # play SCRIPT: one run on the shared data and config folders; stops the test if it fails
  timeout 120 "$game" --headless --script "$road/$1" --seed 1 --data-dir "$work/data" --config-dir "$work/config" \
    >"$work/out" 2>"$work/err"
  local rc=$?
  if [ $rc -ne 0 ] || ! grep -q "Play script .*$1 ran to its end" "$work/data/emberdeep.log"; then
    echo "FAIL: $1 did not play to its end (exit $rc):"
    grep -v '^\[info\]' "$work/err" | tail -n 10
    exit 1
  fi
}

readable() { "$tool" decode "$1" | sed 's/,/,\n/g'; echo; }  # one field a line, for a diff

compare() {  # compare STAGE: the data folder's nine files against expected/STAGE
  local name want got
  for name in $files; do
    want="$road/expected/$1/$name.json"
    got="$work/data/$name.json"
    if [ ! -f "$got" ]; then fail "$1: the game wrote no $name.json"; continue; fi
    if [ ! -f "$want" ]; then fail "$1: there is no expected $name.json"; continue; fi
    cmp -s "$want" "$got" && continue
    fail "$1: $name.json is not the expected one"
    if diff <(readable "$want") <(readable "$got") >"$work/diff"; then
      echo "  the decoded JSON is the same, the enciphered bytes differ: $(cmp "$want" "$got")"
    else
      echo "  decoded, expected (<) and written (>):"
      sed 's/^/  /' "$work/diff"
    fi
  done
  for got in "$work"/data/*.broken-*; do
    [ -e "$got" ] && fail "$1: the game set $(basename "$got") aside as broken"
  done
}

keep() {  # keep STAGE: the data folder's nine files become expected/STAGE
  mkdir -p "$road/expected/$1"
  local name
  for name in $files; do
    cp "$work/data/$name.json" "$road/expected/$1/" || fail "$1: the game wrote no $name.json"
  done
}

for stage in road:after_road restart:after_restart; do
  play "${stage%%:*}.play"
  if [ $write -eq 1 ]; then keep "${stage#*:}"; else compare "${stage#*:}"; fi
done

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
if [ $write -eq 1 ]; then echo "expected save files written to $road/expected"; exit 0; fi
echo "the road through village, farm, cauldron, recruit, mission and hunt saves the same bytes"
