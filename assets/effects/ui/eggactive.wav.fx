# The egg bounces to rest and winks.
peak -13
synth 0 0 0.16 sine 420/150 fade q 0.003 0.16 0.14
notes 0 -3 12 C4 G3 c2 e3/2 g4
notes 0.55 -7 8 c'8
finish fade q 0 1.2 0.5
