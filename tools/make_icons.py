#!/usr/bin/python3
"""Makes resources/icons/effect0.png ... effect9.png: one 32 x 32 icon per end effect, in effect order.

Every icon is the same rounded badge in its own colour with a white glyph.
Run from anywhere: /usr/bin/python3 tools/make_icons.py
"""
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ICONS = Path(__file__).resolve().parent.parent / "resources" / "icons"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SIZE = 32
SCALE = 8  # drawn this much larger, then reduced, for smooth edges


class Glyph:
    """A coverage mask addressed in icon pixels; fill 255 draws, fill 0 cuts away."""

    def __init__(self):
        self.mask = Image.new("L", (SIZE * SCALE, SIZE * SCALE), 0)
        self.draw = ImageDraw.Draw(self.mask)

    @staticmethod
    def _box(x0, y0, x1, y1):
        return (x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1)

    def rect(self, x0, y0, x1, y1, radius=0.0, fill=255, width=None):
        outline = {"outline": fill, "width": round(width * SCALE)} if width else {"fill": fill}
        self.draw.rounded_rectangle(self._box(x0, y0, x1, y1), radius=radius * SCALE, **outline)

    def ellipse(self, x0, y0, x1, y1, fill=255, width=None):
        outline = {"outline": fill, "width": round(width * SCALE)} if width else {"fill": fill}
        self.draw.ellipse(self._box(x0, y0, x1, y1), **outline)

    def circle(self, x, y, r, fill=255, width=None):
        self.ellipse(x - r, y - r, x + r, y + r, fill, width)

    def arc(self, x, y, r, start, end, width):
        """Angles in degrees, clockwise from three o'clock."""
        self.draw.arc(self._box(x - r, y - r, x + r, y + r), start, end, fill=255, width=round(width * SCALE))

    def line(self, points, width, fill=255):
        self.draw.line([(x * SCALE, y * SCALE) for x, y in points], fill=fill, width=round(width * SCALE),
                       joint="curve")
        for x, y in (points[0], points[-1]):  # round ends
            self.circle(x, y, width / 2, fill=fill)

    def polygon(self, points, fill=255):
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill)

    def text(self, x, y, text, size):
        font = ImageFont.truetype(DEJAVU_BOLD, round(size * SCALE))
        self.draw.text((x * SCALE, y * SCALE), text, font=font, fill=255, anchor="mm")


def full_screen_corners(g):
    for x, y, dx, dy in ((5, 6, 1, 1), (27, 6, -1, 1), (5, 26, 1, -1), (27, 26, -1, -1)):
        g.line([(x + 5 * dx, y), (x, y), (x, y + 5 * dy)], 2)


def sound(g):
    g.rect(5, 12, 10, 20, 1)
    g.polygon([(9, 12), (15, 7), (15, 25), (9, 20)])
    g.arc(15, 16, 5, -50, 50, 2)
    g.arc(15, 16, 9.5, -50, 50, 2)


def blinking_clock(g):
    g.circle(16, 16, 7.5, width=2.2)
    g.line([(16, 16), (16, 11.5)], 1.8)
    g.line([(16, 16), (19, 17.5)], 1.8)
    for k in range(8):
        angle = math.radians(k * 45 + 22.5)
        g.line([(16 + 10.5 * math.cos(angle), 16 + 10.5 * math.sin(angle)),
                (16 + 13 * math.cos(angle), 16 + 13 * math.sin(angle))], 1.8)


def power(g, x=16, y=16.5, r=9, width=2.6):
    g.arc(x, y, r, -55, 235, width)
    g.line([(x, y - r - 1.5), (x, y - 1)], width)


def hang_up(g):
    g.circle(16, 16, 10, width=2)
    g.ellipse(11.5, 6, 20.5, 26, width=1.8)
    g.line([(6.5, 16), (25.5, 16)], 1.8)
    g.line([(5, 27), (27, 5)], 4.6, fill=0)
    g.line([(5, 27), (27, 5)], 2.4)


