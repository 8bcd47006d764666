#!/usr/bin/env python3
"""Renders the sources in art/ into resources/images and resources/audio."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from string import Template

import boards
from palette import ACCENTS, COLOURS, mix, raised

ART = Path(__file__).resolve().parent
RESOURCES = ART.parent / "resources"
TOOLS = ("rsvg-convert", "optipng", "convert", "sox", "lame", "fc-list")
PIXELS_PER_UNIT = 2

PUZZLE_GLYPHS = ("reset", "next_step", "prev_step", "hint")


def picture(name, template, **values):
    """A file name and its SVG: the template filled in, with the shared shapes added."""
    shapes = re.search("<defs>.*</defs>", (ART / "shapes.svg").read_text(), re.DOTALL)[0]
    source = (ART / "templates" / f"{template}.svg").read_text().replace("</svg>", f"{shapes}</svg>")
    return name, Template(source).substitute(COLOURS, **values)


def wide_button(name, face, width, height):
    return picture(name, "button_wide", width=width, height=height, face_height=height - 3, **raised(face))


def square(name, side, content):
    return picture(name, "centred", side=side, middle=side / 2, content=content)


def type_pictures(code, examples):
    colours = raised(ACCENTS[code])
    for glyph in ("menu", "back", "explanation", *PUZZLE_GLYPHS):
        yield picture(f"btn_{glyph}_{code}.png", "button", glyph=glyph, **colours)
    yield wide_button(f"btn_large_{code}.png", ACCENTS[code], 224, 49)
    yield picture(f"btn_large_video_{code}.png", "button_video", **colours)
    yield picture(f"btn_index_{code}.png", "button_play", **colours)
    yield picture(f"index_{code}.png", "start_tile", board=boards.tile_board(code, examples["tiles"][code]), **colours)
    for state, solved in (("unsolved", False), ("solved", True)):
        yield square(f"help/{code}_{state}.png", 360, boards.help_board(code, examples["help"][code], solved))


def cell_pictures():
    # Six pieces fill a row of the board, which on a wide screen gives each up to 90 units: three pixels a unit.
    for code in range(16):
        yield (*square(f"zvnet/{code:x}.png", 60, boards.piece(code)), 3)
    yield square("zvh/img_correct.png", 56, boards.use("ring"))
    yield square("zvtat/icon_1.png", 50, boards.use("tree"))
    yield square("zvtat/icon_2.png", 50, boards.use("tent"))
    yield square("zvtat/icon_check.png", 60, boards.use("tick"))


def control_pictures():
    for name, glyph, colour in (
        ("settings", "settings", "plate"),
        ("open", "open", "brand"),
        ("unmute", "unmute", "brand"),
        ("mute", "mute", "dim"),
        ("social_rate", "star", "zvkak"),
        ("social_facebook", "people", "zv3ir"),
        ("social_instagram", "photo", "zvh"),
        ("social_twitter", "message", "zvb"),
    ):
        yield picture(f"btn_{name}.png", "button", glyph=glyph, **raised(COLOURS[colour]))
    for glyph in PUZZLE_GLYPHS:
        yield picture(f"btn_{glyph}_disabled.png", "button_disabled", glyph=glyph)
    yield picture("btn_large_disabled.png", "button_wide_disabled")
    yield picture("btn_close.png", "button_close")
    yield wide_button("btn_medium_blue.png", COLOURS["brand"], 204, 49)
    yield wide_button("gdpr_button.png", COLOURS["brand"], 211, 52)
    for name, width in (("stars", 89), ("size", 84)):
        yield picture(f"btn_{name}.png", "selector", width=width)
        yield picture(f"btn_{name}_active.png", "selector_active", width=width, inner_width=width - 2.5)
    yield picture("btn_stars_star.png", "star")
    yield picture("icon_arrowdown.png", "arrow", angle=0)
    yield picture("icon_arrowup.png", "arrow", angle=180)
    for name in ("1", "2", "gdpr"):
        yield picture(f"widget_scrollbar_{name}.png", "scrollbar")


def screen_pictures():
    sky, ink = COLOURS["sky"], COLOURS["ink"]
    yield picture("background_green.jpg", "background", face=COLOURS["meadow"])
    yield picture("gdpr_bg.jpg", "background", face=sky)
    yield picture("background_blue.jpg", "background_mosaic", face=sky, cells=COLOURS["haze"])
    yield picture("launch_bg.jpg", "background_mosaic", face=ink, cells=mix(ink, COLOURS["plate"], 0.6))
    yield picture("logo.png", "logo")
    yield picture("launch_logo.png", "logo_wide", name_colour=COLOURS["white"], subtitle_colour=COLOURS["gold"])
    yield picture("gdpr_logo.png", "logo_wide", name_colour=ink, subtitle_colour=COLOURS["brand"])
    yield picture("bg_top.png", "bar", height=205, face=ink)
    yield picture("bg_top_start.png", "bar", height=205, face=ink)
    yield picture("bg_bottom.png", "bar", height=327, face=ink)
    yield picture("bg_sizes.png", "bar", height=154, face=COLOURS["plate"])
    yield picture("bg_top_inlay_index.png", "plate", width=260)
    yield picture("bg_top_inlay_puzzle.png", "plate", width=160)
    yield picture("bg_index.png", "list_tile")
    for name, height in (("small", 306), ("medium", 606)):
        yield picture(f"block_{name}.png", "popup", height=height, body_height=height - 20)
    yield picture("block_finished.png", "popup_finished")


def run(*command, feed=None):
    return subprocess.run([str(word) for word in command], input=feed, stdout=subprocess.PIPE, check=True).stdout


def render_picture(name, svg, pixels_per_unit=PIXELS_PER_UNIT):
    path = RESOURCES / "images" / name
    path.parent.mkdir(parents=True, exist_ok=True)
    png = run("rsvg-convert", "--zoom", pixels_per_unit, feed=svg.encode())
    if path.suffix == ".jpg":
        run("convert", "png:-", *"-strip -type TrueColor -sampling-factor 1x1 -quality 92".split(), path, feed=png)
    else:
        path.write_bytes(png)
        run("optipng", "-quiet", "-nx", "-strip", "all", path)


def render_sound(name, recipe):
    """Mixes struck notes: sine partials that die away, the higher ones sooner."""
    path = RESOURCES / "audio" / f"{name}.mp3"
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        inputs = []
        for i, note in enumerate(recipe["notes"]):
            for multiple, level in enumerate(note["partials"], 1):
                tone = Path(scratch, f"{i}-{multiple}.wav")
                seconds = note["seconds"] / multiple**0.5
                envelope = f"fade q 0.003 fade l 0 {seconds} {seconds * 0.98} pad {note['at']} 0.02"
                run("sox", "-R", "-n", "-r", 44100, "-c", 1, tone,
                    "synth", seconds, "sine", note["hz"] * multiple, *envelope.split())
                inputs += ["-v", level / 8, tone]
        mixed = Path(scratch, "mixed.wav")
        run("sox", "-R", "-D", "-m", *inputs, "-b", 16, mixed, "norm", recipe["peak_db"])
        run("lame", "--quiet", "-b", 96, mixed, path)


def main():
    if missing := [tool for tool in TOOLS if not shutil.which(tool)]:
        sys.exit(f"render.py: missing tools: {', '.join(missing)} (see art/README.md)")
    # Without the font the renderer would silently letter everything in another one.
    if not run("fc-list", "League Spartan"):
        sys.exit("render.py: the font League Spartan is missing (see art/README.md)")

    examples = json.loads((ART / "examples.json").read_text())
    sounds = json.loads((ART / "sounds.json").read_text())
    pictures = [*screen_pictures(), *control_pictures(), *cell_pictures()]
    for code in ACCENTS:
        pictures += type_pictures(code, examples)
    with ThreadPoolExecutor() as pool:
        jobs = [pool.submit(render_picture, *item) for item in pictures]
        jobs += [pool.submit(render_sound, *item) for item in sounds.items()]
        for job in jobs:
            job.result()
    print(f"Rendered {len(pictures)} images and {len(sounds)} sounds.")


if __name__ == "__main__":
    main()
