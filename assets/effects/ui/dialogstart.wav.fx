# Someone clears their throat: a questioning hoot.
peak -16
notes 0 0 71 G3/2 z/2 E3/2 z/2 c3
notes 0 -6 12 G2 E2 c3
finish fade q 0 0.6 0.25
