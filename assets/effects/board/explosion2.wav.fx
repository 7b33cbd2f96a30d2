# A tighter, higher boom. The pop and the puff carry it on a phone's speaker.
# Three straight fades make one curved decay.
peak -10
synth 0 -4 0.35 sine 230/48 fade t 0.003 0.35 0.34
synth 0 -4 0.1 sine 690/200 fade q 0.002 0.1 0.09
synth 0 0 0.9 pinknoise highpass 140 lowpass 1150 fade t 0.004 0.9 0.89 fade t 0 0.9 0.89 fade t 0 0.9 0.89
synth 0.03 -8 0.6 brownnoise highpass 90 lowpass 500 tremolo 20 60 fade t 0.04 0.6 0.55
