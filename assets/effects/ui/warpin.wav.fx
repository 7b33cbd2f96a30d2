# A wobbling glide up a harp.
peak -14
synth 0 -6 0.6 sine 220/1320 tremolo 18 60 fade h 0.2 0.6 0.25
notes 0 0 46 C D E G A c d e g a c'6
finish fade q 0 1.1 0.5
