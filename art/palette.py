"""The colours of palette.json, and the shades derived from them."""

import json
from pathlib import Path

_PALETTE = json.loads(Path(__file__).with_name("palette.json").read_text())

ACCENTS = _PALETTE["accents"]
COLOURS = _PALETTE["colours"] | ACCENTS
BOARD = _PALETTE["board"]


def mix(colour, other, share):
    """The colour with that share, 0 to 1, of the other blended in."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def raised(face):
    """The two colours of a raised control: its face and the darker lip below."""
    return {"face": face, "lip": mix(face, COLOURS["night"], 0.3)}
