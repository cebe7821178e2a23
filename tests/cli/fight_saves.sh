#!/usr/bin/env bash
# Fights straight from the command line and their saves: --mission and --hunt refuse, with
# exit 2 and one line, a game without an active hero or a request the game does not know; a
# played village game survives a fight quit midway and the restart in the village exactly
# (the fight writes only its own records, the same bytes); a won first mission raises the
# mission counter once and pays the hero, and the saves hold both.
# Usage: fight_saves.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() {  # run SCRIPT DATA ARGS...: a play script on the data folder DATA
  local script="$1" data="$2"
  shift 2
  timeout 200 "$game" --headless --script "$script" --seed 1 --data-dir "$data" --config-dir "$work/config" "$@" \
    >"$work/out" 2>"$work/err" || fail "$(basename "$script") $*: exit $?: $(grep -v '^\[info\]' "$work/err" | tail -5)"
}

# Refusals: exit 2, one line on standard error, nothing written.
mkdir -p "$work/empty"
cp -r "$root/tests/scripts/fight/data/level1_warrior" "$work/warrior"
while IFS='|' read -r data args want; do
  # shellcheck disable=SC2086
  "$game" --headless --frames 5 --data-dir "$work/$data" --config-dir "$work/config" $args >"$work/out" 2>"$work/err"
  rc=$?
  [ $rc -eq 2 ] || fail "$args on $data: exit $rc, expected 2"
  grep -q -- "$want" "$work/err" || fail "$args on $data: no line saying '$want': $(cat "$work/err")"
done <<'CASES'
empty|--mission 0|there is no saved active hero
empty|--hunt Plague 3|there is no saved active hero
warrior|--mission 999|there is no mission 999
warrior|--hunt Wolf 3|'Wolf' cannot be hunted
warrior|--hunt Orc 3|'Orc' cannot be hunted
warrior|--hunt DragonFire 2|a dragon is always hunted alone
warrior|--hunt Plague 0|--hunt needs a count of 1 to 20
warrior|--hunt Plague 21|--hunt needs a count of 1 to 20
warrior|--mission 0 --hunt Plague 1|cannot be combined
CASES
[ -e "$work/empty/Player.json" ] && fail "a refused fight wrote a save"

# A village game, then a fight quit midway, then the village again.
mkdir -p "$work/data"
printf '%s' '{"List":[{"ID":0,"ItemType":7,"Count":12},{"ID":1,"ItemType":300,"Count":1},{"ID":2,"ItemType":16,"Count":1},{"ID":3,"ItemType":32,"Count":1},{"ID":4,"ItemType":1,"Count":4}]}' >"$work/inventory.json"
"$tool" encode "$work/inventory.json" >"$work/data/Inventory.json"
run "$root/tests/cli/saves/play_and_quit.play" "$work/data"
mkdir -p "$work/village" && cp "$work"/data/*.json "$work/village/"
run "$here/fight/fight_and_quit.play" "$work/data" --hunt Plague 1
grep -q "Saved game loaded for FightMapForest" "$work/data/emberdeep.log" || fail "the fight did not load the saved game"
for f in "$work"/village/*.json; do
  cmp -s "$f" "$work/data/$(basename "$f")" || fail "$(basename "$f") changed in a fight that changed nothing: $("$tool" decode "$work/data/$(basename "$f")")"
done
run "$root/tests/cli/saves/after_restart.play" "$work/data"

# The first mission won by tapping: the counter rises once, the hero is paid, the saves hold it.
cp -r "$root/tests/scripts/fight/data/level1_warrior" "$work/mission"
for time in first second; do
  run "$root/tests/scripts/fight/mission_first_won_by_tapping.play" "$work/mission" --mission 0
  "$tool" decode "$work/mission/Player.json" >"$work/player" || fail "Player.json does not decode"
  grep -q '"Mission":1,' "$work/player" || fail "after the $time win: $(cat "$work/player")"
  "$tool" decode "$work/mission/Inventory.json" >"$work/inventory.$time" || fail "Inventory.json does not decode"
done
# The loot taken reached the inventory, and the second win's loot joined the first's.
grep -q '"ItemType"' "$work/inventory.first" || fail "no loot in the inventory: $(cat "$work/inventory.first")"
for kind in $(grep -o '"ItemType":[0-9]*' "$work/inventory.first"); do
  grep -q "$kind," "$work/inventory.second" || fail "the first loot ($kind) is gone after the second win: $(cat "$work/inventory.second")"
done
"$tool" decode "$work/mission/Heroes.json" >"$work/heroes" || fail "Heroes.json does not decode"
# (each run starts from the data's level-1 warrior: the mission's 30 take him to level 2)
grep -q '^{"HeroesList":\[{"HeroType":0,[^}]*"Level":2,"Experience":0.0,' "$work/heroes" ||
  fail "the warrior was not paid the first mission's 30: $(cat "$work/heroes")"

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "fights from the command line: refusals, saves through a fight, a won mission"
