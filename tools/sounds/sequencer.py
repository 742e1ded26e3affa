"""Plays notes on a General MIDI sound font, through FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

import dsp

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_BEAT = 480
RING_OUT_BEATS = 8
DRUM_KIT = None


class Note(NamedTuple):
    start: float  # in beats
    length: float  # in beats
    key: int
    velocity: int


def _variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


def _midi_file(notes, program, tempo, reverb):
    channel = 9 if program is DRUM_KIT else 0
    events = []
    for note in notes:
        events.append((note.start, bytes((0x90 | channel, note.key, note.velocity))))
        events.append((note.start + note.length, bytes((0x80 | channel, note.key, 0))))
    events.sort()  # at equal times, a note's end sorts before the next one's start
    end_of_track = (events[-1][0] + RING_OUT_BEATS, b"\xff\x2f\x00")
    setup = [
        (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
        (0, bytes((0xC0 | channel, program or 0))),
        (0, bytes((0xB0 | channel, 91, reverb))),
    ]

    track, now = b"", 0
    for beat, message in (*setup, *events, end_of_track):
        tick = round(beat * TICKS_PER_BEAT)
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def render(notes, program, tempo, reverb):
    """One instrument as a stereo signal, its ring-out included. `program` counts from 0; `reverb` is 0 to 127."""
    if not SOUND_FONT.exists():  # FluidSynth would quietly use another
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        score, audio = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(_midi_file(notes, program, tempo, reverb))
        settings = ["-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4", "-o", "synth.chorus.active=0"]
        output = ["-r", str(dsp.RATE), "-T", "raw", "-O", "float", "-E", "little", "-F", audio]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, score], check=True)
        return np.fromfile(audio, "<f4").reshape(-1, 2).astype(float)
