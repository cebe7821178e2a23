#!/usr/bin/env bash
# Play scripts that must stop: each case is a script, the exit status it must end with and
# the one error line it must print (naming the script line, what was expected and found).
set -u
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
n=0

# The village after its opening fade, as every case starts.
start='await scene City
await hidden CanvasInterface/FadeScreen'

check() {  # check EXIT "ERROR LINE PART" "SCRIPT BODY" [extra flags...]
  local want_exit="$1" want_error="$2" body="$3"
  shift 3
  n=$((n + 1))
  local script="$tmp/case$n.play"
  printf '%s\n' "$body" > "$script"
  rm -rf "$tmp/data" "$tmp/config"
  # Every case plays a village whose lesson is over, in the run's folder or the default one.
  for folder in "$tmp/data" "$tmp/xdg/emberdeep"; do
    mkdir -p "$folder"
    cp tests/scripts/data/lesson_over/Tutorial.json "$folder/"
  done
  XDG_DATA_HOME="$tmp/xdg" XDG_CONFIG_HOME="$tmp/xdg" timeout 120 "$game" --headless --script "$script" --seed 1 \
    --config-dir "$tmp/config" "$@" > "$tmp/out" 2> "$tmp/err"
  local rc=$?
  if [ $rc -ne "$want_exit" ]; then
    echo "FAIL case $n: exit $rc, expected $want_exit"; fail=1
    grep -v '^\[info\]' "$tmp/err" | tail -n 5
  elif [ -n "$want_error" ] && ! grep -qF -- "case$n.play:$want_error" "$tmp/err"; then
    echo "FAIL case $n: no error line with: case$n.play:$want_error"; fail=1
    grep -E '^\[error\]' "$tmp/err"
  elif [ "$want_exit" -ne 0 ] && [ "$(grep -c '^\[error\]' "$tmp/err")" -ne 1 ]; then
    echo "FAIL case $n: expected exactly one error line"; fail=1
    grep -E '^\[error\]' "$tmp/err"
  fi
}
d=(--data-dir "$tmp/data")

