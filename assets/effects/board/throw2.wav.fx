# A slow, heavy whoosh.
peak -17
synth 0 -2 0.29 pinknoise bandpass 650 1.8q lowpass 3500 fade h 0.07 0.29 0.21
synth 0.05 0 0.42 pinknoise bandpass 1300 2q lowpass 4500 fade h 0.1 0.42 0.31
synth 0.02 -14 0.42 sine 325/780 fade h 0.1 0.42 0.31
