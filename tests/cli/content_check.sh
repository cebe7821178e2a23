#!/usr/bin/env bash
# `emberdeep --check-content`: passes on the shipped content, and on a copy with a broken
# recipe prints the problem on its own line and exits non-zero.
set -u
game="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$game" --check-content --data-dir "$tmp/data" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "the shipped content passes" '[ $rc -eq 0 ]'
check "it says so" 'grep -qx "content check: no problems" "$tmp/out"'

mkdir -p "$tmp/copy"
cp -r content "$tmp/copy/content"
# TomatoJuiceBook (508) with one ingredient fewer.
python3 - "$tmp/copy/content/Data/CombinationAlchemy.json" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
for c in data["List"]:
    if c["Recipe"] == 508:
        del c["CombinationItem"][0]
json.dump(data, open(path, "w"))
PY
EMBERDEEP_ROOT="$tmp/copy" "$game" --check-content --data-dir "$tmp/data" > "$tmp/out" 2> "$tmp/err"; rc=$?
check "a broken recipe fails" '[ $rc -eq 1 ]'
check "the problem is named on its own line" \
  'grep -qx "Alchemy: TomatoJuiceBook lists 3 ingredients; a combination needs exactly 4" "$tmp/out"'

if [ $fail -ne 0 ]; then cat "$tmp/out" "$tmp/err"; exit 1; fi
echo "content check command: all checks passed"
