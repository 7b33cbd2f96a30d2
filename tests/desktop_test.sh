#!/usr/bin/env bash
# desktop_test.sh PROGRAM
# Runs the real program in a real window on a private X server, with SDL writing its sound to a
# file. A new player with a Russian desktop types a name, reads the way to the first level, wins it
# and closes the game.
set -euo pipefail

program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/log" >&2
  exit 1
}

alive() { kill -0 "$1" 2>/dev/null; }

# await WHAT COMMAND...: the limit is far off, so that a busy machine is slow but not wrong.
await() {
  local what=$1 deadline=$((SECONDS + 400))
  shift
  until "$@"; do
    alive "$server" || fail "the X server ended while waiting for $what"
    [[ -z ${game:-} ]] || alive "$game" || fail "the game ended while waiting for $what"
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.2
  done
}

# The X server is this test's alone: it admits only the holder of a fresh cookie, so no other
# test's clients reach it and none of ours reach another's, even one that comes to have its number.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$scratch/cookie"
echo "ffff 0000  0000  0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $cookie" |
  xauth -q -f "$scratch/cookie" nmerge -
Xvfb -displayfd 3 -auth "$scratch/cookie" -screen 0 540x960x24 -fbdir "$scratch" -noreset \
  3>"$scratch/display" 2>"$scratch/log" &
server=$!
await "the X server" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XAUTHORITY=$scratch/cookie DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP

LANGUAGE=ru SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound \
  "$program" --data-dir "$scratch/player" >>"$scratch/log" 2>&1 &
game=$!

# Flat colour packs to a few kilobytes; art and lettering do not.
shows_a_picture() { (($(gzip -1 <"$scratch/Xvfb_screen0" 2>/dev/null | wc -c) > 100000)); }
await "a picture" shows_a_picture

# Only the window of the game that this test started.
game_window() { window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Quorvindel$'); }
await "the game's window" game_window
# click X Y, in hundredths of the window. The window may still be taking its final size.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) click 1 sleep 0.2
}
# On a busy machine the first picture may come before the name field, and the letters typed then
# are lost; the name is typed again until it is saved. A longer name is still cut to its field.
typing_saves_the_name() {
  xdotool windowfocus --sync "$window" type Wendeline
  click 50 88
  grep -qra Wendeline "$scratch/player"
}
await "the name to be saved" typing_saves_the_name

sound_level() {
  sox -t f32 -r 44100 -c 2 "$scratch/sound" -n stats 2>&1 | awk -v row="$1 lev dB" \
    'index($0, row) == 1 { print $4 == "-inf" ? -999 : int($4) }'
}
is_audible() { (($(sound_level RMS) > -36)); }
await "the music" is_audible

first_level_is_won() { grep -qraF '"levelStatus":{"0":["2","1","0"' "$scratch/player"; }
# No click does harm on a screen it is not meant for, so they are made until all have had their turn.
clicks_win_the_first_level() {
  click 50 79 # Play, a dialogue's button, the first world
  click 42 71 # level 1
  click 50 90 # its one bomb
  click 50 45 # its one free cell
  first_level_is_won
}
await "the first win" clicks_win_the_first_level

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
first_level_is_won || fail "the win is not in the save"
(($(sound_level Pk) < 0)) || fail "the sound reaches full scale"
! grep 'Missing ' "$scratch/log" || fail "assets are missing"
echo "Sound: $(sound_level RMS) dB, peaking at $(sound_level Pk) dB"
