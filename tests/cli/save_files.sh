#!/usr/bin/env bash
# The save files from the outside: a new game run headless and quit during its lesson writes the
# player record, in the system's language, and the lesson's; once the lesson is over a quit
# writes the village's files with a new game's text, private to the player; the save tool finds
# them sound; a broken file is reported by the tool, kept aside by the next run, and every other
# file keeps its content.
# Usage: save_files.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { "$game" --headless --frames 5 --data-dir "$work/data" --config-dir "$work/config" >"$work/out" 2>&1 || fail "run: exit $?: $(tail -3 "$work/out")"; }
expect_text() {  # FILE TEXT
  local got
  got=$("$tool" decode "$work/data/$1") || { fail "$1 does not decode"; return; }
  [ "$got" = "$2" ] || fail "$1 holds $got, expected $2"
}

# The system's language is the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
run
written=$(cd "$work/data" && ls *.json | sort | tr '\n' ' ')
[ "$written" = "Player.json Tutorial.json " ] || fail "a new game's quit during the lesson wrote: $written"
expect_text Tutorial.json '{"IsActive":true}'
case "$("$tool" decode "$work/data/Player.json")" in *'"LanguageType":0,'*) ;; *) fail "a new game on LANG=C is not in English" ;; esac
rm -r "$work/data"
LANG=pl_PL.UTF-8 run
case "$("$tool" decode "$work/data/Player.json")" in *'"LanguageType":1,'*) ;; *) fail "a new game on LANG=pl_PL.UTF-8 is not in Polish" ;; esac
rm -r "$work/data"
LANG=fr_FR.UTF-8 LANGUAGE=fr:de run
case "$("$tool" decode "$work/data/Player.json")" in *'"LanguageType":2,'*) ;; *) fail "a new game on LANGUAGE=fr:de is not in German" ;; esac

# Past the lesson the village writes all nine files.
rm -r "$work/data"
mkdir -p "$work/data"
printf '%s' '{"IsActive":false}' | "$tool" encode - >"$work/data/Tutorial.json"
chmod 600 "$work/data/Tutorial.json"  # as the game writes its own
run
written=$(cd "$work/data" && ls *.json | sort | tr '\n' ' ')
[ "$written" = "AlchemyPanel.json CraftPanel.json Farming.json Heroes.json Inventory.json Player.json Team.json Tutorial.json Warehouse.json " ] || fail "a quit after the lesson wrote: $written"
expect_text AlchemyPanel.json '{"List":[]}'
expect_text CraftPanel.json '{"List":[]}'
expect_text Player.json '{"Gold":800,"Diamonds":10,"FarmingProcess":0,"Farming":0,"AlchemyProcess":0,"Alchemy":0,"CraftingProcess":0,"Crafting":0,"Mission":0,"License":[0],"AudioEnabled":true,"GoogleServicesEnabled":true,"LanguageType":0,"GoblinKills":0,"OrcKills":0,"DeathKills":0,"DragonKills":0}'
expect_text Tutorial.json '{"IsActive":false}'
expect_text Team.json '{"ActiveHero":6}'
expect_text Inventory.json '{"List":[]}'
expect_text Warehouse.json '{"List":[]}'
empty_plot='{"Type":1007,"Size":0.0}'
expect_text Farming.json "{\"SerializableFarmGround\":[$empty_plot,$empty_plot,$empty_plot,$empty_plot,$empty_plot,$empty_plot]}"
heroes=$("$tool" decode "$work/data/Heroes.json")
for t in 0 1 2 3 4; do
  case "$heroes" in *"{\"HeroType\":$t,"*) ;; *) fail "Heroes.json lacks hero $t: $heroes" ;; esac
done
case "$heroes" in *'{"HeroType":0,"SkillLevels":[0,0,-1],"Bought":false,"Level":1,"Experience":0.0,"Equipment":[1007,1007,1007,1007,1007,1007,1007,1007,1007,1007]}'*) ;;
  *) fail "Heroes.json: Falgrim is not a new hero: $heroes" ;; esac
