# A small fanfare: done!
peak -11
notes 0 0 12 d2 d d g3 d2 g2 [gb]8
notes 0.35 -5 73 d2 g2 b9
notes 0 -5 45 [D,A,]4 [B,D]7 [G,D]8
finish fade q 0 1.5 0.5
