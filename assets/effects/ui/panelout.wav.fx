# Paper slides out, with two notes down.
peak -20
synth 0 -3 0.26 pinknoise bandpass 1100 0.8q fade h 0.06 0.26 0.2
notes 0.02 0 46 d3/2 G4
finish fade q 0 0.45 0.3
