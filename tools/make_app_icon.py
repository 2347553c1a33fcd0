#!/usr/bin/python3
"""Makes the application icon: packaging/icons/scalable/org.example.corvala.svg and one PNG per size under
packaging/icons/<size>x<size>/, all from the same shapes: a stopwatch whose orange sector is the time left.

Run from anywhere: /usr/bin/python3 tools/make_app_icon.py
"""
import math
from pathlib import Path

from PIL import Image, ImageDraw

ICONS = Path(__file__).resolve().parent.parent / "packaging" / "icons"
NAME = "org.example.corvala"
VIEW = 256  # the shapes are given on a 256 x 256 canvas
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SCALE = 4  # PNGs are drawn this much larger, then reduced, for smooth edges

GROUND = "#24323f"
FACE = "#e8edf2"
LEFT = "#f0702a"

CENTRE = (128, 146)
FACE_RADIUS = 86
SECTOR_RADIUS = 72
SECTOR_END = 150  # degrees clockwise from three o'clock; the sector starts at twelve o'clock

# (kind, geometry, colour); the hand is a line with round ends.
SHAPES = [
    ("roundrect", (8, 8, 248, 248, 52), GROUND),
    ("roundrect", (106, 20, 150, 46, 8), FACE),
    ("rect", (120, 44, 136, 62), FACE),
    ("circle", (*CENTRE, FACE_RADIUS), FACE),
    ("sector", (*CENTRE, SECTOR_RADIUS, -90, SECTOR_END), LEFT),
    ("line", (*CENTRE, CENTRE[0], CENTRE[1] - 66, 12), GROUND),
    ("circle", (*CENTRE, 14), GROUND),
]


def point_at(cx, cy, r, degrees):
    return cx + r * math.cos(math.radians(degrees)), cy + r * math.sin(math.radians(degrees))


def svg():
    parts = []
    for kind, g, colour in SHAPES:
        if kind == "roundrect":
            x0, y0, x1, y1, r = g
            parts.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{colour}"/>')
        elif kind == "rect":
            x0, y0, x1, y1 = g
            parts.append(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{colour}"/>')
        elif kind == "circle":
            cx, cy, r = g
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>')
        elif kind == "sector":
            cx, cy, r, start, end = g
            sx, sy = point_at(cx, cy, r, start)
            ex, ey = point_at(cx, cy, r, end)
            large = 1 if (end - start) % 360 > 180 else 0
            parts.append(f'<path d="M{cx} {cy} L{sx:.2f} {sy:.2f} A{r} {r} 0 {large} 1 {ex:.2f} {ey:.2f} Z" '
                         f'fill="{colour}"/>')
        elif kind == "line":
            x0, y0, x1, y1, w = g
            parts.append(f'<line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" stroke="{colour}" stroke-width="{w}" '
                         f'stroke-linecap="round"/>')
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">\n'
            f"  {body}\n</svg>\n")


def png(size):
    k = size * SCALE / VIEW
    image = Image.new("RGBA", (size * SCALE, size * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)

    def box(x0, y0, x1, y1):
        return (x0 * k, y0 * k, x1 * k - 1, y1 * k - 1)

    for kind, g, colour in SHAPES:
        if kind == "roundrect":
            x0, y0, x1, y1, r = g
            draw.rounded_rectangle(box(x0, y0, x1, y1), radius=r * k, fill=colour)
        elif kind == "rect":
            draw.rectangle(box(*g), fill=colour)
        elif kind == "circle":
            cx, cy, r = g
            draw.ellipse(box(cx - r, cy - r, cx + r, cy + r), fill=colour)
        elif kind == "sector":
            cx, cy, r, start, end = g
            draw.pieslice(box(cx - r, cy - r, cx + r, cy + r), start, end, fill=colour)
        elif kind == "line":
            x0, y0, x1, y1, w = g
            draw.line((x0 * k, y0 * k, x1 * k, y1 * k), fill=colour, width=round(w * k))
            for x, y in ((x0, y0), (x1, y1)):
                draw.ellipse(box(x - w / 2, y - w / 2, x + w / 2, y + w / 2), fill=colour)
    return image.resize((size, size), Image.LANCZOS)


def main():
    scalable = ICONS / "scalable"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{NAME}.svg").write_text(svg())
    for size in SIZES:
        folder = ICONS / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        png(size).save(folder / f"{NAME}.png", optimize=True)


if __name__ == "__main__":
    main()
