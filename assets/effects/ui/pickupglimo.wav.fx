# One small coin. Short, because the next is silent until it has ended.
peak -16
notes 0 0 8 g c'4
synth 0.05 -10 0.2 sine 2093 fade l 0.002 0.2 0.19
finish fade q 0 0.28 0.18
