# A heartbeat under a warm chord.
peak -12
synth 0 -3 0.12 sine 200/110 fade q 0.005 0.12 0.1
synth 0.16 -3 0.12 sine 230/130 fade q 0.005 0.12 0.1
notes 0 0 46 F2 A2 c2 [fa]10
notes 0.3 -6 73 a2 c'5
finish fade q 0 1.1 0.45
