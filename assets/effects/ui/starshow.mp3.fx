# A star is stamped in, and glitters. In the key of the victory tune that it plays over.
peak -12
synth 0 -5 0.1 sine 330/160 fade q 0.002 0.1 0.09
notes 0 0 8 c' e' g'8
notes 0.1 -8 9 c'8
finish fade q 0 0.9 0.6
