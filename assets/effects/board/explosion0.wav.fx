# A round comic boom. The pop and the puff carry it on a phone's speaker.
# Three straight fades make one curved decay.
peak -10
synth 0 -4 0.45 sine 190/48 fade t 0.003 0.45 0.44
synth 0 -4 0.1 sine 570/160 fade q 0.002 0.1 0.09
synth 0 0 1.0 pinknoise highpass 140 lowpass 900 fade t 0.004 1.0 0.99 fade t 0 1.0 0.99 fade t 0 1.0 0.99
synth 0.03 -8 0.7 brownnoise highpass 90 lowpass 500 tremolo 14 60 fade t 0.04 0.7 0.65
