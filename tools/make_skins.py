#!/usr/bin/python3
"""Makes the skins under data/skins: the default "Metal" and the dark, warm "Ember".

Each skin gets SKIN.DRV and three PNG pictures: the main window stopped and running
(cut to shape by pure red outside the outline) and the compact window.
Run from anywhere: /usr/bin/python3 tools/make_skins.py
"""
import math
import random
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SKINS = Path(__file__).resolve().parent.parent / "data" / "skins"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# Same metrics as the program's "Digital Readout" clock font.
CLOCK_FONT_FILE = "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf"

SCALE = 4  # shapes and text are drawn this much larger, then reduced, for smooth edges
MAIN_SIZE = (497, 247)  # 7455 x 3705 twips at 15 twips per pixel
COMPACT_SIZE = (150, 40)  # 2250 x 600 twips
MASK_RED = (255, 0, 0)  # the window shaper cuts away exactly this colour

# Areas of the main window in pixels (left, top, width, height), twips / 15.
CLOCK_BAND = (8, 104, 481, 88)
EFFECT_LABEL = (80, 40, 352, 21)
PLAY_PAUSE = (32, 196, 33, 33)
RESTART = (72, 196, 33, 33)
FONT_SMALLER = (120, 200, 25, 25)
FONT_LARGER = (148, 200, 25, 25)
SNAPSHOT = (184, 196, 33, 33)
ALWAYS_ON_TOP = (312, 192, 33, 41)
COMPACT_VIEW = (352, 192, 33, 41)
OPTIONS = (384, 192, 41, 41)
ABOUT = (424, 192, 33, 41)
CLOSE = (448, 16, 33, 25)
PROGRAM_DRAWN = (CLOCK_BAND, EFFECT_LABEL, PLAY_PAUSE, RESTART, FONT_SMALLER, FONT_LARGER, SNAPSHOT)
PAINTED_COMMANDS = (ALWAYS_ON_TOP, COMPACT_VIEW, OPTIONS, ABOUT, CLOSE)

CLOCK_SAMPLE = "88:88:88"


def clock_points():
    """The largest whole point size at which the clock sample fits the clock band at 96 DPI."""
    font = ImageFont.truetype(CLOCK_FONT_FILE, 1000)
    width_per_px = font.getlength(CLOCK_SAMPLE) / 1000
    ink = Image.new("L", (round(font.getlength(CLOCK_SAMPLE)) + 200, 1400), 0)
    ImageDraw.Draw(ink).text((100, 200), CLOCK_SAMPLE, font=font, fill=255)
    _, top, _, bottom = ink.getbbox()
    height_per_px = (bottom - top) / 1000

    def fits(pt):
        px = pt * 96 / 72
        # One spare pixel per glyph, as hinting may round each advance up; two pixels above and below.
        return (width_per_px * px + len(CLOCK_SAMPLE) <= CLOCK_BAND[2]
                and height_per_px * px + 4 <= CLOCK_BAND[3])
    return max(pt for pt in range(8, 200) if fits(pt))


def bgr(rgb):
    """A colour as the drivers store it: 0x00BBGGRR."""
    red, green, blue = rgb
    return blue << 16 | green << 8 | red


