# Paper slides in, with two notes up.
peak -19
synth 0 -3 0.26 pinknoise bandpass 1500 0.8q fade h 0.16 0.26 0.1
notes 0.08 0 46 G3/2 d4
finish fade q 0 0.5 0.3
