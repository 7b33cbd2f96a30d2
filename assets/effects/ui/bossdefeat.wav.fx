# The boss tumbles down, lands, and the band cheers.
peak -8
notes 0 -4 70 G2 _E2 C2 _A,2 G,3
synth 0.55 -2 0.4 sine 190/55 fade l 0.004 0.4 0.39
notes 0.8 -2 60 [C_E_A]4 z [C_E_A]2 [DF_B]4 z [DF_B]2 [EGc]16
notes 0.8 0 12 [_A,_a]5 _a2 [_B,_b]5 _b2 [Cc']2 g2 c'2 [e'g]8
notes 0.8 -5 47 _A,,7 _B,,7 C,16
finish fade q 0 3 0.8
