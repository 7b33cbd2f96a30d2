# What the song and effect renderers share: a scratch folder, playing ABC, measuring and encoding.
# Both source this file with the arguments SOURCE OUT.

set -euo pipefail
export LC_ALL=C
# Repeatable noise, no dither, and nothing printed but errors.
export SOX_OPTS="-R -D -V1"

readonly soundfont=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
readonly rate=44100

if (($# != 2)); then
  echo "usage: $0 SOURCE OUT" >&2
  exit 2
fi
readonly source=$1 out=$2

fail() {
  echo "$source: $*" >&2
  exit 1
}

[[ -r $source ]] || fail "cannot be read"
[[ -r $soundfont ]] || fail "needs $soundfont (package fluidr3mono-gm-soundfont)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# play_abc ABC WAV
play_abc() {
  local log
  # abc2midi exits with 0 whatever it finds, and a short bar is only a warning to it.
  if ! log=$(abc2midi "$1" -o "$scratch/score.mid" 2>&1) || grep -qE 'Error|Warning' <<<"$log"; then
    fail "$log"
  fi
  # Unpacking only the instruments in use takes a fraction of the time of the whole font.
  fluidsynth -niq -f /dev/null -r $rate -g 0.4 -C 0 -O float -T wav -F "$2" \
    -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.reverb.room-size=0.5 \
    -o synth.reverb.damp=0.5 -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 \
    $soundfont "$scratch/score.mid" >"$scratch/synth.log" 2>&1 || fail "$(<"$scratch/synth.log")"
}

# decibels_to TARGET Pk|RMS WAV [SOX EFFECTS]: the gain that brings that level to TARGET dBFS.
decibels_to() {
  sox "$3" -n "${@:4}" stats 2>&1 |
    awk -v target="$1" -v kind="$2" '$1 == kind && $2 == "lev" && $4 != "-inf" { print target - $4 }' |
    grep . || fail "is silent"
}

# deliver WAV: writes OUT in the format its name asks for, whole or not at all.
deliver() {
  case $out in
    *.mp3) lame --silent --noreplaygain -q 7 -V 4 --resample 44.1 "$1" "$scratch/result" ;;
    *.wav) cp "$1" "$scratch/result" ;;
    *) fail "$out is neither .wav nor .mp3" ;;
  esac
  mkdir -p "$(dirname "$out")"
  mv "$scratch/result" "$out"
}
