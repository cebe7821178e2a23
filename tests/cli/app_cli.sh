#!/usr/bin/env bash
# The emberdeep command line: help, version, bad options and a headless run.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$game" --help > "$tmp/help" 2>&1; rc=$?
check "--help exits 0" '[ $rc -eq 0 ]'
check "--help lists --headless" 'grep -q -- "--headless" "$tmp/help"'

"$game" --version > "$tmp/version" 2>&1; rc=$?
check "--version exits 0" '[ $rc -eq 0 ]'
check "--version names the game" 'grep -q "^emberdeep [0-9]" "$tmp/version"'

for bad in "--no-such-flag" "--frames" "--frames abc" "--size 12" "--seed -x"; do
  # shellcheck disable=SC2086
  "$game" $bad > "$tmp/out" 2> "$tmp/err"; rc=$?
  check "'$bad' exits 2" '[ $rc -eq 2 ]'
  check "'$bad' explains itself" '[ -s "$tmp/err" ]'
done

# An empty folder is a mistake, not a request for the default folder.
for flag in --data-dir --config-dir; do
  HOME="$tmp/home" "$game" --headless --frames 1 "$flag" "" > "$tmp/out" 2> "$tmp/err"; rc=$?
  check "$flag '' exits 2" '[ $rc -eq 2 ]'
  check "$flag '' explains itself" 'grep -q -- "$flag needs a folder" "$tmp/err"'
done
check "nothing was written to the home folder" '[ ! -e "$tmp/home" ]'

# Temporary files of writes cut short by a kill are removed at start-up; other files stay.
mkdir -p "$tmp/data" "$tmp/config"
echo stale > "$tmp/data/.Player.json.tmp.AbC12d"
echo stale > "$tmp/config/.settings.txt.tmp.x9Y8z7"
echo mine > "$tmp/data/.Player.json.tmp.notes"

XDG_DATA_HOME="$tmp/xdg" "$game" --headless --frames 600 --data-dir "$tmp/data" --config-dir "$tmp/config" \
  > "$tmp/out" 2> "$tmp/err"; rc=$?
check "headless run of 600 frames exits 0" '[ $rc -eq 0 ]'
check "headless run leaves a log file in the data folder" '[ -s "$tmp/data/emberdeep.log" ]'
check "--data-dir is honoured over XDG_DATA_HOME" '[ ! -e "$tmp/xdg/emberdeep/emberdeep.log" ]'
check "stale temporary files are removed" '[ ! -e "$tmp/data/.Player.json.tmp.AbC12d" ] && [ ! -e "$tmp/config/.settings.txt.tmp.x9Y8z7" ]'
check "files that only look temporary stay" '[ -e "$tmp/data/.Player.json.tmp.notes" ]'

# A closed terminal (SIGHUP) ends the game as cleanly as SIGTERM and SIGINT do.
for sig in HUP TERM INT; do
  "$game" --headless --data-dir "$tmp/sig$sig" --config-dir "$tmp/sig$sig" > "$tmp/out" 2> "$tmp/err" &
  pid=$!
  for _ in $(seq 100); do grep -q "HeroData initialized" "$tmp/sig$sig/emberdeep.log" 2>/dev/null && break; sleep 0.1; done
  kill -s "$sig" "$pid"
  wait "$pid"; rc=$?
  check "SIG$sig: exit 0, not $rc" '[ $rc -eq 0 ]'
  check "SIG$sig: the run ends cleanly" 'grep -q "Headless run ended" "$tmp/sig$sig/emberdeep.log"'
done

if [ $fail -ne 0 ]; then cat "$tmp/err"; exit 1; fi
echo "app command line: all checks passed"
