#!/usr/bin/env bash
# Two copies on one data folder: the second says so in one line and exits 1 without touching
# the folder; once the first is killed outright (it leaves its lock file behind), the next game
# takes the folder over. Copies on folders of their own run side by side.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }
tmp=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
args=(--headless --data-dir "$tmp/data" --config-dir "$tmp/config")

"$game" "${args[@]}" > "$tmp/first.out" 2> "$tmp/first.err" &
first=$!
for _ in $(seq 200); do grep -q "HeroData initialized" "$tmp/data/emberdeep.log" 2>/dev/null && break; sleep 0.1; done
check "the first copy runs" 'kill -0 $first 2>/dev/null'

# Left by a write that a kill cut short; only the folder's holder may clear it away.
echo stale > "$tmp/data/.Player.json.tmp.AbC12d"
"$game" "${args[@]}" --frames 5 > "$tmp/out" 2> "$tmp/err"; rc=$?
check "a second copy on the same folder exits 1, not $rc" '[ $rc -eq 1 ]'
check "and says why in one line" '[ "$(cat "$tmp/err")" = "emberdeep: another Emberdeep (process $first) is already playing from $tmp/data; close it first, or give this one another --data-dir" ]'
check "the second copy leaves the first one's files alone" '[ -e "$tmp/data/.Player.json.tmp.AbC12d" ]'
"$game" --headless --frames 5 --data-dir "$tmp/other" --config-dir "$tmp/config" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "a copy on a folder of its own runs beside it (exit $rc)" '[ $rc -eq 0 ]'

kill -9 "$first"
wait "$first" 2>/dev/null
first=""
check "the killed copy left its lock file" '[ -e "$tmp/data/emberdeep.lock" ]'
"$game" "${args[@]}" --frames 5 > "$tmp/out" 2> "$tmp/err"; rc=$?
check "the next game takes the killed one's folder over (exit $rc)" '[ $rc -eq 0 ]'
check "and clears the unfinished write away" '[ ! -e "$tmp/data/.Player.json.tmp.AbC12d" ]'

if [ $fail -ne 0 ]; then cat "$tmp/err"; exit 1; fi
echo "data folder lock: all checks passed"