def centre(area):
    left, top, width, height = area
    return left + width / 2, top + height / 2


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    """An RGB picture drawn at SCALE times its size, addressed in final pixels."""

    def __init__(self, base):
        self.size = base.size
        self.image = base.resize((base.width * SCALE, base.height * SCALE), Image.NEAREST)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _xy(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return (x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1)

    def shape(self, shape, fill=None, outline=None, width=1, draw=None):
        """Draws ("rect", box, radius), ("ellipse", box) or ("polygon", points)."""
        draw = draw or self.draw
        kind = shape[0]
        if kind == "rect":
            draw.rounded_rectangle(self._box(shape[1]), radius=shape[2] * SCALE, fill=fill, outline=outline,
                                   width=round(width * SCALE))
        elif kind == "ellipse":
            draw.ellipse(self._box(shape[1]), fill=fill, outline=outline, width=round(width * SCALE))
        else:
            draw.polygon(self._xy(shape[1]), fill=fill, outline=outline, width=round(width * SCALE))

    def gradient(self, shape, top, bottom, y0, y1):
        """Fills a shape with a vertical gradient from top at y0 to bottom at y1."""
        mask = Image.new("L", self.image.size, 0)
        self.shape(shape, fill=255, draw=ImageDraw.Draw(mask))
        y0, y1 = y0 * SCALE, y1 * SCALE
        ramp = Image.new("RGB", (1, self.image.height))
        for y in range(self.image.height):
            ramp.putpixel((0, y), mix(top, bottom, min(1.0, max(0.0, (y - y0) / max(1, y1 - y0)))))
        self.image.paste(ramp.resize(self.image.size, Image.NEAREST), (0, 0), mask)

    def recess(self, make, area, panel, shadow, highlight):
        """A panel sunk into the surface: dark upper lip, light lower lip."""
        self.shape(make(inset(area, 0, 1, 0, -1)), fill=highlight)
        self.shape(make(area), fill=shadow)
        self.shape(make(inset(area, 0.75, 1.5, 0.75, 0)), fill=panel)

    def glow(self, shape, colour, radius, width=None):
        """A soft light around a shape (or its outline when width is given)."""
        layer = Image.new("L", self.image.size, 0)
        layer_draw = ImageDraw.Draw(layer)
        if width is None:
            self.shape(shape, fill=255, draw=layer_draw)
        else:
            self.shape(shape, outline=255, width=width, draw=layer_draw)
        halo = layer.filter(ImageFilter.GaussianBlur(radius * SCALE))
        self.image.paste(Image.new("RGB", self.image.size, colour), (0, 0), halo)
        self.image.paste(Image.new("RGB", self.image.size, colour), (0, 0), layer)

    def line(self, points, fill, width):
        self.draw.line(self._xy(points), fill=fill, width=round(width * SCALE), joint="curve")

    def text(self, xy, text, size, fill, tracking):
        """Text starting at xy (vertically centred there), with extra space between letters."""
        font = ImageFont.truetype(DEJAVU_BOLD, round(size * SCALE))
        x = xy[0] * SCALE
        for char in text:
            self.draw.text((x, xy[1] * SCALE), char, font=font, fill=fill, anchor="lm")
            x += font.getlength(char) + tracking * SCALE

    def result(self):
        return self.image.resize(self.size, Image.BOX)


def rounded(radius):
    """A shape maker: area -> rounded rectangle."""
    def make(area):
        left, top, width, height = area
        return ("rect", (left, top, left + width, top + height), radius)
    return make


def chamfered(cut):
    """A shape maker: area -> rectangle with cut corners."""
    def make(area):
        x0, y0, width, height = area
        x1, y1 = x0 + width, y0 + height
        return ("polygon", [(x0 + cut, y0), (x1 - cut, y0), (x1, y0 + cut), (x1, y1 - cut), (x1 - cut, y1),
                            (x0 + cut, y1), (x0, y1 - cut), (x0, y0 + cut)])
    return make


def inset(area, left, top, right, bottom):
    x, y, width, height = area
    return (x + left, y + top, width - left - right, height - top - bottom)


def grown(area, by):
    left, top, width, height = area
    return (left - by, top - by, width + 2 * by, height + 2 * by)


# Glyphs of the painted commands, drawn centred at (x, y) in the given colour.

def glyph_pin(canvas, x, y, colour):
    canvas.shape(("ellipse", (x - 5, y - 10, x + 5, y)), fill=colour)
    canvas.shape(("rect", (x - 7, y - 1, x + 7, y + 2), 1), fill=colour)
    canvas.line([(x, y + 2), (x, y + 10)], colour, 1.6)


def glyph_compact(canvas, x, y, colour):
    canvas.shape(("rect", (x - 9, y - 7, x + 9, y + 7), 1.5), outline=colour, width=1.6)
    canvas.line([(x - 9, y - 3.5), (x + 9, y - 3.5)], colour, 1.4)
    canvas.shape(("rect", (x - 6, y + 1, x + 1, y + 5), 0.5), fill=colour)


def glyph_gear(canvas, x, y, colour, hole_colour):
    teeth, outer, root = 8, 11.5, 8.5
    step = 2 * math.pi / teeth
    points = []
    for k in range(teeth):
        a = k * step
        for angle, radius in ((a - 0.30 * step, root), (a - 0.17 * step, outer), (a + 0.17 * step, outer),
                              (a + 0.30 * step, root)):
            points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    canvas.shape(("polygon", points), fill=colour)
    canvas.shape(("ellipse", (x - 3.8, y - 3.8, x + 3.8, y + 3.8)), fill=hole_colour)


def glyph_info(canvas, x, y, colour):
    canvas.shape(("ellipse", (x - 2.2, y - 10, x + 2.2, y - 5.6)), fill=colour)
    canvas.shape(("rect", (x - 2, y - 3, x + 2, y + 8), 0.5), fill=colour)
    canvas.shape(("rect", (x - 4.5, y - 3, x + 2, y - 1), 0), fill=colour)
    canvas.shape(("rect", (x - 4.5, y + 7, x + 4.5, y + 9), 0), fill=colour)


def glyph_close(canvas, x, y, colour):
    canvas.line([(x - 5, y - 5), (x + 5, y + 5)], colour, 2.4)
    canvas.line([(x - 5, y + 5), (x + 5, y - 5)], colour, 2.4)


def paint_commands(canvas, button, glyph_colour, hole_colour):
    """The five commands the program leaves to the picture: a button face and a glyph each."""
    for area in PAINTED_COMMANDS:
        button(canvas, area)
    glyph_pin(canvas, *centre(ALWAYS_ON_TOP), glyph_colour)
    glyph_compact(canvas, *centre(COMPACT_VIEW), glyph_colour)
    glyph_gear(canvas, *centre(OPTIONS), glyph_colour, hole_colour)
    glyph_info(canvas, *centre(ABOUT), glyph_colour)
    glyph_close(canvas, *centre(CLOSE), glyph_colour)


def brushed(size, top, bottom, seed):
    """A vertical gradient with the fine horizontal streaks of brushed metal."""
    rng = random.Random(seed)
    width, height = size
    image = Image.new("RGB", size)
    pixels = image.load()
    row_offsets = [rng.gauss(0, 3) for _ in range(height)]
    for y in range(height):
        base = mix(top, bottom, y / (height - 1))
        for x in range(width):
            grain = row_offsets[y] + rng.gauss(0, 2.2)
            pixels[x, y] = tuple(max(0, min(254, round(c + grain))) for c in base)
    return image


def grained(size, top, bottom, seed):
    """A vertical gradient with a faint, even grain, like a powder-coated case."""
    rng = random.Random(seed)
    width, height = size
    image = Image.new("RGB", size)
    pixels = image.load()
    for y in range(height):
        base = mix(top, bottom, y / (height - 1))
        for x in range(width):
            grain = rng.gauss(0, 1.6)
            pixels[x, y] = tuple(max(0, min(254, round(c + grain * (0.6 + i * 0.2)))) for i, c in enumerate(base))
    return image


def cut_to_outline(picture, outline):
    """Pure red outside the outline, the picture inside; the edge is hard, as the shaper needs."""
    mask = Image.new("1", picture.size, 0)
    outline(ImageDraw.Draw(mask))
    shaped = Image.composite(picture, Image.new("RGB", picture.size, MASK_RED), mask)
    check_outline(shaped, mask)
    return shaped


def check_outline(picture, mask):
    pixels, inside = picture.load(), mask.load()
    for y in range(picture.height):
        for x in range(picture.width):
            if bool(inside[x, y]) == (pixels[x, y] == MASK_RED):
                raise ValueError(f"mask colour wrong at {x},{y}")
    for left, top, width, height in PROGRAM_DRAWN + PAINTED_COMMANDS:
        for x, y in ((left, top), (left + width - 1, top), (left, top + height - 1),
                     (left + width - 1, top + height - 1)):
            if not inside[x, y]:
                raise ValueError(f"area at {left},{top} reaches outside the outline")


class Metal:
    name = "Metal"
    description = "Brushed steel with a blue display"
    digits = (90, 220, 255)
    captions = (30, 45, 70)

    def lines(self):
        return {
            7: str(bgr(self.digits)),
            17: str(bgr((24, 40, 52))),
            18: str(bgr((22, 52, 72))),
            20: str(bgr(self.captions)),
            24: str(bgr(self.digits)),
            25: str(bgr((24, 40, 52))),
            26: str(bgr((232, 238, 244))),
        }

    @staticmethod
    def outline(draw):
        draw.rounded_rectangle((0, 0, MAIN_SIZE[0] - 1, MAIN_SIZE[1] - 1), radius=24, fill=1)

    def main(self, running):
        canvas = Canvas(brushed(MAIN_SIZE, (214, 218, 224), (150, 156, 164), seed=7))
        whole = (0, 0) + MAIN_SIZE
        canvas.shape(rounded(24)(whole), outline=(66, 72, 80), width=2)
        canvas.shape(rounded(22)(inset(whole, 2, 2, 2, 2)), outline=(238, 241, 245), width=1)

        canvas.text((24, 22), "CORVALA", 10, (250, 252, 255), tracking=2.2)
        canvas.text((24, 21), "CORVALA", 10, (70, 78, 90), tracking=2.2)
        led = ("ellipse", (112, 17, 120, 25))
        if running:
            canvas.glow(led, (120, 255, 150), 3)
            canvas.shape(led, fill=(110, 240, 140))
        else:
            canvas.shape(led, fill=(78, 96, 84), outline=(60, 66, 72), width=1)
        canvas.shape(("ellipse", (114, 18.5, 117, 21)), fill=(230, 255, 235) if running else (140, 156, 146))

        shadow, light = (112, 118, 126), (246, 248, 250)
        canvas.recess(rounded(5), grown(EFFECT_LABEL, 2), (190, 195, 202), shadow, light)
        for area in (PLAY_PAUSE, RESTART, SNAPSHOT, FONT_SMALLER, FONT_LARGER):
            canvas.recess(rounded(6), area, (186, 191, 198), shadow, light)

        display = rounded(9)
        canvas.recess(display, CLOCK_BAND, (16, 24, 32), (60, 66, 74), light)
        glass = inset(CLOCK_BAND, 1, 2, 1, 0)
        canvas.gradient(display(glass), (24, 34, 44), (10, 15, 20), glass[1], glass[1] + glass[3])
        if running:
            canvas.glow(display(glass), (70, 190, 255), 1.5, width=1)
        # Grooves between the effect label and the display.
        for y in (78, 88):
            canvas.line([(80, y), (432, y)], (130, 136, 144), 1)
            canvas.line([(80, y + 1), (432, y + 1)], (236, 239, 243), 1)

        def button(canvas, area):
            x, y = centre(area)
            r = 11 if area == CLOSE else 15
            canvas.shape(("ellipse", (x - r - 1, y - r - 1, x + r + 1, y + r + 1)), fill=(104, 110, 118))
            canvas.gradient(("ellipse", (x - r, y - r, x + r, y + r)), (248, 250, 252), (168, 174, 182),
                            y - r, y + r)

        paint_commands(canvas, button, (40, 52, 70), (210, 214, 220))
        return cut_to_outline(canvas.result(), self.outline)

    def compact(self):
        # The compact clock and its commands may lie anywhere: one dark glass behind all of them.
        canvas = Canvas(brushed(COMPACT_SIZE, (188, 194, 202), (130, 136, 144), seed=11))
        whole = (0, 0) + COMPACT_SIZE
        glass = inset(whole, 2, 2, 2, 2)
        canvas.recess(rounded(3), glass, (16, 24, 32), (60, 66, 74), (240, 243, 246))
        canvas.gradient(rounded(3)(inset(glass, 0.75, 1.5, 0.75, 0)), (26, 36, 46), (10, 15, 20), 3, 38)
        return canvas.result()


class Ember:
    name = "Ember"
    description = "Dark case with glowing amber digits"
    digits = (255, 170, 40)
    captions = (255, 196, 120)

    def lines(self):
        # Some colours in the hexadecimal form, and no shadow while stopped: the display stays dark until it runs.
        return {
            7: "&H%08X" % bgr(self.digits),
            17: "NO",
            18: str(bgr((64, 26, 8))),
            20: str(bgr(self.captions)),
            24: "&H%08X" % bgr((255, 180, 48)),
            25: str(bgr((52, 22, 8))),
            26: "&H%08X" % bgr(self.captions),
        }

    @staticmethod
    def outline_shape():
        return chamfered(30)((0, 0, MAIN_SIZE[0] - 1, MAIN_SIZE[1] - 1))

    def outline(self, draw):
        draw.polygon(self.outline_shape()[1], fill=1)

    def main(self, running):
        canvas = Canvas(grained(MAIN_SIZE, (50, 36, 31), (22, 16, 14), seed=5))
        canvas.shape(chamfered(30)((0, 0) + MAIN_SIZE), outline=(120, 52, 20), width=2.5)
        canvas.shape(chamfered(27)(inset((0, 0) + MAIN_SIZE, 4, 4, 4, 4)), outline=(70, 40, 28), width=1)

        canvas.text((34, 22), "CORVALA", 10, (236, 140, 52), tracking=2.6)
        # The heat strip: dim embers while stopped, aglow while running.
        strip = ("rect", (122, 19, 430, 24), 2.5)
        if running:
            canvas.glow(strip, (255, 110, 20), 3)
            canvas.gradient(strip, (255, 214, 120), (255, 120, 24), 19, 24)
        else:
            canvas.shape(strip, fill=(74, 34, 18), outline=(96, 48, 26), width=1)

        shadow, light = (8, 5, 4), (86, 60, 48)
        canvas.recess(chamfered(5), grown(EFFECT_LABEL, 2), (30, 20, 17), shadow, light)
        for area in (PLAY_PAUSE, RESTART, SNAPSHOT, FONT_SMALLER, FONT_LARGER):
            canvas.recess(chamfered(6), area, (32, 22, 18), shadow, light)

        display = chamfered(12)
        canvas.recess(display, CLOCK_BAND, (10, 6, 5), (4, 2, 2), light)
        glass = display(inset(CLOCK_BAND, 1, 2, 1, 0))
        rim = (255, 128, 30) if running else (104, 46, 18)
        if running:
            canvas.glow(glass, rim, 2, width=1)
            canvas.shape(display(inset(CLOCK_BAND, 2, 3, 2, 1)), fill=(10, 6, 5))
        canvas.shape(glass, outline=rim, width=1)
        # A row of vent holes on either side of the grooves.
        for x in range(84, 431, 8):
            for y in (78, 89):
                canvas.shape(("ellipse", (x, y, x + 3, y + 3)), fill=(10, 7, 6))

        def button(canvas, area):
            x, y = centre(area)
            r = 11 if area == CLOSE else 15
            face = chamfered(r * 0.45)
            canvas.shape(face((x - r, y - r, 2 * r, 2 * r)), fill=(140, 62, 22))
            canvas.gradient(face((x - r + 1, y - r + 1, 2 * r - 2, 2 * r - 2)), (62, 42, 34), (30, 20, 17),
                            y - r, y + r)

        paint_commands(canvas, button, (255, 178, 92), (38, 26, 22))
        return cut_to_outline(canvas.result(), self.outline)

    def compact(self):
        canvas = Canvas(grained(COMPACT_SIZE, (50, 36, 31), (24, 17, 15), seed=9))
        whole = (0, 0) + COMPACT_SIZE
        canvas.recess(chamfered(5), inset(whole, 2, 2, 2, 2), (10, 6, 5), (4, 2, 2), (86, 60, 48))
        canvas.shape(chamfered(6)(whole), outline=(140, 62, 22), width=1)
        canvas.shape(chamfered(4)(inset(whole, 3, 3.5, 3, 2)), outline=(104, 46, 18), width=1)
        return canvas.result()


def driver(skin, pictures, points):
    lines = {
        0: "Corvala skin driver",
        1: skin.name,
        2: "1.0",
        3: "Corvala team",
        4: skin.description,
        5: pictures["off"],
        6: pictures["on"],
        8: "Digital Readout",
        9: "Symbola",
        10: "\U0001F4F7",  # camera: the saved screen capture
        11: "\u25B6",  # play
        12: "\u23F8",  # pause
        13: "\u21BB",  # restart
        14: "DejaVu Sans",
        15: "+",
        16: "-",
        19: str(points),
        21: pictures["compact"],
        22: "DejaVu Sans",
        23: "Digital Readout",
    }
    lines.update(skin.lines())
    texts = [lines[index] for index in range(27)]
    return "".join(text + "\r\n" for text in texts).encode("utf-8")


def main():
    points = clock_points()
    for skin in (Metal(), Ember()):
        folder = SKINS / skin.name
        folder.mkdir(parents=True, exist_ok=True)
        base = skin.name.lower()
        pictures = {"off": f"{base}_off.png", "on": f"{base}_on.png", "compact": f"{base}_compact.png"}
        skin.main(running=False).save(folder / pictures["off"], optimize=True)
        skin.main(running=True).save(folder / pictures["on"], optimize=True)
        skin.compact().save(folder / pictures["compact"], optimize=True)
        (folder / "SKIN.DRV").write_bytes(driver(skin, pictures, points))


if __name__ == "__main__":
    main()
