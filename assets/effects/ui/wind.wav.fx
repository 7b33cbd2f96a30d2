# A gust that rises and passes.
peak -17
synth 0 -2 0.8 pinknoise bandpass 520 2.5q lowpass 2500 fade h 0.3 0.8 0.5
synth 0.15 0 0.8 pinknoise bandpass 900 3q lowpass 3000 fade h 0.3 0.8 0.5
synth 0.45 -5 0.7 pinknoise bandpass 640 4q lowpass 2500 fade h 0.2 0.7 0.5
