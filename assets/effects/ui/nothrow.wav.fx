# A bassoon shakes its head: uh-uh.
peak -16
notes 0 0 70 B,3/2 z G,5/2
notes 0 -5 12 B2 z/2 G3
finish fade q 0 0.4 0.15
