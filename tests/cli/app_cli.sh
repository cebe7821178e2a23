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

XDG_DATA_HOME="$tmp/xdg" "$game" --headless --frames 600 --data-dir "$tmp/data" --config-dir "$tmp/config" \
  > "$tmp/out" 2> "$tmp/err"; rc=$?
check "headless run of 600 frames exits 0" '[ $rc -eq 0 ]'
check "headless run leaves a log file in the data folder" '[ -s "$tmp/data/emberdeep.log" ]'
check "--data-dir is honoured over XDG_DATA_HOME" '[ ! -e "$tmp/xdg/emberdeep/emberdeep.log" ]'

if [ $fail -ne 0 ]; then cat "$tmp/err"; exit 1; fi
echo "app command line: all checks passed"
