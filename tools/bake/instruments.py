"""Plays ABC notation on sampled instruments."""
import tempfile
from array import array
from pathlib import Path

import waves
from jobs import BakeError, run

BANKS = {"orchestra": "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
         "effects": "/usr/share/sounds/sf2/FluidR3_GS.sf2"}
# Left to itself the synthesiser unpacks a grand piano for every channel, which takes ten times as long as a phrase.
LOAD_ONLY_WHAT_PLAYS = ("-o", "synth.dynamic-sample-loading=1", "-o", "player.reset-synth=0",
                        "-o", "synth.default-soundfont=")


def perform(score, bank="orchestra", reverb=False):
    """A whole score, as interleaved stereo."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, setup, samples = (Path(folder, name) for name in ("score.abc", "score.mid", "setup", "samples"))
        abc.write_text(score)
        run("abc2midi", abc, "-o", midi)
        setup.write_text(f"load {BANKS[bank]} 0\n")
        run("fluidsynth", "-niq", "-C0", f"-R{reverb:d}", "-r", waves.RATE, *LOAD_ONLY_WHAT_PLAYS, "-f", setup,
            "-T", "raw", "-O", "float", "-F", samples, midi)
        stereo = array("f", samples.read_bytes())
    if waves.peak(stereo) < waves.ratio(-80):
        raise BakeError(f"nothing sounds: is {BANKS[bank]} installed, and has it the instrument?")
    return stereo


def phrase(instrument, notes, step):
    """A few notes in mono. A plain note lasts `step` seconds."""
    score = (f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI nobeataccents\n"
             f"%%MIDI control 0 {instrument.get('variation', 0)}\n%%MIDI program {instrument['program']}\n{notes}\n")
    stereo = perform(score, instrument.get("bank", "orchestra"))
    return waves.trimmed(waves.mix([(0, stereo[0::2]), (0, stereo[1::2])]))
