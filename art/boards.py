"""Draws pipe pieces and the small example boards of the help pages and start tiles.

Boards use the app's own measures: cells of 60 units at a pitch of 64. In examples.json a grid is
its rows separated by blanks, one character a cell, "." for an open one.
"""

from dataclasses import dataclass, field

from palette import BOARD, COLOURS, mix

PITCH = 64

# One shape per class of piece, keyed by its code before any turn (8 up, 4 right, 2 down, 1 left).
# Turning one shape, instead of drawing each code, keeps the arms of neighbours in line.
PIPES = {
    0x8: "M0-30V0",
    0xC: "M0-30V-14A14 14 0 0 0 14 0H30",
    0xA: "M0-30V30",
    0xE: "M0-30V30M0 0H30",
    0xF: "M0-30V30M-30 0H30",
}


def piece(code):
    """A pipe piece: a bright core in a dark wall, so that it reads on white and on grey."""
    wall, core = COLOURS["ink"], COLOURS["aqua"]
    for turns in range(4):
        if code in PIPES:
            path = f'<path d="{PIPES[code]}" fill="none"'
            walls = f'{path} stroke="{wall}" stroke-width="20"/>'
            cores = f'{path} stroke="{core}" stroke-width="12"/>'
            if code == 0x8:
                walls += f'<circle r="18" fill="{wall}"/>'
                cores += f'<circle r="14" fill="{core}"/><circle r="6.5" fill="{COLOURS["white"]}"/>'
            return f'<g transform="rotate({90 * turns})">{walls}{cores}</g>'
        code = (code << 1 | code >> 3) & 0xF
    return f'<circle r="5" fill="{wall}"/>'


def text(content, colour, size=32, weight=700):
    """A text centred on the origin."""
    return (
        f'<text y="{size * 0.33:g}" font-family="League Spartan" font-size="{size}" '
        f'font-weight="{weight}" text-anchor="middle" fill="{colour}">{content}</text>'
    )


def use(shape):
    return f'<use href="#{shape}"/>'


def at(column, row, content):
    return f'<g transform="translate({column * PITCH:g} {row * PITCH:g})">{content}</g>'


@dataclass
class Board:
    """Rows of (fill, SVG content) cells, and (column, row, SVG content) labels around them."""

    cells: list
    labels: list = field(default_factory=list)

    def draw(self, side, frame, rounding=0):
        """The board with its labels, centred on the origin and fitted into a square."""
        n = len(self.cells)
        box = n * PITCH + 10
        parts = [f'<rect x="-37" y="-37" width="{box}" height="{box}" rx="{rounding * 1.7:g}" fill="{frame}"/>']
        for row, cells in enumerate(self.cells):
            for column, (fill, content) in enumerate(cells):
                square = f'<rect x="-30" y="-30" width="60" height="60" rx="{rounding}" fill="{fill}"/>'
                parts.append(at(column, row, square + content))
        parts += [at(*label) for label in self.labels]

        def span(places):
            edges = [place * PITCH + reach for place in places for reach in (-22, 22)]
            return min([-37, *edges]), max([box - 37, *edges])

        left, right = span(label[0] for label in self.labels)
        top, bottom = span(label[1] for label in self.labels)
        scale = side / max(right - left, bottom - top)
        shift = f"{-(left + right) / 2:g} {-(top + bottom) / 2:g}"
        return f'<g transform="scale({scale:g}) translate({shift})">{"".join(parts)}</g>'


def columns(grid):
    return ["".join(column) for column in zip(*grid)]


def zvb(start, solution, solved, look):
    def cell(given, digit):
        if given != ".":
            return look["given"], text(digit, look["digit"], look["size"])
        return look["cell"], text(digit, look["digit"], look["size"]) if solved else ""

    return Board([list(map(cell, *rows)) for rows in zip(start, solution)])


