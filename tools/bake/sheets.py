"""Reads SVG sheets, and cuts a picture out of one as a document that holds just what the picture uses."""
import copy
import functools
import re
import xml.etree.ElementTree as ET

from jobs import BakeError

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
REFERENCE = re.compile(r"""(?:url\(['"]?#|href="#)([^)"']+)""")

ET.register_namespace("", SVG[1:-1])


@functools.cache
def parse(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise BakeError(f"{path}: {error}") from None


def with_includes(path, seen):
    """The file's root, after the roots of all that it includes."""
    path = path.resolve()
    if path in seen:
        return []
    seen.add(path)
    root = parse(path)
    included = [part for link in root.iter(INCLUDE) for part in with_includes(path.parent / link.get("href"), seen)]
    return included + [root]


def size_of(element):
    return float(element.get("width")), float(element.get("height"))


class Sheet:
    def __init__(self, path):
        self.path = path
        *included, self.root = with_includes(path, set())
        self.frames = self.root.findall(SVG + "svg")
        self.style = "".join(style.text for root in [*included, self.root] for style in root.iter(SVG + "style"))
        self.named = {}
        for element in (element for root in [*included, self.root] for element in root.iter()):
            if (name := element.get("id")) and self.named.setdefault(name, element) is not element:
                raise BakeError(f'{path}: the id "{name}" is given twice, here or in what is included')

    def picture(self, frame):
        return self.document([self.unplaced(frame)], size_of(frame))

    def whole(self):
        return self.document(self.frames, size_of(self.root))

    @staticmethod
    def unplaced(element):
        if element.tag != SVG + "svg":
            return element
        moved = copy.copy(element)
        moved.attrib = {key: value for key, value in element.attrib.items() if key not in ("x", "y")}
        return moved

    def document(self, frames, size):
        body = "".join(ET.tostring(frame, encoding="unicode").strip() for frame in frames)
        used, unread = {}, [body, self.style]
        while unread:
            for name in REFERENCE.findall(unread.pop()):
                if name not in self.named:
                    raise BakeError(f'{self.path}: nothing has the id "{name}"')
                if name not in used:
                    used[name] = ET.tostring(self.unplaced(self.named[name]), encoding="unicode").strip()
                    unread.append(used[name])
        return (f'<svg xmlns="{SVG[1:-1]}" width="{size[0]}" height="{size[1]}" viewBox="0 0 {size[0]} {size[1]}">'
                f'<style>{self.style}</style><defs>{"".join(used.values())}</defs>{body}</svg>').encode()
