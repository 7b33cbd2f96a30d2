# Three bright steps up.
peak -13
notes 0 0 12 d g3/2 d'4
notes 0.125 -7 8 b8
finish fade q 0 0.7 0.45
