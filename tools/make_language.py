#!/usr/bin/python3
"""Makes the English language driver and its package: data/LANGUAGE.DRV and data/Lang/English/.

Run from anywhere: /usr/bin/python3 tools/make_language.py
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

DATA = Path(__file__).resolve().parent.parent / "data"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The program reads no line after 233; the lines it does not read hold UNUSED.
LINE_COUNT = 234
UNUSED = "-"

TEXTS = {
    0: "Corvala language driver",
    1: "One text per line; the line number is the text's key. Do not add or remove lines.",
    2: "Corvala team",
    3: "1.0",
    4: "English",
    5: "English",
    # Main window tooltips.
    10: "Larger clock font",
    11: "Smaller clock font",
    12: "Compact view",
    13: "Options",
    14: "About Corvala",
    15: "Close",
    16: "Start or pause the count",
    17: "Restart the count",
    18: "Always on top",
    19: "Show the saved screen capture",
    # Snapshot viewer; line 20 is followed by the capture's date and time.
    20: "Screen captured on",
    21: "Open in viewer",
    22: "Choose the end effect",
    25: "The product details file is missing. Corvala will now close.",
    # Options dialog; line 27 also precedes "  >>", lines 28, 67 and 79 also precede ":".
    27: "Options",
    28: "Font",
    29: "When the count ends",
    30: "Play a sound",
    31: "Choose the sound file",
    32: "Blink the clock",
    33: "The clock blinks until the next start.",
    34: "Language",
    35: "Change...",
    36: "Preview",
    37: "Switch off the computer",
    38: "Hang up the Internet connection",
    39: "Hang up, wait and switch off",
    40: "Duration",
    41: "Hours",
    42: "Minutes",
    43: "Seconds",
    44: "&Cancel",
    45: "&OK",
    46: "Apply",
    47: "Full-screen picture",
    48: "The computer could not be switched off.",
    49: "The Internet connection could not be hung up.",
    51: "Security",
    52: "Lock the program with a password while counting",
    53: "Password:",
    54: "Internet connection",
    55: "Permanent Internet connection (DSL, cable or LAN)",
    56: "Save",
    57: "Enter the password to unlock the program:",
    58: "The password is empty or wrong.",
    59: "Save the screen before switching off",
    60: "Hibernate",
    61: "Run a program",
    62: "Choose a program",
    64: "No program is chosen. Choose the program to run first.",
    65: "Lock the workstation",
    66: "Do not check for a new version at start-up",
    67: "Full-screen message",
    # File pickers.
    69: "Choose a sound",
    70: "&OK",
    71: "&Cancel",
    72: "Refres&h",
    73: "Selected file",
    74: "The drive cannot be read. Try again?",
    76: "Play the sound when selected",
    77: "Text color:",
    78: "Background color:",
    79: "Font size",
    80: "&Delete",
    # Language changer.
    87: "Choose your language!",
    89: "Languages",
    90: "&OK",
    91: "&Cancel",
    92: "The language could not be changed. Corvala will now close.",
    93: "Refres&h",
    104: "Back to the main window",
    # Splash window and update check; line 134 may be followed by " (seconds)".
    125: "The check for a new version failed.",
    130: "Starting Corvala, please wait...",
    132: "A new version of Corvala is available.",
    133: "Download the new version",
    134: "&Continue",
    # Grace period before switching off.
    138: "&Cancel",
    139: "Hanging up the Internet connection. The computer switches off in 30 seconds.",
    140: "The computer switches off when the bar is full. Cancel to stay on.",
    # About window.
    157: "&Close",
    158: "Report a problem...",
    # Picture options; entries 0 and 2 of both placement lists both centre the picture.
    170: "Picture file",
    171: "Horizontal position:",
    172: "Centered (default)",
    173: "Top",
    174: "Centered",
    175: "Bottom",
    176: "Vertical position:",
    177: "Centered (default)",
    178: "Left",
    179: "Centered",
    180: "Right",
    181: "Background color:",
    182: "Change...",
    183: "&OK",
    184: "&Cancel",
    185: "No picture is chosen. Choose a picture file first.",
    # End-effect descriptions: line 200 before a choice, then 201 + effect index.
    200: "Choose from the list what happens when the count ends.",
    201: "Plays a sound file when the count ends.",
    202: "Makes the clock blink when the count ends, until the next start.",
    203: "Switches the computer off when the count ends.",
    204: "Hangs up the dial-up Internet connection when the count ends.",
    205: "Hangs up the Internet connection, waits 30 seconds, then switches the computer off.",
    206: "Shows a picture on the whole screen when the count ends.",
    207: "Puts the computer into hibernation when the count ends.",
    208: "Runs a program of your choice when the count ends.",
    209: "Locks the workstation when the count ends.",
    210: "Shows a message on the whole screen when the count ends.",
    # Skins manager and skin loading; line 231 is followed by " : " and the skin's name.
    224: "Available skins",
    225: "The current skin cannot be read. Corvala will now close.",
    227: "Choose a skin before applying it.",
    228: "Skin details",
    229: "Preview",
    230: "The skin could not be applied.",
    231: "Skin applied",
    232: "The current skin cannot be used. The default skin Metal is restored.",
    # The command line follows on its own line.
    233: "This program could not be started:",
}


def driver_bytes():
    lines = [TEXTS.get(index, UNUSED) for index in range(LINE_COUNT)]
    for index, text in enumerate(lines):
        if not text or text != text.strip() or not text.isascii() or not text.isprintable():
            raise ValueError(f"line {index} must be plain printable ASCII without surrounding blanks")
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def draw_flag(path):
    """A neutral emblem: a navy field with a light band and the letters EN."""
    scale = 4
    width, height = 48, 32
    image = Image.new("RGB", (width * scale, height * scale), (28, 46, 96))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 20 * scale, width * scale, 26 * scale), fill=(236, 240, 246))
    draw.rectangle((0, 26 * scale, width * scale, height * scale), fill=(196, 150, 48))
    font = ImageFont.truetype(FONT_BOLD, 14 * scale)
    draw.text((width * scale // 2, 10 * scale), "EN", font=font, fill=(255, 255, 255), anchor="mm")
    draw.rectangle((0, 0, width * scale - 1, height * scale - 1), outline=(12, 20, 44), width=scale)
    image.resize((width, height), Image.LANCZOS).save(path, quality=92)


def main():
    data = driver_bytes()
    package = DATA / "Lang" / TEXTS[5]
    package.mkdir(parents=True, exist_ok=True)
    for path in (DATA / "LANGUAGE.DRV", package / "LANGUAGE.DRV"):
        path.write_bytes(data)
    # The language changer finds the flag as <line 5>_2.jpg in the package folder.
    draw_flag(package / f"{TEXTS[5]}_2.jpg")


if __name__ == "__main__":
    main()
