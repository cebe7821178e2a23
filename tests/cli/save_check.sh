#!/usr/bin/env bash
# The save tool's check says what the game will do with each damaged or unusable save file, and
# the game then does it: a folder, a pipe or a link to nothing is moved aside, a file that is
# not its record is kept aside, values that do not fit are repaired (the original kept aside),
# a file the game may not read is never written over and nothing is saved (exit 3), a save
# stopped after its commit is finished and one stopped before it dropped; a full disk or a data
# folder that is a file make the run end with exit 3. The other files stay as they were.
# Usage: save_check.sh EMBERDEEP EMBERDEEP_SAVE ...
set -u
game="$1"
tool="$2"
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
files="Player Tutorial Heroes Inventory Team Farming Warehouse AlchemyPanel CraftPanel"
# As any user would be, also when the tests run as root: the permission bits hold.
as_user() { setpriv --bounding-set=-dac_override,-dac_read_search "$@"; }
run_game() {  # DATA [more options]: a short headless run; its exit status is in $rc
  local data=$1; shift
  timeout 60 "$game" --headless --frames 5 --data-dir "$data" --config-dir "$work/config" "$@" >"$work/out" 2>&1
  rc=$?
}
encode() { printf '%s' "$2" >"$work/json"; "$tool" encode "$work/json" >"$1"; }

# A played game, its lesson over: gold, a goods stack and the first mission won.
mkdir -p "$work/good"
encode "$work/good/Tutorial.json" '{"IsActive":false}'
run_game "$work/good"
encode "$work/good/Player.json" '{"Gold":777,"Diamonds":10,"Mission":1,"License":[0],"LanguageType":0}'
encode "$work/good/Inventory.json" '{"List":[{"ID":2,"ItemType":16,"Count":5}]}'
run_game "$work/good"  # written again whole, as the game writes them

# Each damage: the file, how it is damaged, what check says, and what the game must have left.
expect_check() {  # PATTERN: check exits 1 and prints a line matching PATTERN
  "$tool" check "$work/data" >"$work/check" 2>&1 && fail "$name: check passed: $(cat "$work/check")"
  grep -qE -- "$1" "$work/check" || fail "$name: check does not say '$1': $(cat "$work/check")"
}
others_unchanged() {  # FILE: every other save file is byte for byte as before the run
  for f in $files; do
    [ "$f.json" = "$1" ] && continue
    cmp -s "$work/data/$f.json" "$work/before/$f.json" || fail "$name: $f.json changed"
  done
}
aside_of() { ls -A "$work/data" | grep "^$1\.broken-" | head -1; }
fresh() {  # NAME: the played game's files in a new data folder
  name=$1
  chmod -R u+rwX "$work/data" 2>/dev/null
  rm -rf "$work/data" "$work/before"
  cp -a "$work/good" "$work/data"
  rm -f "$work/data/emberdeep.log"
}
snapshot() { cp -a "$work/data" "$work/before"; }

fresh "a folder"
rm "$work/data/Inventory.json"; mkdir -p "$work/data/Inventory.json/inside"; snapshot
expect_check '^Inventory.json: is a folder, not a save file; the game would move it aside as Inventory.json.broken-'
run_game "$work/data"
[ $rc -eq 0 ] || fail "$name: exit $rc"
aside=$(aside_of Inventory.json)
[ -n "$aside" ] && [ -d "$work/data/$aside/inside" ] || fail "$name: not moved aside: $(ls -A "$work/data" | tr '\n' ' ')"
[ -f "$work/data/Inventory.json" ] || fail "$name: no Inventory.json written in its place"
others_unchanged Inventory.json

fresh "a named pipe"
rm "$work/data/Heroes.json"; mkfifo "$work/data/Heroes.json"; snapshot
expect_check '^Heroes.json: is a named pipe \(FIFO\), not a save file'
run_game "$work/data"
[ $rc -eq 0 ] || fail "$name: exit $rc (124: the game waited on the pipe)"
aside=$(aside_of Heroes.json)
[ -n "$aside" ] && [ -p "$work/data/$aside" ] || fail "$name: not moved aside"
[ -f "$work/data/Heroes.json" ] || fail "$name: no Heroes.json written in its place"

fresh "a link to nothing"
rm "$work/data/Warehouse.json"; ln -s /nowhere/Warehouse.json "$work/data/Warehouse.json"; snapshot
expect_check '^Warehouse.json: is a symbolic link to nothing \(/nowhere/Warehouse.json\)'
run_game "$work/data"
aside=$(aside_of Warehouse.json)
[ -n "$aside" ] && [ -L "$work/data/$aside" ] || fail "$name: the link was not moved aside"
others_unchanged Warehouse.json

for damage in '{}' '{"ActiveHero":2}'; do
  fresh "$damage in Player.json"
  encode "$work/data/Player.json" "$damage"; snapshot
  expect_check "^Player.json: would NOT load \(the deciphered text is not this record: none of the record's fields is in the text\)"
  run_game "$work/data"
  aside=$(aside_of Player.json)
  [ -n "$aside" ] && cmp -s "$work/data/$aside" "$work/before/Player.json" || fail "$name: not kept aside"
  "$tool" decode "$work/data/Player.json" | grep -q '"Gold":800,' || fail "$name: Player.json is not a new player's"
done

