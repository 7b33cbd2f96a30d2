# Defeat: a clarinet shrugs its way downstairs.
peak -12
notes 0 0 71 G4 z ^F4 z F4 z E12
notes 0 -4 45 _E5 D5 _D5 C9 C,6
finish fade q 0 1.9 0.4
