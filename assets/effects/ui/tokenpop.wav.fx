# A bubble comes up.
peak -15
synth 0 0 0.09 sine 280/1100 fade q 0.004 0.09 0.06
notes 0.06 -7 12 c'2
finish fade q 0 0.3 0.2
