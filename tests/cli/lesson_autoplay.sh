#!/usr/bin/env bash
# The first-play lesson from the outside. From an empty data folder the lesson bot
# (--autoplay lesson) plays all thirteen steps and the first hunt as a new player would and
# says so in one JSON line; the analytics file holds the thirteen step events in order, and the
# saves hold the lesson ended, the warrior recruited and active, a harvest and a brew with the
# potion's recipe left in the cauldron, the hunt's loot, the farm, the warehouse and the
# stations, with no money below zero. On a folder whose lesson is over the bot finds nothing to do and
# gives up, naming why. A new game on a German system opens the language panel with German
# chosen. The bot takes no fight and no script.
# Usage: lesson_autoplay.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The system's language is the environment's; these runs are English unless told otherwise.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

timeout 300 "$game" --headless --autoplay lesson --seed 1 --data-dir "$work/data" --config-dir "$work/config" \
  >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 0 ] || fail "the lesson bot: exit $rc: $(tail -5 "$work/err")"
python3 - "$work/out" <<'PY' || fail "the bot's line: $(cat "$work/out")"
import json, sys
lines = open(sys.argv[1]).read().splitlines()
assert len(lines) == 1, lines
r = json.loads(lines[0])
assert set(r) == {"steps", "seconds", "gold", "diamonds"}, sorted(r)
assert r["steps"] == 13 and r["seconds"] > 0 and r["gold"] >= 0 and r["diamonds"] >= 0, r
PY
steps=$(awk '{print $2}' "$work/data/analytics.log" 2>/dev/null | grep -v '^LevelCompleted_' | tr '\n' ' ')
[ "$steps" = "StartTutorial ShowFarm PanelFarmBuy PanelInventory FarmUse SellItem AlchemyTutorial PanelAlchemy Crafting CharacterRecruit LoadWorld World Fight " ] ||
  fail "the analytics file's step events: $steps"

decoded() { "$tool" decode "$work/data/$1.json" 2>/dev/null; }
[ "$(decoded Tutorial)" = '{"IsActive":false}' ] || fail "Tutorial.json: $(decoded Tutorial)"
[ "$(decoded Team)" = '{"ActiveHero":0}' ] || fail "Team.json, the warrior is not active: $(decoded Team)"
case "$(decoded Heroes)" in *'{"HeroType":0,'*'"Bought":true,'*) ;; *) fail "Heroes.json, the warrior is not recruited: $(decoded Heroes)" ;; esac
for f in Farming Warehouse AlchemyPanel CraftPanel; do
  decoded $f >/dev/null || fail "the lesson's end wrote no $f.json"
done
python3 - "$(decoded Player)" "$(decoded Inventory)" "$(decoded AlchemyPanel)" <<'PY' ||
import json, sys
player, inventory, cauldron = (json.loads(a) for a in sys.argv[1:4])
assert player["Gold"] >= 0 and player["Diamonds"] >= 0, player
assert player["Alchemy"] >= 1 and player["FarmingProcess"] + player["Farming"] >= 1, player  # a harvest and a brew
assert inventory["List"], "no loot in the inventory"
assert {"ID": -1, "ItemType": 29, "Count": 1} in cauldron["List"], "the potion's recipe (SmallHealthPotionBook) is not in the cauldron"
PY
  fail "Player.json, Inventory.json or AlchemyPanel.json: $(decoded Player) $(decoded Inventory) $(decoded AlchemyPanel)"

# A folder whose lesson is over: nothing to do, given up after 30 s of game time.
mkdir -p "$work/over"
cp "$root/tests/scripts/data/lesson_over/Tutorial.json" "$work/over/"
timeout 120 "$game" --headless --autoplay lesson --data-dir "$work/over" --config-dir "$work/config" >"$work/out" 2>"$work/err"
rc=$?
[ $rc -eq 1 ] || fail "the bot on a finished lesson: exit $rc, expected 1"
grep -q "Lesson bot: stuck before the lesson's first step" "$work/err" || fail "the bot on a finished lesson says: $(cat "$work/err")"
[ -s "$work/out" ] && fail "the bot that gave up wrote a result: $(cat "$work/out")"

# The bot plays the village's lesson alone.
for args in "--autoplay lesson --mission 0" "--autoplay=lesson --hunt Plague 1" "--autoplay=fight"; do
  # shellcheck disable=SC2086
  "$game" --headless $args --data-dir "$work/refused" >"$work/out" 2>"$work/err"
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit $rc, expected 2"
done

# On a German system a new game's lesson opens the language panel with German chosen.
cat >"$work/german.play" <<'PLAY'
await shown CanvasInterface/PanelGDPR
await hidden CanvasInterface/FadeScreen
tap CanvasInterface/PanelGDPR/Close
await shown CanvasInterface/PanelSelectLanguage
expect shown CanvasInterface/PanelSelectLanguage/Content/DE/Outline
expect hidden CanvasInterface/PanelSelectLanguage/Content/EN/Outline
expect text CanvasInterface/PanelSelectLanguage/Title/Text "Sprache"
expect text CanvasInterface/PanelSelectLanguage/Content/DE/Name "Deutsch"
PLAY
LANG=de_DE.UTF-8 timeout 120 "$game" --headless --script "$work/german.play" --data-dir "$work/german" --config-dir "$work/config" \
  >"$work/out" 2>"$work/err" || fail "a new game on LANG=de_DE.UTF-8: $(grep -v '^\[info\]' "$work/err" | tail -3)"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "lesson bot: the thirteen steps and the first hunt from an empty folder, and a German start in German"
