#!/usr/bin/env bash
# --record writes what a run's input did as a play script; --script of that recording, from
# the same start, ends with the same saved game. The run is driven by a script (taps, a
# drag and the wheel over the village, a recruitment, a new language); recorded headless and,
# when SDL's offscreen driver works here, in a window, and replayed headless.
set -u
game="$1"
save="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # the GL driver's allocations at exit
fail=0

cat > "$tmp/drive.play" <<'PLAY'
await scene City
await hidden CanvasInterface/FadeScreen
drag 700 400 420 300 25
wait 0.5
wheel 2 300 200
wait 0.5
tap CanvasInterface/PanelMain/Character
tap CanvasInterface/PanelCharacterBuy/ScrollView/Viewport/Content/#0
tap CanvasInterface/PanelRecruit/Recruit 3
await shown CanvasInterface/PanelQuestion
tap CanvasInterface/PanelQuestion/Yes
wait 1
tap CanvasInterface/PanelCharacterBuy/Close
key back
await shown CanvasInterface/PanelQuestion
tap CanvasInterface/PanelQuestion/No
tap CanvasInterface/PanelTop/Options
tap CanvasInterface/PanelOptions/Language
double-tap CanvasInterface/PanelSelectLanguage/Content/DE
tap CanvasInterface/PanelSelectLanguage/Close
wait 0.5
PLAY

# The saved game of a run, decoded, one file after another.
saved() {
  for f in "$1"/*.json; do echo "== $(basename "$f")"; "$save" decode "$f"; echo; done
}

run() {  # run NAME FLAGS... : a run on its own folders; exit status kept in $tmp/NAME.rc
  local name="$1"
  shift
  mkdir -p "$tmp/$name/data"  # a village whose lesson is over
  cp tests/scripts/data/lesson_over/Tutorial.json "$tmp/$name/data/"
  timeout 300 "$game" --data-dir "$tmp/$name/data" --config-dir "$tmp/$name/config" "$@" > "$tmp/$name.out" 2>&1
  echo $? > "$tmp/$name.rc"
}

replay_matches() {  # replay_matches NAME : records NAME's run, replays it, compares
  local name="$1"
  if [ "$(cat "$tmp/$name.rc")" != 0 ] || [ ! -s "$tmp/$name.play" ]; then
    echo "FAIL: the $name run that records exited $(cat "$tmp/$name.rc")"; grep -v '^\[info\]' "$tmp/$name.out" | tail; fail=1; return
  fi
  run "$name-replay" --headless --script "$tmp/$name.play"
  if [ "$(cat "$tmp/$name-replay.rc")" != 0 ]; then
    echo "FAIL: the replay of the $name recording exited $(cat "$tmp/$name-replay.rc")"
    grep -v '^\[info\]' "$tmp/$name-replay.out" | tail; fail=1; return
  fi
  saved "$tmp/$name/data" > "$tmp/$name.saved"
  saved "$tmp/$name-replay/data" > "$tmp/$name-replay.saved"
  if ! grep -q '"LanguageType":2' "$tmp/$name.saved" || ! grep -q '"Bought":true' "$tmp/$name.saved"; then
    echo "FAIL: the $name run did not change the saved game as its script does"; cat "$tmp/$name.saved"; fail=1; return
  fi
  if ! diff "$tmp/$name.saved" "$tmp/$name-replay.saved"; then
    echo "FAIL: the replay of the $name recording saved another game"; fail=1; return
  fi
  if ! grep -q '^# seed: 99$' "$tmp/$name.play"; then echo "FAIL: the $name recording keeps no seed"; fail=1; fi
  echo "$name recording: $(grep -vc '^#' "$tmp/$name.play") commands replay to the same saved game"
}

run headless --headless --seed 99 --script "$tmp/drive.play" --record "$tmp/headless.play"
replay_matches headless
# A recording without --seed picks one and keeps it.
run noseed --headless --script "$tmp/drive.play" --record "$tmp/noseed.play"
grep -q '^# seed: [0-9][0-9]*$' "$tmp/noseed.play" || { echo "FAIL: a recording without --seed keeps no seed"; fail=1; }

if SDL_VIDEODRIVER=offscreen timeout 60 "$game" --frames 2 --data-dir "$tmp/probe" --config-dir "$tmp/probe" > /dev/null 2>&1; then
  SDL_VIDEODRIVER=offscreen run window --seed 99 --script "$tmp/drive.play" --record "$tmp/window.play"
  replay_matches window
else
  echo "window recording: skipped, SDL's offscreen driver does not start here"
fi
exit $fail