def hang_up_wait_power_off(g):
    power(g, 14, 15, 8, 2.4)
    g.circle(23.5, 23.5, 7.5, fill=0)
    g.circle(23.5, 23.5, 6)
    g.line([(23.5, 23.5), (23.5, 19.5)], 1.4, fill=0)
    g.line([(23.5, 23.5), (26.5, 23.5)], 1.4, fill=0)


def picture(g):
    full_screen_corners(g)
    g.polygon([(8.5, 23), (13.5, 14.5), (17, 19.5), (20, 16.5), (24, 23)])
    g.circle(20.5, 11.5, 2.2)


def hibernate(g):
    g.circle(14, 18, 9)
    g.circle(18.5, 13.5, 8, fill=0)
    g.text(22, 9, "z", 8)
    g.text(27, 4.5, "z", 5.5)


def run_program(g):
    g.rect(4, 6, 28, 26, 2, width=1.8)
    g.rect(4, 6, 28, 11, 2)
    g.line([(9, 15), (13, 18.5), (9, 22)], 2)
    g.line([(15.5, 22), (21, 22)], 2)


def lock(g):
    g.arc(16, 13, 6, 180, 360, 2.6)
    g.line([(10, 13), (10, 15)], 2.6)
    g.line([(22, 13), (22, 15)], 2.6)
    g.rect(7.5, 14.5, 24.5, 27, 2)
    g.circle(16, 19.5, 2, fill=0)
    g.rect(15, 19.5, 17, 24, fill=0)


def full_screen_text(g):
    full_screen_corners(g)
    g.text(16, 16.5, "Aa", 11)


# In end-effect order, each with its badge colour.
EFFECTS = (
    (sound, (45, 110, 210)),
    (blinking_clock, (225, 145, 20)),
    (power, (200, 45, 45)),
    (hang_up, (20, 135, 150)),
    (hang_up_wait_power_off, (135, 40, 70)),
    (picture, (55, 145, 60)),
    (hibernate, (70, 60, 160)),
    (run_program, (85, 95, 110)),
    (lock, (165, 110, 35)),
    (full_screen_text, (185, 60, 125)),
)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def icon(draw_glyph, colour):
    size = SIZE * SCALE
    badge = Image.new("L", (size, size), 0)
    ImageDraw.Draw(badge).rounded_rectangle((SCALE, SCALE, size - SCALE - 1, size - SCALE - 1), radius=6 * SCALE,
                                            fill=255)
    top, bottom = mix(colour, (255, 255, 255), 0.28), mix(colour, (0, 0, 0), 0.18)
    ramp = Image.new("RGB", (1, size))
    for y in range(size):
        ramp.putpixel((0, y), mix(top, bottom, y / (size - 1)))
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    image.paste(ramp.resize((size, size)), (0, 0), badge)
    ImageDraw.Draw(image).rounded_rectangle((SCALE, SCALE, size - SCALE - 1, size - SCALE - 1), radius=6 * SCALE,
                                            outline=mix(colour, (0, 0, 0), 0.45) + (255,), width=SCALE)

    glyph = Glyph()
    draw_glyph(glyph)
    shadow = Image.new("L", (size, size), 0)
    shadow.paste(glyph.mask, (0, SCALE))
    shadow = shadow.filter(ImageFilter.GaussianBlur(SCALE * 0.6)).point(lambda v: v * 45 // 100)
    image.paste((0, 0, 0, 255), (0, 0), Image.composite(shadow, Image.new("L", (size, size), 0), badge))
    image.paste((255, 255, 255, 255), (0, 0), glyph.mask)
    return image.resize((SIZE, SIZE), Image.LANCZOS)


def main():
    ICONS.mkdir(parents=True, exist_ok=True)
    for index, (draw_glyph, colour) in enumerate(EFFECTS):
        icon(draw_glyph, colour).save(ICONS / f"effect{index}.png", optimize=True)


if __name__ == "__main__":
    main()
