# A new item: bells tumble upwards over a harp.
peak -11
notes 0 0 8 g3/2 c'3/2 a3/2 d'3/2 e'3/2 g'3/2 [e'c'']12
notes 0 -5 46 C3 G3 e12
finish fade q 0 1.8 0.9
