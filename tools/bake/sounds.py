"""Sounds, from the recipes in an area's sounds.toml."""


def jobs(area):
    return []