def zvh(start, solution, solved, look):
    def cell(number, state):
        if solved and state == "#":
            return look["shaded"], text(number, look["cell"], look["size"])
        ring = use("ring") if solved and look["aids"] else ""
        return look["cell"], text(number, look["digit"], look["size"]) + ring

    return Board([list(map(cell, *rows)) for rows in zip(start, solution)])


def zvkak(start, solution, solved, look):
    cross = text("X", look["digit"], look["size"] * 25 / 32)
    cells = {".": (look["undecided"], ""), "#": (look["weighted"], ""), "x": (look["cell"], cross)}
    board = Board([[cells[code] for code in row] for row in (solution if solved else start)])
    n = len(start)
    for across, lines in ((True, solution), (False, columns(solution))):
        for i, line in enumerate(lines):
            clue = sum(weight for weight, code in enumerate(line, 1) if code == "#")
            labels = {n: text(clue, look["label"], look["size"])}
            if look["clues"]:
                labels[-1] = text(i + 1, look["label"])
            if look["aids"]:
                total, colour = (clue, look["met"]) if solved else (0, look["label"])
                labels[n + 52 / PITCH] = text(total, colour, weight=500)
            board.labels += [(k, i, label) if across else (i, k, label) for k, label in labels.items()]
    return board


def zvnet(start, solution, solved, look):
    grid = solution if solved else start
    return Board([[(look["cell"], piece(int(code, 16))) for code in row] for row in grid])


def zv3ir(start, solution, solved, look):
    grid = solution if solved else start
    fills = {".": look["undecided"], "B": look["blue"], "W": look["cell"]}
    board = Board([[(fills[code], "") for code in row] for row in grid])

    def counter(line):
        return text(f"{line.count('B')}/{line.count('W')}", look["label"], 24)

    if look["aids"]:
        board.labels += [(i, -1, counter(line)) for i, line in enumerate(columns(grid))]
        board.labels += [(len(grid) + 8 / PITCH, i, counter(line)) for i, line in enumerate(grid)]
    return board


def zvtat(start, solution, solved, look):
    def standing(shape):
        return look["grass"], f'<use href="#{shape}" x="1" y="1" filter="brightness(0)"/>' + use(shape)

    cells = {".": (look["cell"], ""), "-": (look["grass"], ""), "T": standing("tree"), "A": standing("tent")}
    board = Board([[cells[code] for code in row] for row in (solution if solved else start)])

    def clue(line):
        tents = line.count("A")
        return text(tents, look["met"] if solved and tents else look["label"])

    if look["clues"]:
        board.labels += [(i, -1, clue(line)) for i, line in enumerate(columns(solution))]
        board.labels += [(-1, i, clue(line)) for i, line in enumerate(solution)]
    return board


TYPES = {draw.__name__: draw for draw in (zvb, zvh, zvkak, zvnet, zv3ir, zvtat)}


def help_board(code, example, solved):
    """An example exactly as the puzzle screen shows it."""
    look = BOARD | {"weighted": BOARD["blue"], "label": BOARD["digit"], "size": 32, "aids": True, "clues": True}
    board = TYPES[code](example["start"].split(), example["solution"].split(), solved, look)
    return board.draw(344, BOARD["frame"])


def tile_board(code, example):
    """A solved example for a start tile: in the type's colour, large figures, no counters."""
    accent = COLOURS[code]
    look = BOARD | {
        "given": mix(accent, COLOURS["white"], 0.7),
        "shaded": COLOURS["ink"],
        "weighted": COLOURS["ink"],
        "digit": mix(accent, COLOURS["night"], 0.6),
        "label": COLOURS["white"],
        "size": 46,
        "met": COLOURS["white"],
        # The numbers a puzzle gives around its board, but not the counts that the app keeps.
        "aids": False,
        "clues": True,
    }
    board = TYPES[code](example["start"].split(), example["solution"].split(), True, look)
    return board.draw(114, mix(accent, COLOURS["night"], 0.3), rounding=7)
