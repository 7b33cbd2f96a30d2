# A bomb is scooped up into its rack.
peak -14
synth 0 -3 0.16 sine 240/720 fade h 0.03 0.16 0.1
notes 0.08 0 45 G3/2 c4
notes 0.155 -4 12 c'3
finish fade q 0 0.5 0.25
