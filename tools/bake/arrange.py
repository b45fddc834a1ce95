#!/usr/bin/env python3
"""arrange.py SHEET.svg ...   Lays a sheet's pictures out in rows, and sizes the sheet to hold them."""
import math
import re
import sys
from pathlib import Path

GAP = 8
OPENING_TAG = re.compile(r"<svg\s[^>]*>")


def attribute(tag, name):
    found = re.search(rf'\s{name}="([^"]*)"', tag)
    return found and found[1]


def with_attributes(tag, **values):
    tag = re.sub(rf'\s({"|".join(values)})="[^"]*"', "", tag)
    end = "/>" if tag.endswith("/>") else ">"
    return tag.removesuffix(end).rstrip() + "".join(f' {name}="{value}"' for name, value in values.items()) + end


def arrange(text):
    root, *tags = OPENING_TAG.findall(text)
    is_atlas = attribute(root, "data-atlas")
    frames = {tag: [math.ceil(float(attribute(tag, side))) for side in ("width", "height")]
              for tag in tags if (name := attribute(tag, "id")) and (is_atlas or name.endswith(".png"))}
    if not frames:
        return text
    area = sum((width + GAP) * (height + GAP) for width, height in frames.values())
    row_width = max(1.3 * math.sqrt(area), *(width + 2 * GAP for width, _ in frames.values()))

    x, y, right, bottom = GAP, GAP, 0, 0
    for tag, (width, height) in frames.items():
        if x + width + GAP > row_width:
            x, y = GAP, bottom
        text = text.replace(tag, with_attributes(tag, x=x, y=y), 1)
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + height + GAP)
    return text.replace(root, with_attributes(root, width=right, height=bottom, viewBox=f"0 0 {right} {bottom}"), 1)


if __name__ == "__main__":
    for sheet in map(Path, sys.argv[1:] or sys.exit(__doc__)):
        sheet.write_text(arrange(sheet.read_text()))
