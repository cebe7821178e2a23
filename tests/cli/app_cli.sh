#!/usr/bin/env bash
# The emberdeep command line: help, version, bad options (one line and a pointer to --help),
# --opt=value, a headless run, where its log goes and what reaches the terminal.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$game" --help > "$tmp/help" 2>&1; rc=$?
check "--help exits 0" '[ $rc -eq 0 ]'
check "--help lists --headless" 'grep -q -- "--headless" "$tmp/help"'
XDG_DATA_HOME=/xdg/data XDG_CONFIG_HOME=/xdg/config XDG_STATE_HOME=/xdg/state "$game" --help > "$tmp/help" 2>&1
for folder in "saves  *  /xdg/data/emberdeep" "settings  *  /xdg/config/emberdeep" "log, analytics  *  /xdg/state/emberdeep"; do
  check "--help names the folder: $folder" 'grep -q "^  $folder\$" "$tmp/help"'
done
for variable in XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME HOME DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER EMBERDEEP_ROOT; do
  check "--help names $variable" 'grep -q "$variable" "$tmp/help"'
done
check "--help says the size's bounds" 'grep -q -- "--size WxH .*640x360 to 16384x16384" "$tmp/help"'

"$game" --version > "$tmp/version" 2>&1; rc=$?
check "--version exits 0" '[ $rc -eq 0 ]'
check "--version names the game" 'grep -q "^emberdeep [0-9]" "$tmp/version"'

# A mistake: one line that says what is wrong, then where to read more; exit 2.
while IFS='|' read -r bad says; do
  # shellcheck disable=SC2086
  "$game" $bad > "$tmp/out" 2> "$tmp/err"; rc=$?
  check "'$bad' exits 2, not $rc" '[ $rc -eq 2 ]'
  check "'$bad' says: $says" '[ "$(head -1 "$tmp/err")" = "emberdeep: $says" ]'
  check "'$bad' then points at --help, and nothing more" '[ "$(tail -n +2 "$tmp/err")" = "Try '"'"'emberdeep --help'"'"' for more information." ]'
done <<'CASES'
--no-such-flag|unknown option: --no-such-flag
--frames|option --frames needs a value
--frames abc|--frames needs a whole number of frames, not 'abc'
--frames=abc|--frames needs a whole number of frames, not 'abc'
--size 12|--size needs WIDTHxHEIGHT from 640x360 to 16384x16384, for example 1280x720, not '12'
--size=639x360|--size needs WIDTHxHEIGHT from 640x360 to 16384x16384, for example 1280x720, not '639x360'
--size 640x16385|--size needs WIDTHxHEIGHT from 640x360 to 16384x16384, for example 1280x720, not '640x16385'
--seed -x|--seed needs a whole number, not '-x'
--headless=yes|option --headless takes no value
--hunt=Plague|--hunt needs an enemy kind and a count, for example --hunt Plague 3
CASES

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

# --opt=value is --opt value; information lines go to the log only, unless --verbose.
"$game" --headless --frames=30 --data-dir="$tmp/eq" --config-dir="$tmp/eqconfig" --seed=4 > "$tmp/out" 2> "$tmp/err"; rc=$?
check "--frames=30 --data-dir=DIR ...: exit 0, not $rc" '[ $rc -eq 0 ]'
check "--data-dir=DIR is the data folder" 'grep -q "Headless run ended after 30 frames" "$tmp/eq/emberdeep.log"'
check "information lines stay off the terminal" '! grep -q "^\[info\]" "$tmp/err"'
"$game" --headless --frames 3 --verbose --data-dir "$tmp/eq" --config-dir "$tmp/eqconfig" > "$tmp/out" 2> "$tmp/err"
check "--verbose shows them" 'grep -q "^\[info\] Headless run ended after 3 frames" "$tmp/err"'

# Without --data-dir the log and analytics go to the state folder, the saves to the data folder.
XDG_DATA_HOME="$tmp/xdgdata" XDG_STATE_HOME="$tmp/xdgstate" "$game" --headless --frames 600 --config-dir "$tmp/xdgconfig" \
  > "$tmp/out" 2> "$tmp/err"; rc=$?
check "a run on the XDG folders: exit 0, not $rc" '[ $rc -eq 0 ]'
check "its log is in \$XDG_STATE_HOME/emberdeep" '[ -s "$tmp/xdgstate/emberdeep/emberdeep.log" ]'
check "its saves are in \$XDG_DATA_HOME/emberdeep, its log is not" '[ -s "$tmp/xdgdata/emberdeep/Player.json" ] && [ ! -e "$tmp/xdgdata/emberdeep/emberdeep.log" ]'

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
