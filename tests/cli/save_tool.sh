#!/usr/bin/env bash
# The save-file tool from the outside: sizes of encoded texts, an exact decode round trip,
# and broken inputs that must fail with a message, a non-zero exit and nothing on stdout.
# Usage: save_tool.sh EMBERDEEP EMBERDEEP_SAVE
set -u
tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_ok NAME EXPECTED_STDOUT_FILE ARGS...
expect_ok() {
  local name=$1 expected=$2; shift 2
  if ! "$tool" "$@" >"$work/out" 2>"$work/err"; then fail "$name: exit $? ($(cat "$work/err"))"; return; fi
  cmp -s "$work/out" "$expected" || fail "$name: unexpected output: $(head -c 200 "$work/out")"
}

# expect_error NAME EXIT_CODE ARGS...  (EXIT_CODE "nonzero" accepts any failure)
expect_error() {
  local name=$1 code=$2; shift 2
  "$tool" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$code" = nonzero ]; then [ $got -ne 0 ] || fail "$name: exit 0"
  else [ $got -eq "$code" ] || fail "$name: exit $got, expected $code"; fi
  [ -s "$work/out" ] && fail "$name: wrote to stdout: $(head -c 200 "$work/out")"
  [ -s "$work/err" ] || fail "$name: no message on stderr"
}

# A 32-byte and a 33-byte JSON text.
printf '%s' '{"Gold":800,"Diamonds":10,"X":1}' >"$work/32.json"
printf '%s' '{"Gold":800,"Diamonds":10,"X":12}' >"$work/33.json"
[ "$(wc -c <"$work/32.json")" -eq 32 ] && [ "$(wc -c <"$work/33.json")" -eq 33 ] || fail "test texts have the wrong size"

for n in 32 33; do
  "$tool" encode "$work/$n.json" >"$work/$n.save" || fail "encode $n: exit $?"
  expect_ok "decode $n" "$work/$n.json" decode "$work/$n.save"
done
[ "$(wc -c <"$work/32.save")" -eq 44 ] || fail "32 bytes encoded to $(wc -c <"$work/32.save") characters, expected 44"
[ "$(wc -c <"$work/33.save")" -eq 64 ] || fail "33 bytes encoded to $(wc -c <"$work/33.save") characters, expected 64"
# Known answer, computed with openssl enc -aes-128-cbc -nopad (see tests/engine/aes_test.cpp).
[ "$(cat "$work/32.save")" = "tUL2/Vt+QhYYTDMFGopHz86s3oI5g5igbbM2HkaAuDI=" ] || fail "32-byte text enciphered wrongly: $(cat "$work/32.save")"

# A save file edited by hand usually gains a final line break; it still decodes.
{ cat "$work/33.save"; echo; } >"$work/newline.save"
expect_ok "decode with final line break" "$work/33.json" decode "$work/newline.save"

# A pipe and standard input ("-") read like a file; /dev/null is an empty file.
"$tool" decode <(cat "$work/33.save") >"$work/out" 2>"$work/err" || fail "decode a pipe: exit $? ($(cat "$work/err"))"
cmp -s "$work/out" "$work/33.json" || fail "decode a pipe: unexpected output: $(head -c 200 "$work/out")"
"$tool" decode - <"$work/33.save" >"$work/out" 2>"$work/err" || fail "decode -: exit $? ($(cat "$work/err"))"
cmp -s "$work/out" "$work/33.json" || fail "decode -: unexpected output: $(head -c 200 "$work/out")"
cat "$work/32.json" | "$tool" encode - >"$work/out" 2>"$work/err" || fail "encode - from a pipe: exit $?"
cmp -s "$work/out" "$work/32.save" || fail "encode - from a pipe: unexpected output: $(head -c 200 "$work/out")"
expect_error "decode /dev/null" 1 decode /dev/null
grep -q "empty" "$work/err" || fail "decode /dev/null: $(cat "$work/err")"
: | "$tool" decode - >"$work/out" 2>"$work/err"; rc=$?
[ $rc -eq 1 ] && grep -q "standard input: the file is empty" "$work/err" || fail "decode of empty standard input: exit $rc, $(cat "$work/err")"

# A second record hidden behind a NUL, or text after the JSON value, is not a JSON text.
printf '{"Gold":5}\0{"Gold":999999}' >"$work/nul.json"
printf '{"Gold":5} {"Gold":999999}' >"$work/two.json"
expect_error "encode text with a NUL" 1 encode "$work/nul.json"
expect_error "encode two JSON values" 1 encode "$work/two.json"

# Broken inputs.
: >"$work/empty"
printf 'not base64 at all!' >"$work/notbase64"
printf 'QUJD' >"$work/3bytes"                                   # Base64, but 3 bytes
printf 'Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm1cO/swuIG0QA' >"$work/17bytes"
printf 'Y4OpKqOgIw2xv8a7xgPxPg==' >"$work/otherkey"              # enciphered with another key
printf '%s' "$("$tool" encode "$work/32.json")" | head -c 24 >"$work/cut"  # cut short
printf 'Gold: 800' >"$work/notjson"
expect_error "decode empty file" 1 decode "$work/empty"
expect_error "decode missing file" 1 decode "$work/missing"
expect_error "decode a folder" 1 decode "$work"
expect_error "decode not Base64" 1 decode "$work/notbase64"
expect_error "decode 3 bytes" 1 decode "$work/3bytes"
expect_error "decode 17 bytes" 1 decode "$work/17bytes"
expect_error "decode another key" 1 decode "$work/otherkey"
expect_error "decode cut short" 1 decode "$work/cut"
expect_error "decode a JSON file" 1 decode "$work/32.json"
expect_error "encode empty file" 1 encode "$work/empty"
expect_error "encode missing file" 1 encode "$work/missing"
expect_error "encode text that is not JSON" 1 encode "$work/notjson"
expect_error "encode a save file" 1 encode "$work/32.save"

# Usage.
expect_error "no arguments" 2
expect_error "unknown command" 2 show "$work/32.json"
expect_error "missing FILE" 2 decode
expect_error "two files" 2 decode "$work/32.save" "$work/33.save"
"$tool" --help >"$work/out" 2>/dev/null || fail "--help: exit $?"
grep -q "decode FILE" "$work/out" || fail "--help does not describe decode"

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "save tool: all checks passed"
