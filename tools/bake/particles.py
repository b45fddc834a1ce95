"""Particle systems: each table of an area's particles.toml becomes a property list."""
import plistlib
import tomllib

from jobs import BakeError, write_job


def jobs(area):
    path = area / "particles.toml"
    if not path.exists():
        return
    try:
        systems = tomllib.loads(path.read_text())
        for name, settings in systems.items():
            model = systems[settings["like"]] if "like" in settings else {}
            merged = {key: value for key, value in (model | settings).items() if key != "like"}
            yield write_job(name, plistlib.dumps(merged))
    except (tomllib.TOMLDecodeError, KeyError) as error:
        raise BakeError(f"{path}: {error!r}") from None
