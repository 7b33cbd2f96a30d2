# A quick, light whoosh.
peak -17
synth 0 -2 0.21 pinknoise bandpass 1000 1.8q lowpass 3500 fade h 0.07 0.21 0.13
synth 0.05 0 0.3 pinknoise bandpass 2000 2q lowpass 4500 fade h 0.1 0.3 0.19
synth 0.02 -14 0.3 sine 500/1200 fade h 0.1 0.3 0.19
