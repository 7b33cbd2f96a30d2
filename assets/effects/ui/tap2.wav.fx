# A soft wooden tap, a third lower.
peak -18
notes 0 -3 12 e2
synth 0 -1 0.03 sine 600/300 fade l 0 0.03 0.03
finish fade q 0 0.13 0.11
