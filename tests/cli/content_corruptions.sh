#!/usr/bin/env bash
# `emberdeep --check-content` on copies of content/, each broken one way: every corruption
# must be named on a line of its own (exit 1, no crash). The ones that stop the game from
# starting must also make a headless run exit 1 with the problem instead of showing an empty
# village. Usage: content_corruptions.sh EMBERDEEP
set -u
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# corrupt NAME PYTHON: a fresh copy of content/ in $tmp/root, changed by the Python lines
# (run inside the copy; J(path) reads a JSON file, W(path, value) writes one).
corrupt() {
  rm -rf "$tmp/root" && mkdir -p "$tmp/root" && cp -r content "$tmp/root/content" && ln -s "$PWD/assets" "$tmp/root/assets"
  (cd "$tmp/root/content" && python3 -c "
import json, os
def J(p): return json.load(open(p))
def W(p, v): json.dump(v, open(p, 'w'))
def cut(p): t = open(p).read(); open(p, 'w').write(t[:len(t) // 2])
def deep(n): return '[' * n + ']' * n
$2
") || fail "$1: the corruption could not be applied"
}

# check NAME PATTERN [starts]: the check names the problem (an extended regex matching a
# whole line); with "stops", a headless run on the copy exits 1 saying so.
check() {
  EMBERDEEP_ROOT="$tmp/root" timeout 60 "$game" --check-content --data-dir "$tmp/data" > "$tmp/out" 2> "$tmp/err"
  local rc=$?
  [ $rc -eq 1 ] || fail "$1: --check-content exit $rc, expected 1 ($(tail -c 300 "$tmp/err"))"
  grep -Eqx "$2" "$tmp/out" || fail "$1: no line matches '$2' in: $(head -c 1500 "$tmp/out")"
  if [ "${3:-}" = stops ]; then
    EMBERDEEP_ROOT="$tmp/root" timeout 60 "$game" --headless --frames 30 --data-dir "$tmp/data" \
      --config-dir "$tmp/config" > "$tmp/out" 2> "$tmp/err"
    rc=$?
    [ $rc -eq 1 ] || fail "$1: headless run exit $rc, expected 1"
    grep -q "^emberdeep: cannot start: " "$tmp/err" || fail "$1: the headless run does not say why: $(tail -c 300 "$tmp/err")"
  fi
}

# Corruptions that break the run.
corrupt city-missing "os.remove('Scenes/City.json')"
check city-missing "Content: the start-up scene Scenes/City is missing" stops
corrupt city-broken "cut('Scenes/City.json')"
check city-broken "Content: Broken content file .*/Scenes/City.json: .*" stops
corrupt loading-missing "os.remove('Scenes/Loading.json')"
check loading-missing "Content: the start-up scene Scenes/Loading is missing" stops
corrupt loading-broken "open('Scenes/Loading.json', 'w').write('{\"objects\": [')"
check loading-broken "Content: Broken content file .*/Scenes/Loading.json: .*" stops
corrupt scene-asks-for-missing-template "
s = J('Scenes/City.json'); t = json.dumps(s).replace('\"UI/BlackScreen\"', '\"UI/NoSuchScreen\"'); W('Scenes/City.json', json.loads(t))"
check scene-asks-for-missing-template "Content: Object: UI/NoSuchScreen not founded \(in Scenes/City, object .*\)"
corrupt template-file-missing "os.remove('Objects/UI/BlackScreen.json')"
check template-file-missing "Content: Object: UI/BlackScreen not founded \(in Scenes/City, object .*\)"
corrupt template-cycle "
a = J('Objects/UI/BlackScreen.json'); a.setdefault('children', []).append({'template': 'UI/FadeScreen'}); W('Objects/UI/BlackScreen.json', a)
b = J('Objects/UI/FadeScreen.json'); b.setdefault('children', []).append({'template': 'UI/BlackScreen'}); W('Objects/UI/FadeScreen.json', b)"
check template-cycle "Content: Template cycle: UI/BlackScreen -> UI/FadeScreen -> UI/BlackScreen \(in .*\)"
corrupt unknown-component-in-scene "
t = open('Scenes/City.json').read().replace('\"CameraController\"', '\"CameraControler\"', 1); open('Scenes/City.json', 'w').write(t)"
check unknown-component-in-scene "Content: Unknown component type: CameraControler \(in Scenes/City, object .*\)" stops
corrupt unknown-component-in-loading "
t = open('Scenes/Loading.json').read().replace('\"type\": \"Loading\"', '\"type\": \"Loadinx\"', 1); open('Scenes/Loading.json', 'w').write(t)"
check unknown-component-in-loading "Content: Unknown component type: Loadinx \(in Scenes/Loading, object .*\)" stops
corrupt unknown-component-in-template "
g = J('Objects/Enemy/Goblin.json'); g['components'][0]['type'] = 'NoSuchBrain'; W('Objects/Enemy/Goblin.json', g)"
check unknown-component-in-template "Content: Unknown component type: NoSuchBrain \(in Objects/Enemy/Goblin, object .*\)"
corrupt audio-list-broken "cut('Audio/Audio.json')"
check audio-list-broken "Content: Broken content file .*/Audio/Audio.json: .*"
corrupt audio-list-missing "os.remove('Audio/Audio.json')"
check audio-list-missing "Content: the audio list Audio/Audio is missing"
corrupt persistent-template-broken "open('Objects/@GameData.json', 'w').write('{\"name\": ')"
check persistent-template-broken "Content: Broken content file .*/Objects/@GameData.json: .*"
corrupt persistent-template-missing "os.remove('Objects/@Tutorial.json')"
check persistent-template-missing "Content: the run-long template Objects/@Tutorial is missing"
corrupt scene-nested-too-deep "
t = open('Scenes/City.json').read(); i = t.index('{'); open('Scenes/City.json', 'w').write(t[:i + 1] + '\"unused\": ' + deep(100000) + ',' + t[i + 1:])"
check scene-nested-too-deep "Content: Broken content file .*/Scenes/City.json: it nests deeper than 256 levels" stops
corrupt data-file-nested-too-deep "
t = open('Data/DropData.json').read(); i = t.index('{'); open('Data/DropData.json', 'w').write(t[:i + 1] + '\"unused\": ' + deep(100000) + ',' + t[i + 1:])"
check data-file-nested-too-deep "Content: Broken content file .*/Data/DropData.json: it nests deeper than 256 levels"
corrupt children-nested-too-deep "
s = J('Scenes/Loading.json'); o = s['objects'][0]
for _ in range(300): o = o.setdefault('children', [{}])[0]
W('Scenes/Loading.json', s)"
check children-nested-too-deep "Content: Broken content file .*/Scenes/Loading.json: it nests deeper than 256 levels" stops

# Corruptions that were silent everywhere.
corrupt wrong-type-scene-fields "
s = J('Scenes/City.json'); s['objects'][0]['position'] = 'by the well'; s['objects'][0]['active'] = 'yes'; W('Scenes/City.json', s)"
check wrong-type-scene-fields 'Content: "position" must be \[x, y, z\] \(in Scenes/City, object .*\)'
check wrong-type-scene-fields 'Content: "active" must be true or false \(in Scenes/City, object .*\)'
corrupt objects-not-an-array "W('Scenes/Loading.json', {'objects': {'name': 'Loading'}})"
check objects-not-an-array 'Content: Scenes/Loading: "objects" must be an array of object descriptions' stops
corrupt material-with-junk "
m = J('Materials/Wood.json'); m['shiny'] = True; m['emission'] = 'lots'; m['color'] = '#zz6a3c'; W('Materials/Wood.json', m)"
check material-with-junk 'Content: Material Materials/Wood: unknown field "shiny"'
check material-with-junk 'Content: Material Materials/Wood: "emission" must be a number from 0 to 1'
check material-with-junk 'Content: Material Materials/Wood: "color" must be .*'
corrupt duplicated-component "
s = J('Scenes/City.json'); c = s['objects'][0]['components']; c.append(dict(c[0])); W('Scenes/City.json', s)"
check duplicated-component "Content: Component City is listed twice; the second entry changes the first \(in Scenes/City, object .*\)"
corrupt truncated-animator "cut('Animators/Villager.json')"
check truncated-animator "Content: Broken content file .*/Animators/Villager.json: .*"
corrupt children-not-an-array "
g = J('Objects/Puff.json'); g['children'] = {'name': 'Smoke'}; W('Objects/Puff.json', g)"
check children-not-an-array 'Content: "children" must be an array \(in Objects/Puff, object .*\)'
corrupt wrong-type-component-fields "
g = J('Objects/Enemy/Goblin.json'); e = [c for c in g['components'] if c['type'] == 'Enemy'][0]
e['Health'] = 'lots'; e['CritChance'] = 1e30; W('Objects/Enemy/Goblin.json', g)"
check wrong-type-component-fields 'Content: Component Enemy: "Health" must be a whole number, not "lots"; the default is kept \(in Objects/Enemy/Goblin, object .*\)'
check wrong-type-component-fields 'Content: Component Enemy: "CritChance" must be a whole number, not 1e\+30; the default is kept \(in Objects/Enemy/Goblin, object .*\)'

# A windowed run (SDL's offscreen driver stands in for a display) refuses to start the same
# way; skipped where even the shipped content cannot open a window.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # the GL and audio libraries keep memory past exit
windowed() {
  SDL_VIDEODRIVER=offscreen timeout 120 "$game" --windowed --frames 10 --data-dir "$tmp/data" --config-dir "$tmp/config" \
    > "$tmp/out" 2> "$tmp/err"
}
if windowed; then
  corrupt windowed-city-missing "os.remove('Scenes/City.json')"
  EMBERDEEP_ROOT="$tmp/root" windowed; rc=$?
  [ $rc -eq 1 ] || fail "windowed run without a City scene: exit $rc, expected 1"
  grep -q "^emberdeep: cannot start: Scene not found: City" "$tmp/err" || fail "windowed run does not say why: $(tail -c 300 "$tmp/err")"
else
  echo "content corruptions: windowed case skipped, no offscreen window here"
fi

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "content corruptions: every one named"
