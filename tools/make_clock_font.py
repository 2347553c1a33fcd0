#!/usr/bin/python3
"""Makes the clock font: a copy of a seven-segment font whose family is "Digital Readout"."""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Digital Readout"


def main(source, target):
    font = TTFont(source)
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(f"{FAMILY} {style}", record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName("DigitalReadout-" + style.replace(" ", ""), record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
