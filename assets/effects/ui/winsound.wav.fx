# Victory: a skip up to the tonic.
peak -9
notes 0 0 12 G2 c2 e2 g4 e2 f2 a2 b2 [ec']10
notes 0 -4 73 z6 g3 z e2 f2 a2 b2 c'12
notes 0 -4 45 [C,E]6 [E,G]6 [F,A]4 [G,F]2 [C,G,E]10
notes 0.9 -12 8 e g c' e'8
finish fade q 0 2.2 0.6
