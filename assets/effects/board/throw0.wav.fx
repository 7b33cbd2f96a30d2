# A lobbed whoosh.
peak -17
synth 0 -2 0.25 pinknoise bandpass 800 1.8q lowpass 3500 fade h 0.07 0.25 0.17
synth 0.05 0 0.36 pinknoise bandpass 1600 2q lowpass 4500 fade h 0.1 0.36 0.25
synth 0.02 -14 0.36 sine 400/960 fade h 0.1 0.36 0.25
