# A quiet fizz with a little sputter.
peak -28
loop 0.25
synth 0 0 2.25 whitenoise bandpass 4200 1q lowpass 7000 tremolo 13 35 tremolo 8.5 25
synth 0 -5 2.25 pinknoise bandpass 1500 1.5q tremolo 23 80 tremolo 3.5 50
