# A soft wooden tap.
peak -18
notes 0 -3 12 g2
synth 0 -1 0.03 sine 700/350 fade l 0 0.03 0.03
finish fade q 0 0.13 0.11
