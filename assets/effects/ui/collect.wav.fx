# Coins pour into a purse.
peak -12
notes 0 0 12 c e g e g c' g c' e'4
notes 0.1 -5 9 g2 c'2 g2 e'8
finish fade q 0 1.1 0.55
