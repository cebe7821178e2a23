#!/usr/bin/env bash
# Runs one play script headless, the way the test suite runs every tests/scripts/*.play:
# its own empty data and config folders and a fixed seed. Header comments of the script:
#   # expect-exit: N       the exit status it must end with (default 0)
#   # expect-error: TEXT   a line of standard error must contain TEXT
#   # args: ARGS           more options for the game, such as --hunt Plague 3 (a fight
#                          straight away)
# (the game itself reads "# data:", "# config:", "# seed:" and "# size:").
set -u
game="$1"
script="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

header() { sed -n "s/^# *$1: *//p" "$script" | head -n 1 | sed 's/[[:space:]]*$//'; }
want_exit=$(header expect-exit)
want_exit=${want_exit:-0}
want_error=$(header expect-error)
read -r -a extra_args <<< "$(header args)"

timeout 300 "$game" --headless --script "$script" --seed 1 --data-dir "$tmp/data" --config-dir "$tmp/config" \
  "${extra_args[@]}" > "$tmp/out" 2> "$tmp/err"
rc=$?
fail=0
if [ "$rc" -ne "$want_exit" ]; then
  echo "FAIL: $script exited $rc, expected $want_exit"
  fail=1
fi
if [ -n "$want_error" ] && ! grep -qF -- "$want_error" "$tmp/err"; then
  echo "FAIL: standard error has no line with: $want_error"
  fail=1
fi
if [ $fail -ne 0 ]; then
  grep -v '^\[info\]' "$tmp/err" | tail -n 40
  exit 1
fi
grep -E '^\[(error|warning)\]' "$tmp/err" | tail -n 5
echo "play script $(basename "$script"): exit $rc as expected"
