# The clock's woodblock.
peak -16
notes 0 0 115 c2
synth 0 -8 0.05 sine 1320 fade l 0 0.05 0.05
finish fade q 0 0.12 0.09
