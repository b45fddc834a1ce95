"""Sounds, from the recipes in an area's sounds.toml. assets/README.md describes them."""
import functools
import json
import random
import tomllib
from pathlib import Path

import instruments
import voice
import waves
from jobs import BakeError, Job, run

CODE = b"".join(Path(path).read_bytes() for path in (__file__, instruments.__file__, voice.__file__, waves.__file__))
CEILING = -3  # dBFS; encoding overshoots a little


def read(path):
    try:
        return tomllib.loads(path.read_text())
    except tomllib.TOMLDecodeError as error:
        raise BakeError(f"{path}: {error}") from None


def resolved(layer, kit):
    """The layer with what it names in the kit written out, so that it holds all that it depends on."""
    if "use" in layer:
        return layer | {"layers": [resolved(part, kit) for part in kit["parts"][layer["use"]]]}
    if "play" in layer:
        return layer | {"play": kit["instruments"][layer["play"]]}
    return layer


def source(layer):
    if "layers" in layer:
        return mixed(layer["layers"])
    if "play" in layer:
        return instruments.phrase(layer["play"], layer["notes"], layer.get("step", 0.1))
    if "say" in layer:
        return voice.speak(layer["say"], layer["melody"])
    if "tone" in layer:
        return waves.tone(layer["tone"], layer["length"])
    return waves.noise(layer["noise"], layer["length"], layer.get("width", 1), seed=str(layer))


def shaped(layer):
    wave = source(layer)
    if "sox" in layer:
        wave = waves.sox(wave, layer["sox"])
    if "swell" in layer:
        wave = waves.swelled(wave, layer["swell"])
    return waves.bed(wave, layer["bed"]) if "bed" in layer else waves.faded(wave)


def hits(layer):
    """(seconds, semitones, decibels) for each time that the layer sounds."""
    if scatter := layer.get("scatter"):
        draw = random.Random(str(layer)).uniform
        slot = scatter["over"] / scatter["count"]
        return [(layer.get("at", [0])[0] + slot * (index + draw(0, 0.9)), round(draw(*scatter["pitch"])), draw(-9, 0))
                for index in range(scatter["count"])]
    pitches = layer.get("pitch", [0])
    return [(time, pitches[index % len(pitches)], 0) for index, time in enumerate(layer.get("at", [0]))]


def placed(layer):
    wave = shaped(layer)

    @functools.cache
    def pitched(semitones):
        moved = waves.sox(wave, f"speed {100 * semitones}c") if semitones else wave
        return waves.scaled(moved, waves.ratio(layer.get("gain", 0)) / waves.loudness(moved))

    return [(waves.frames(time), waves.scaled(pitched(semitones), waves.ratio(decibels)))
            for time, semitones, decibels in hits(layer)]


def mixed(layers):
    return waves.mix([hit for layer in layers for hit in placed(layer)])


def effect(sound):
    wave = mixed(sound["layers"])
    if "loop" in sound:
        return waves.wrapped(wave, waves.frames(sound["loop"]))
    return waves.faded(waves.trimmed(wave), rise=0.001, fall=0.02)


def music(sound):
    return waves.wrapped(instruments.perform(sound["score"], reverb=True), 2 * waves.frames(sound["loop"]))


def make(sound, target):
    wave, channels = (music(sound), 2) if "score" in sound else (effect(sound), 1)
    gain = min(waves.ratio(sound["level"]) / waves.loudness(wave), waves.ratio(CEILING) / waves.peak(wave))
    wav = run("sox", "-R", "-D", *waves.raw(channels), "-t", "wav", "-b", 16, "-",
              stdin=waves.pack(waves.scaled(wave, gain)))
    run("lame", "--quiet", "-V", 3, "--resample", waves.RATE / 1000, "-", target, stdin=wav)


def job(name, recipe, area, kit):
    sound = recipe | {"level": kit["levels"][recipe["class"]]}
    if "score" in recipe:
        sound["score"] = (area / recipe["score"]).read_text()
    else:
        sound["layers"] = [resolved(layer, kit) for layer in recipe["layers"]]
    return Job(name, CODE + json.dumps(sound).encode(), functools.partial(make, sound))


def jobs(area):
    path = area / "sounds.toml"
    if not path.exists():
        return
    kit = read(area.parent / "sound_kit.toml")
    for name, recipe in read(path).items():
        try:
            yield job(name, recipe, area, kit)
        except KeyError as error:
            raise BakeError(f"{path}: {name}: {error} is missing or unknown") from None
