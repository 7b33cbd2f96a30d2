# A wobbling glide down a harp.
peak -14
synth 0 -6 0.6 sine 1320/220 tremolo 18 60 fade h 0.1 0.6 0.35
notes 0 0 46 c' a g e d c A G E D C6
finish fade q 0 1.1 0.5