for f in "$work"/data/*.json; do
  [ "$(stat -c %a "$f")" = 600 ] || fail "$(basename "$f") has mode $(stat -c %a "$f"), expected 600"
done
"$tool" check "$work/data" >"$work/check" 2>&1 || fail "check of a fresh village: exit $?: $(cat "$work/check")"
grep -q "^Player.json: would load$" "$work/check" || fail "check does not say Player.json loads: $(cat "$work/check")"
grep -q "^Farming.json: would load$" "$work/check" || fail "check does not say Farming.json loads: $(cat "$work/check")"
grep -q "^AlchemyPanel.json: would load$" "$work/check" || fail "check does not say AlchemyPanel.json loads: $(cat "$work/check")"

# A saved choice of language survives the next run (the language panel applies it at start and
# the quit saves it again).
printf '%s' '{"Gold":321,"LanguageType":2,"AudioEnabled":false}' >"$work/player.json"
"$tool" encode "$work/player.json" >"$work/data/Player.json"
run
gold_language=$("$tool" decode "$work/data/Player.json" | grep -o '"Gold":321\|"LanguageType":2\|"AudioEnabled":false' | tr '\n' ' ')
[ "$gold_language" = '"Gold":321 "AudioEnabled":false "LanguageType":2 ' ] || fail "the saved player did not come back: $("$tool" decode "$work/data/Player.json")"

# A broken file: the tool says why, the game keeps it aside and rewrites it, the rest is kept.
cp "$work/data/Heroes.json" "$work/heroes.before"
head -c 12 "$work/data/Team.json" >"$work/team.cut"
cp "$work/team.cut" "$work/data/Team.json"
"$tool" check "$work/data" >"$work/check" 2>&1 && fail "check passed a cut-short Team.json"
grep -q "^Team.json: would NOT load" "$work/check" || fail "check does not report Team.json: $(cat "$work/check")"
run
aside=$(ls "$work/data" | grep '^Team.json.broken-' | head -1)
[ -n "$aside" ] && cmp -s "$work/data/$aside" "$work/team.cut" || fail "the cut-short Team.json was not kept aside ($(ls "$work/data" | tr '\n' ' '))"
expect_text Team.json '{"ActiveHero":6}'
expect_text Inventory.json '{"List":[]}'
expect_text Warehouse.json '{"List":[]}'
cmp -s "$work/data/Heroes.json" "$work/heroes.before" || fail "Heroes.json changed after a broken Team.json"
grep -q "Team.json cannot be loaded" "$work/data/emberdeep.log" || fail "the log does not name the broken Team.json"

"$tool" check "$work/data" >"$work/check" 2>&1 || fail "check after the broken Team.json was mended: $(cat "$work/check")"
grep -q "^kept aside earlier: $aside$" "$work/check" || fail "check does not list $aside: $(cat "$work/check")"

# A value out of range: the tool lists the repair.
printf '%s' '{"ActiveHero":9}' >"$work/team.json"
"$tool" encode "$work/team.json" >"$work/data/Team.json"
"$tool" check "$work/data" >"$work/check" 2>&1 && fail "check passed ActiveHero 9"
grep -q "ActiveHero 9 is no hero" "$work/check" || fail "check does not name the bad field: $(cat "$work/check")"

# Values that fit their field but not the game: the tool names each repair the game would make.
# (The heroes file is a new game's: nobody recruited.)
cp "$work/heroes.before" "$work/data/Heroes.json"
bad_value() {  # FILE JSON REPAIR
  cp "$work/data/$1" "$work/$1.good"
  printf '%s' "$2" >"$work/bad.json"
  "$tool" encode "$work/bad.json" >"$work/data/$1"
  "$tool" check "$work/data" >"$work/check" 2>&1 && fail "check passed $1 holding $2"
  grep -qF "  $1: $3" "$work/check" || fail "check does not say '$1: $3': $(cat "$work/check")"
  cp "$work/$1.good" "$work/data/$1"
}
printf '%s' '{"ActiveHero":6}' >"$work/team.json"
"$tool" encode "$work/team.json" >"$work/data/Team.json"
bad_value Team.json '{"ActiveHero":1}' "ActiveHero Belilo has not been recruited; set to 6 (None)"
heroes_neck=$(printf '%s' "$heroes" | sed 's/"Equipment":\[1007,/"Equipment":[300,/')
bad_value Heroes.json "$heroes_neck" "HeroesList[0].Equipment[0] LightNeck is worn in the Neck slot, not in the Head slot; slot left empty"
bad_value Farming.json '{"SerializableFarmGround":[{"Type":76,"Size":0.2}]}' "SerializableFarmGround[0].Type SmallHealthPotion is not a known seed; plot left empty"
bad_value Farming.json '{"SerializableFarmGround":[{"Type":16,"Size":1e30}]}' "SerializableFarmGround[0].Size 1e+30 is above 1.0; set to 1.0"
bad_value Inventory.json '{"List":[{"ID":0,"ItemType":16,"Count":1e30}]}' "List[0].Count the number 1e30 is above what the field holds; set to 2147483647"

# Stopped by SIGTERM, SIGINT or SIGHUP, the game saves as on a quit: the village's files appear
# beside the saved player record, whose gold comes back unchanged.
for sig in TERM INT HUP; do
  rm -rf "$work/sig"
  mkdir -p "$work/sig"
  printf '%s' "{\"Gold\":$((100 + ${#sig}))}" >"$work/sig.json"
  "$tool" encode "$work/sig.json" >"$work/sig/Player.json"
  "$game" --headless --data-dir "$work/sig" --config-dir "$work/config" >"$work/out" 2>&1 &
  pid=$!
  # The village saves only once its load has run: wait for that (a loaded machine may take long).
  for _ in $(seq 600); do grep -q "Saved game loaded for City" "$work/sig/emberdeep.log" 2>/dev/null && break; sleep 0.1; done
  sleep 0.2
  kill -$sig $pid
  wait $pid
  rc=$?
  [ $rc -eq 0 ] || fail "SIG$sig: exit $rc"
  [ -e "$work/sig/Heroes.json" ] || fail "SIG$sig: the village was not saved ($(ls "$work/sig" | tr '\n' ' ')); the run said: $(tail -8 "$work/sig/emberdeep.log" 2>/dev/null)"
  "$tool" decode "$work/sig/Player.json" | grep -q "\"Gold\":$((100 + ${#sig}))," || fail "SIG$sig: Player.json lost its gold"
done

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save files: all checks passed"
