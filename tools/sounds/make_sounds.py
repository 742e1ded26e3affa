#!/usr/bin/python3
"""Makes the game's sounds in assets/sound, or checks the files that are there."""

import argparse
import shutil
import sys
from pathlib import Path

try:
    import checks
    import dsp
    import ogg
    from catalogue import SOUNDS
except ModuleNotFoundError as missing:
    sys.exit(f"make_sounds.py: the Python module {missing.name} is missing; tools/sounds/README.md names the packages")

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"


def path_of(entry):
    return FOLDER / f"{entry.name}.ogg"


def report(title, figures):
    print(f"{title:30}", ", ".join(map(str, figures)))
    return all(figure.passed for figure in figures)


def check(entries, sounds):
    results = []
    for entry in entries:
        sound = sounds[entry.name]
        results.append(report(f"{entry.name:20}{len(sound) / dsp.RATE:6.2f} s", checks.measure(entry, sound)))
    if len(entries) == len(SOUNDS):
        results.append(report("together", checks.measure_pile_ups(sounds)))
    return all(results)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to work on (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    parser.add_argument("--spectrograms", metavar="PNG", help="also draw the decoded files on one sheet")
    options = parser.parse_args()
    if unknown := set(options.names) - {entry.name for entry in SOUNDS}:
        parser.error("no such sound: " + ", ".join(sorted(unknown)))
    entries = [entry for entry in SOUNDS if not options.names or entry.name in options.names]
    programs = ["oggdec"] if options.check else ["oggenc", "oggdec"]
    if absent := [program for program in programs if not shutil.which(program)]:
        parser.error("missing: " + ", ".join(absent) + "; tools/sounds/README.md names the packages")

    if not options.check:
        for entry in entries:
            ogg.write(path_of(entry), entry.render(), entry.seed)

    sounds = {entry.name: ogg.read(path_of(entry)) for entry in entries}
    if options.spectrograms:
        import spectrograms  # nothing else needs matplotlib

        spectrograms.draw(sounds, options.spectrograms)
    return 0 if check(entries, sounds) else 1


if __name__ == "__main__":
    sys.exit(main())
