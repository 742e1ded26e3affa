"""The game's tune, "Over the Next Hill": 36 bars of lightly swung hoedown in G major.

A bar is its chords (two share it equally) and eight quavers of melody, where "-" holds a note and "." rests.
"""

TEMPO = 144

HOOK = (
    ("G",   "D5  .   B4  D5  -   G5  -   ."),
    ("C",   "E5  .   C5  E5  -   G5  A5  G5"),
    ("G",   "B5  -   G5  .   D5  E5  G5  ."),
)

VERSE = HOOK + (
    ("D",   "A5  -   F#5 D5  -   .   A4  C5"),
    ("G",   "D5  .   B4  D5  -   G5  -   ."),
    ("C",   "E5  .   C5  E5  -   G5  A5  Bb5"),
    ("G D", "B5  G5  .   D5  F#5 A5  .   F#5"),
    ("G",   "G5  -   -   .   .   .   B4  C5"),
)

ANSWER = HOOK + (
    ("B7",  "F#5 -   D#5 B4  -   .   F#5 A5"),
    ("Em",  "G5  .   E5  G5  -   B5  -   ."),
    ("A7",  "A5  .   E5  C#5 -   E5  G5  ."),
    ("C D", "E5  G5  .   E5  F#5 A5  .   F#5"),
    ("G",   "G5  -   -   .   G4  A4  B4  ."),
)

BRIDGE = (
    ("C",   "E5  -   -   G5  -   -   E5  -"),
    ("D",   "F#5 -   -   A5  -   -   F#5 -"),
    ("Bm",  "D5  -   F#5 -   B5  -   A5  -"),
    ("Em",  "G5  -   -   E5  -   -   .   ."),
    ("Am",  "C5  -   -   E5  -   -   A5  -"),
    ("A7",  "G5  -   E5  -   C#5 -   E5  -"),
    ("D",   "F#5 .   F#5 .   F#5 G5  A5  ."),
    ("D7",  "C6  -   A5  -   F#5 D5  .   ."),
)

BREAK = (
    ("Em",  "E4  G4  B4  E5  .   D5  B4  ."),
    ("C",   "E4  G4  C5  E5  .   D5  C5  ."),
    ("Am",  "E4  A4  C5  E5  .   C5  A4  C5"),
    ("D7",  "D5  .   D5  .   F#4 A4  C5  C#5"),
)

# Each section with the players who carry its melody and those who back it. Bass, guitar and drums never rest.
FORM = (
    (VERSE,  ("marimba", "clarinet"),         ()),
    (ANSWER, ("marimba", "flute"),            ("banjo", "piano")),
    (BRIDGE, ("trumpet", "glockenspiel"),     ("organ", "piano", "ride")),
    (BREAK,  ("lead banjo",),                 ("claps",)),
    (ANSWER, ("marimba", "trumpet", "flute"), ("banjo", "piano", "horns", "claps")),
)

# The bass note, then the chord's notes in the middle register, voiced to move little from one to the next.
CHORDS = {
    "G":  "G2  G3  B3  D4  G4",
    "C":  "C2  G3  C4  E4  G4",
    "D":  "D2  F#3 A3  D4  F#4",
    "D7": "D2  F#3 C4  D4  A4",
    "Em": "E2  G3  B3  E4  G4",
    "Am": "A2  A3  C4  E4  A4",
    "A7": "A2  G3  C#4 E4  A4",
    "Bm": "B1  F#3 B3  D4  F#4",
    "B7": "B1  A3  B3  D#4 F#4",
}

# Drum patterns by General MIDI key, a character to the quaver: "X" is accented, "x" plain, "o" a ghost note.
GROOVE = {36: "X...X..o", 38: "..X..oX.", 42: "oxoxoxox"}
FILL = {36: "X...X...", 38: "..XoXx..", 42: "oxox....", 47: "......X.", 43: ".......X"}
CRASH = {49: "x......."}
RIDE = {51: "x.xox.xo"}
CLAPS = {39: "..x...x.", 54: "ooxoooxo"}

FANFARE = (
    ("G", "D4  G4  B4  D5  .   B4  D5  ."),
    ("G", "G5  -   -   -   -   -   .   ."),
)
FANFARE_TEMPO = 380
