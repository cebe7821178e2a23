#!/usr/bin/env bash
# A prefix install runs: `cmake --install BUILD --prefix TMP` puts the game, the save tool,
# content/, assets/, the desktop entry and its icon in place, and TMP/bin/emberdeep started
# from another working directory plays from the installed content, not from the source tree.
set -u
build="$1"
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; fi; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"

if ! cmake --install "$build" --prefix "$prefix" > "$tmp/install.out" 2>&1; then
  echo "FAIL: cmake --install"
  cat "$tmp/install.out"
  exit 1
fi
check "the game is installed" '[ -x "$prefix/bin/emberdeep" ]'
check "the save tool is installed" '[ -x "$prefix/bin/emberdeep-save" ]'
check "the village scene is installed" '[ -s "$prefix/share/emberdeep/content/Scenes/City.json" ]'
check "the asset credits are installed" '[ -s "$prefix/share/emberdeep/assets/CREDITS.md" ]'
desktop="$prefix/share/applications/emberdeep.desktop"
icon="$prefix/share/icons/hicolor/128x128/apps/emberdeep.png"
check "the desktop entry is installed" '[ -s "$desktop" ]'
check "the icon is a PNG" '[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d " \n")" = "89504e470d0a1a0a" ]'
for key in "Type=Application" "Name=Emberdeep" "Exec=emberdeep" "Icon=emberdeep" "Categories=Game;"; do
  check "the desktop entry has $key" 'grep -q "^$key" "$desktop"'
done
check "the desktop entry starts with its group" '[ "$(head -1 "$desktop")" = "[Desktop Entry]" ]'

mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere" || exit 1
env -u EMBERDEEP_ROOT "$prefix/bin/emberdeep" --headless --frames 5 --data-dir "$tmp/data" --config-dir "$tmp/config" \
  > "$tmp/run.out" 2>&1; rc=$?
check "the installed game runs 5 headless frames from another folder (exit $rc)" '[ $rc -eq 0 ]'
[ $rc -eq 0 ] || cat "$tmp/run.out"
env -u EMBERDEEP_ROOT "$prefix/bin/emberdeep" --check-content > "$tmp/check.out" 2>&1; rc=$?
check "the installed content checks clean" '[ $rc -eq 0 ] && grep -q "no problems" "$tmp/check.out"'

# The installed game reads the installed content: a broken installed data file shows.
items=$(ls "$prefix"/share/emberdeep/content/Data/Items/*.json | head -1)
echo "{ broken" > "$items"
env -u EMBERDEEP_ROOT "$prefix/bin/emberdeep" --check-content > "$tmp/check.out" 2>&1
check "a broken installed data file is what the installed game reads" '! grep -q "no problems" "$tmp/check.out"'

# An installed game without its content says where it looked and what to do; it never falls
# back to the source tree it was built from.
rm -rf "$prefix/share/emberdeep/content"
env -u EMBERDEEP_ROOT "$prefix/bin/emberdeep" --headless --frames 5 --data-dir "$tmp/none" --config-dir "$tmp/config" \
  > "$tmp/run.out" 2> "$tmp/run.err"; rc=$?
check "without its content the installed game exits 1, not $rc" '[ $rc -eq 1 ]'
check "it names the folders it searched and what to do" 'grep -qxF "emberdeep: cannot start: the game'"'"'s content/ folder is in none of the folders searched ($prefix/share/emberdeep, $prefix/bin; EMBERDEEP_ROOT is not set): reinstall the game, or set EMBERDEEP_ROOT to the folder that holds content/ and assets/" "$tmp/run.err"'
check "it does not play from the source tree" '[ ! -e "$tmp/none" ]'

[ $fail -eq 0 ] && echo "prefix install: game, content, desktop entry and icon in place; the game runs"
exit $fail
