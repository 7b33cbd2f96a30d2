#!/usr/bin/env bash
# render_effect.sh RECIPE.fx OUT.(wav|mp3)
# Mixes the layers of a recipe into one mono effect. docs/assets.md describes recipes.

source "$(dirname "$0")/sound_common.sh"

readonly ceiling=-8
readonly float=(-r $rate -c 1 -e floating-point -b 32)
layers=() finish=() peak='' overlap=''

# add_layer START DECIBELS: takes raw.wav into the mix.
add_layer() {
  local layer=$scratch/layer${#layers[@]}.wav
  sox "$scratch/raw.wav" "${float[@]}" "$layer" remix - gain -n "$2" pad "$1"
  layers+=("$layer")
}

# play_notes PROGRAM ABC...
play_notes() {
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 K:C "%%MIDI program $1" '%%MIDI beat 90 90 90 1' \
    "${*:2} z16" >"$scratch/notes.abc"
  play_abc "$scratch/notes.abc" "$scratch/raw.wav"
}

while read -r -u 3 -a words || ((${#words[@]})); do
  case ${words[0]:-#} in
    \#*) ;;
    peak) peak=${words[1]} ;;
    loop) overlap=${words[1]} ;;
    finish) finish+=("${words[@]:1}") ;;
    synth)
      # Without a length sox would never stop.
      [[ ${words[3]} =~ ^[0-9.]*[1-9] ]] || fail "synth needs its seconds first: ${words[*]}"
      sox -r $rate -n "${float[@]}" "$scratch/raw.wav" synth "${words[@]:3}"
      add_layer "${words[@]:1:2}"
      ;;
    notes)
      play_notes "${words[@]:3}"
      add_layer "${words[@]:1:2}"
      ;;
    *) fail "unknown line: ${words[*]}" ;;
  esac
done 3<"$source"

((${#layers[@]})) || fail "has no layer"
[[ $peak =~ ^-[0-9]+$ ]] && ((peak <= ceiling)) || fail "needs a whole peak of $ceiling or less"

((${#layers[@]} == 1)) && combine=concatenate || combine=mix
sox --combine $combine "${layers[@]}" "$scratch/mix.wav" "${finish[@]}" highpass 30 gain -n -6

if [[ $overlap ]]; then
  # The opening moves to the end and fades in there, so the last sample leads into the first.
  sox "$scratch/mix.wav" "$scratch/head.wav" trim 0 "$overlap" fade q "$overlap"
  sox "$scratch/mix.wav" "$scratch/body.wav" trim "$overlap" fade q 0 -0 "$overlap"
  sox -m "|sox $scratch/head.wav -p reverse" "|sox $scratch/body.wav -p reverse" \
    -b 16 "$scratch/effect.wav" reverse gain -n "$peak"
else
  sox "$scratch/mix.wav" -b 16 "$scratch/effect.wav" silence 1 1s -60d fade t 0.001 \
    reverse silence 1 1s -54d fade t 0.01 reverse gain -n "$peak"
fi
deliver "$scratch/effect.wav"
