# A deeper boom with a longer rumble. The pop and the puff carry it on a phone's speaker.
# Three straight fades make one curved decay.
peak -10
synth 0 -4 0.55 sine 160/48 fade t 0.003 0.55 0.54
synth 0 -4 0.1 sine 480/130 fade q 0.002 0.1 0.09
synth 0 0 1.1 pinknoise highpass 140 lowpass 720 fade t 0.004 1.1 1.09 fade t 0 1.1 1.09 fade t 0 1.1 1.09
synth 0.03 -8 0.8 brownnoise highpass 90 lowpass 500 tremolo 17 60 fade t 0.04 0.8 0.75