# A failing expectation names its line.
check 1 '3: expect shown CanvasInterface/PanelOptions: expected shown, found hidden (it is inactive)' \
"$start
expect shown CanvasInterface/PanelOptions" "${d[@]}"
check 1 '4: expect hidden CanvasInterface/PanelOptions: expected hidden, found shown' \
"$start
tap CanvasInterface/PanelTop/Options
expect hidden CanvasInterface/PanelOptions" "${d[@]}"
check 1 '6: expect text CanvasInterface/PanelSelectLanguage/Title "Language!": expected "Language!", found "Language"' \
"$start
tap CanvasInterface/PanelTop/Options
tap CanvasInterface/PanelOptions/Language
tap CanvasInterface/PanelSelectLanguage/Content/EN
expect text CanvasInterface/PanelSelectLanguage/Title \"Language!\"" "${d[@]}"
check 1 '3: expect scene World: expected scene World, found scene City' "$start
expect scene World" "${d[@]}"
# A path that names nothing: the nearest object that exists and its children.
check 1 "3: tap CanvasInterface/PanelTop/Optionz: expected an object at CanvasInterface/PanelTop/Optionz, found none: CanvasInterface/PanelTop has no child 'Optionz' (its children: Gold, Diamond, Options)" \
"$start
tap CanvasInterface/PanelTop/Optionz" "${d[@]}"
check 1 "3: expect shown CanvasInterface/PanelSelectLanguage/Content/#3: expected an object at CanvasInterface/PanelSelectLanguage/Content/#3, found none: CanvasInterface/PanelSelectLanguage/Content has no child '#3' (its children: EN, PL, DE)" \
"$start
expect shown CanvasInterface/PanelSelectLanguage/Content/#3" "${d[@]}"
check 1 "3: tap //NoSuchThing/Button: expected an object at //NoSuchThing/Button, found none: no object is named 'NoSuchThing' in the loaded scenes" \
"$start
tap //NoSuchThing/Button" "${d[@]}"
check 1 "3: drag Canvas 10 10: expected an object at Canvas, found none: no scene root is named 'Canvas' (roots: City, Main Camera, CanvasInterface" \
"$start
drag Canvas 10 10" "${d[@]}"
# A tap on an element that is not shown.
check 1 '3: tap CanvasInterface/PanelQuestion/No: expected CanvasInterface/PanelQuestion/No shown, found it hidden (CanvasInterface/PanelQuestion is inactive)' \
"$start
tap CanvasInterface/PanelQuestion/No" "${d[@]}"
# Waits that run out.
check 1 '3: await shown CanvasInterface/PanelOptions 0.5: expected shown within 0.5 s, found hidden (it is inactive)' \
"$start
await shown CanvasInterface/PanelOptions 0.5" "${d[@]}"
check 1 '3: every 0.25 until shown CanvasInterface/PanelQuestion 1: frames 2: expected shown within 1 s, found hidden (it is inactive) after 4 repeats' \
"$start
every 0.25 until shown CanvasInterface/PanelQuestion 1: frames 2" "${d[@]}"
# The command repeated by every fails on its own.
check 1 '3: every 1 until hidden CanvasInterface/PanelTop: tap CanvasInterface/PanelOptions/Close: expected CanvasInterface/PanelOptions/Close shown' \
"$start
every 1 until hidden CanvasInterface/PanelTop: tap CanvasInterface/PanelOptions/Close" "${d[@]}"
# Mistakes in the script stop it before the game starts.
check 1 "2: unknown command 'tapp'" '# one line of comment
tapp 10 20' "${d[@]}"
check 1 "1: tap: a point needs two numbers, X and Y" 'tap 10' "${d[@]}"
check 1 "1: await: expected shown, hidden or scene, not 'text'" 'await text A "b"' "${d[@]}"
check 1 "1: every: every needs ': COMMAND' after its condition" 'every 1 until shown A tap B' "${d[@]}"
check 1 "1: key: unknown key 'tab' (known: back, escape, f11, enter, space, a to z, 0 to 9)" 'key tab' "${d[@]}"
check 1 "1: a quoted word has no closing quote" 'expect text A "open' "${d[@]}"
# The game quits (Yes to the leave question) with lines still to run...
check 1 '5: wait 1: the game quit before this line ran' \
"$start
key back
tap CanvasInterface/PanelQuestion/Yes
wait 1" "${d[@]}"
# ... and as the script's last command it is simply the end.
check 0 '' "$start
key back
tap CanvasInterface/PanelQuestion/Yes" "${d[@]}"
# An every that holds at once never runs its command; one that holds after a tap stops.
check 0 '' "$start
every 1 until hidden CanvasInterface/PanelOptions: tap CanvasInterface/PanelQuestion/No
every 1 until shown CanvasInterface/PanelOptions: tap CanvasInterface/PanelTop/Options
expect shown CanvasInterface/PanelOptions" "${d[@]}"
# A prepared folder is copied only into a data folder named on the command line.
mkdir -p "$tmp/prepared"
echo "kept" > "$tmp/prepared/marker.txt"
check 1 " '# data:' copies files over the run's own; give --data-dir" "# data: prepared
wait 0.1"
[ -e "$tmp/xdg/emberdeep/marker.txt" ] && { echo "FAIL: '# data:' wrote into the player's own folder"; fail=1; }
check 0 '' "# data: prepared
wait 0.1" "${d[@]}"
[ "$(cat "$tmp/data/marker.txt" 2>/dev/null)" = "kept" ] || { echo "FAIL: '# data:' was not copied into --data-dir"; fail=1; }

[ $fail -eq 0 ] && echo "play script errors: $n cases as expected"
exit $fail
