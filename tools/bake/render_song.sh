#!/usr/bin/env bash
# render_song.sh SOURCE.abc OUT.mp3
# Plays a score on the soundfont and masters it to the loudness that all songs share.

source "$(dirname "$0")/sound_common.sh"

readonly loudness=-25
# Decibels in and out: nothing passes -7 dBFS, which leaves the encoder one to overshoot by.
readonly limiter=(compand 0,0.05 -90,-90,-11,-11,0,-8 0 -90 0.002)

play_abc "$source" "$scratch/played.wav"
# The ear makes little of deep bass, so the measurement does the same.
gain=$(decibels_to $loudness RMS "$scratch/played.wav" highpass -1 120)
sox "$scratch/played.wav" -b 16 "$scratch/song.wav" highpass 40 gain "$gain" "${limiter[@]}" \
  reverse silence 1 0.01 -66d fade t 0.3 reverse

headroom=$(decibels_to -7 Pk "$scratch/song.wav")
[[ $headroom != -* ]] || fail "peaks ${headroom#-} dB too high: soften its loudest accents"
deliver "$scratch/song.wav"