# Values the game repairs (the rest of the file is kept, the original kept aside).
repair_case() {  # NAME FILE JSON REPAIR-PATTERN
  fresh "$1"
  encode "$work/data/$2" "$3"; snapshot
  expect_check "^  $2: $4"
  run_game "$work/data"
  aside=$(aside_of "$2")
  [ -n "$aside" ] && cmp -s "$work/data/$aside" "$work/before/$2" || fail "$name: the original was not kept aside"
  grep -qE -- "$2: $4" "$work/data/emberdeep.log" || fail "$name: the log does not name the repair"
}
repair_case "a slot beyond the inventory" Inventory.json '{"List":[{"ID":30,"ItemType":16,"Count":5},{"ID":1,"ItemType":16,"Count":3}]}' \
  'List\[0\]\.ID 30 is not a slot of the panel \(30 slots\); entry dropped'
"$tool" decode "$work/data/Inventory.json" | grep -q '{"ID":1,"ItemType":16,"Count":3}' || fail "$name: the rest of the inventory is lost"
plots=$(for i in $(seq 100); do printf '{"Type":1007,"Size":0.0},'; done)
repair_case "100 farm plots" Farming.json "{\"SerializableFarmGround\":[${plots%,}]}" \
  'SerializableFarmGround has 100 entries for 6 plots; the extra ones dropped'
repair_case "a mission counter beyond the last mission" Player.json '{"Gold":777,"Mission":9999}' 'Mission 9999 is outside 0\.\.30; set to 30'
repair_case "gold as a text" Player.json '{"Gold":"779","Diamonds":33}' 'Gold the text "779" is not a whole number; kept 800'
"$tool" decode "$work/data/Player.json" | grep -q '"Diamonds":33,' || fail "$name: the rest of the player record is lost"

fresh "a file the game may not read"
chmod 000 "$work/data/Player.json"; snapshot
as_user "$tool" check "$work/data" >"$work/check" 2>&1 && fail "$name: check passed"
grep -q "^Player.json: cannot be read (Permission denied); the game would load nothing from it and save nothing at all" "$work/check" ||
  fail "$name: check says: $(cat "$work/check")"
as_user timeout 60 "$game" --headless --frames 5 --data-dir "$work/data" --config-dir "$work/config" >"$work/out" 2>&1
rc=$?
[ $rc -eq 3 ] || fail "$name: exit $rc, expected 3 (the last save failed)"
for f in $files; do cmp -s "$work/data/$f.json" "$work/before/$f.json" || fail "$name: $f.json was written"; done
grep -q "Nothing is saved while a save file could not be read or kept aside: Player.json" "$work/data/emberdeep.log" ||
  fail "$name: the log does not say why nothing was saved"

# A save stopped after its commit: the new Player.json waits beside the old one.
fresh "a save stopped after its commit"
encode "$work/data/.Player.json.tmp.Ab12Cd" '{"Gold":4321,"Mission":1}'
printf 'emberdeep file set\n.Player.json.tmp.Ab12Cd Player.json\nend\n' >"$work/data/Saves.commit"
encode "$work/data/.Heroes.json.tmp.Zz9Yy8" '{"HeroesList":[]}'   # of a later save, stopped before its commit
snapshot
"$tool" check "$work/data" >"$work/check" 2>&1 || fail "$name: check failed: $(cat "$work/check")"
grep -q "^Saves.commit: a save was stopped after its commit; the game finishes it at its start, putting in place: Player.json" "$work/check" &&
  grep -q "^Player.json (once the stopped save is finished): would load" "$work/check" &&
  grep -q "^1 temporary file(s) of a save stopped before its commit; the game removes them at its start" "$work/check" ||
  fail "$name: check says: $(cat "$work/check")"
run_game "$work/data"
"$tool" decode "$work/data/Player.json" | grep -q '"Gold":4321,' || fail "$name: the committed Player.json was not put in place"
[ -e "$work/data/Saves.commit" ] && fail "$name: the commit mark is left"
ls -A "$work/data" | grep -q '\.tmp\.' && fail "$name: temporary files are left: $(ls -A "$work/data" | tr '\n' ' ')"
cmp -s "$work/data/Heroes.json" "$work/before/Heroes.json" || fail "$name: the uncommitted heroes file was put in place"

# A disk that fills up: the quit's save fails as a whole, the run says so in its exit status.
fresh "a full disk"
snapshot
(trap '' XFSZ; ulimit -f 0; exec timeout 60 "$game" --headless --frames 5 --data-dir "$work/data" --config-dir "$work/config") >"$work/out" 2>&1
rc=$?
[ $rc -eq 3 ] || fail "$name: exit $rc, expected 3: $(tail -3 "$work/out")"
for f in $files; do cmp -s "$work/data/$f.json" "$work/before/$f.json" || fail "$name: $f.json changed"; done
ls -A "$work/data" | grep -q '\.tmp\.\|Saves.commit' && fail "$name: left $(ls -A "$work/data" | tr '\n' ' ')"

name="a data folder that is a file"
: >"$work/notafolder"
run_game "$work/notafolder"
[ $rc -eq 3 ] || fail "$name: exit $rc, expected 3"
grep -q "The last save failed" "$work/out" || fail "$name: the run does not say the last save failed: $(tail -3 "$work/out")"

"$game" --help | grep -q "^2 a mistake on the command line, 3 the game ran but its last save failed" ||
  fail "--help does not name the exit status of a failed save"

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save check: the tool and the game agree on every damaged and unusable file"
