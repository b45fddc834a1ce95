"""Pictures and skeletons, from the SVG sheets and JSON rigs of an area."""
import json
import math

from jobs import BakeError, Job, run, write_job
from sheets import Sheet, size_of

DENSITY = 2  # pixels to a design unit
# From these areas on, a picture gets a second, coarse file for displays that are not dense. A skeleton's pieces
# are turned and stretched, so they keep their detail longer.
LARGE_PICTURE = 200 * 200
LARGE_PAGE = 1024 * 768


def render_job(name, document, size, density):
    width, height = (math.ceil(side * density) for side in size)
    return Job(name, document + f"{width}x{height}".encode(),
               lambda target: run("rsvg-convert", "-w", width, "-h", height, "-o", target, stdin=document))


def picture_jobs(name, document, element, large, catalogue):
    size, density = size_of(element), float(element.get("data-density", DENSITY))
    has_coarse = density > 1 and size[0] * size[1] >= large
    catalogue[name] = {"size": size, "coarse": has_coarse}
    yield render_job(name, document, size, density)
    if has_coarse:
        yield render_job(f"coarse/{name}", document, size, 1)


def sheet_jobs(path, catalogue):
    sheet = Sheet(path)
    if page := sheet.root.get("data-atlas"):
        yield from picture_jobs(page, sheet.whole(), sheet.root, LARGE_PAGE, catalogue)
        return
    for frame in sheet.frames:
        if not frame.get("id", "").endswith(".png"):
            raise BakeError(f"{path}: a picture's id must be its file name")
        yield from picture_jobs(frame.get("id"), sheet.picture(frame), frame, LARGE_PICTURE, catalogue)


def atlas_piece(frame):
    """Where a piece lies on the page, and its joint: the origin of its viewBox, from its top left corner."""
    width, height = size_of(frame)
    left, top, across, down = map(float, frame.get("viewBox", f"0 0 {width} {height}").split())
    return {"box": [float(frame.get("x", 0)), float(frame.get("y", 0)), width, height],
            "joint": [-left * width / across, -top * height / down]}


def skeleton_jobs(path):
    try:
        rig = json.loads(path.read_text())
        sheet = Sheet(path.parent / rig.pop("sheet"))
    except (ValueError, KeyError) as error:
        raise BakeError(f"{path}: {error!r}") from None
    atlas = {"page": sheet.root.get("data-atlas"),
             "pieces": {frame.get("id"): atlas_piece(frame) for frame in sheet.frames}}
    yield write_job(path.name, json.dumps(rig).encode())
    yield write_job(path.stem + ".atlas", json.dumps(atlas).encode())


def jobs(area, catalogue):
    for path in sorted(area.glob("*.svg")):
        yield from sheet_jobs(path, catalogue)
    for path in sorted(area.glob("*.json")):
        yield from skeleton_jobs(path)
