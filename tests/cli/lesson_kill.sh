#!/usr/bin/env bash
# The lesson bot's game stopped at random moments and started again still finishes the lesson,
# is never charged twice, and ends with the gold and diamonds of an unbroken run. Each round
# starts the bot on the data folder of the game under way and stops it: every other round by a
# clean quit after a random number of frames (--frames: the quit's save), the others with
# SIGKILL after a random share of an unbroken run's time (no save at all). After every stop the
# saved game is looked at as the next start finds it (a start of no frames finishes a save
# stopped after its commit, or drops one stopped before it): while the lesson still runs, the
# saved player record is the new game's (800 gold, 10
# diamonds): nothing bought in a lesson cut short is paid for. A stop that came after the
# lesson's end leaves the lesson ended with the unbroken run's gold and diamonds, and the next
# round starts a new game. After the rounds the game under way is played to its end.
# Usage: lesson_kill.sh EMBERDEEP EMBERDEEP_SAVE ...
# The suite plays 6 rounds; LESSON_KILL_ROUNDS=20 (or more) plays as many.
set -u
game="$1"
tool="$2"
rounds=${LESSON_KILL_ROUNDS:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
lesson=(--headless --autoplay lesson --seed 1 --config-dir "$work/config")
bot() {  # bot DATA ARGS...: the bot on a data folder, its line in $work/out
  "$game" "${lesson[@]}" --data-dir "$1" "${@:2}" >"$work/out" 2>"$work/err"
}
number() { sed -n "s/.*\"$2\": *\([0-9-]*\).*/\1/p" <<<"$1"; }
money() { echo "$(number "$1" "$2") gold, $(number "$1" "$3") diamonds"; }  # money JSON GOLD-KEY DIAMOND-KEY
saved() { "$tool" decode "$data/$1.json" 2>/dev/null; }

# The unbroken run: its result, and how long it takes here in frames and in time.
start=$(date +%s%N)
bot "$work/whole" || { echo "FAIL: the unbroken run: exit $?: $(tail -3 "$work/err")"; exit 1; }
millis=$(( ($(date +%s%N) - start) / 1000000 ))
want=$(money "$(cat "$work/out")" gold diamonds)
frames=$(sed -n 's/.*Headless run ended after \([0-9]*\) frames.*/\1/p' "$work/whole/emberdeep.log")

RANDOM=21
games=1
data="$work/game1"
in_lesson=0
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    n=$((1 + (RANDOM * 32768 + RANDOM) % frames))
    how="quit after $n of $frames frames"
    bot "$data" --frames $n
  else
    ms=$((RANDOM % (millis + 1)))
    how="killed after $ms of $millis ms"
    "$game" "${lesson[@]}" --data-dir "$data" >"$work/out" 2>"$work/err" &
    pid=$!
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
  fi
  "$game" --headless --frames 0 --data-dir "$data" --config-dir "$work/config" >/dev/null 2>&1 ||
    fail "round $round ($how): the start after the stop failed"
  case "$(saved Tutorial)" in
    '{"IsActive":false}')
      got=$(money "$(saved Player)" Gold Diamonds)
      [ "$got" = "$want" ] || fail "round $round ($how): the lesson ended with $got, an unbroken run with $want"
      games=$((games + 1))
      data="$work/game$games"  # the next round starts a new game
      ;;
    *)
      in_lesson=$((in_lesson + 1))
      if [ -e "$data/Player.json" ]; then
        case "$(saved Player)" in '{"Gold":800,"Diamonds":10,'*) ;;
          *) fail "round $round ($how): during the lesson the saved player record is $(saved Player | cut -c1-40)" ;; esac
      fi
      ;;
  esac
done

bot "$data" || fail "the game under way after $rounds stops: exit $?: $(tail -3 "$work/err")"
got=$(money "$(cat "$work/out")" gold diamonds)
[ "$got" = "$want" ] || fail "after $rounds stops the bot ends with $got, an unbroken run with $want"
[ "$(saved Tutorial)" = '{"IsActive":false}' ] || fail "the lesson has not ended: $(saved Tutorial)"
saved_money=$(money "$(saved Player)" Gold Diamonds)
[ "$saved_money" = "$want" ] || fail "the saved game ends with $saved_money, an unbroken run with $want"
if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "lesson kill: $rounds stops ($in_lesson during the lesson, $((games - 1)) after its end) and every game ends with $want"
