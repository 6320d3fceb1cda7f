#!/usr/bin/env python3
"""Proves that two coloured outputs of one text show every character alike.

    bench/same_colours.py OLD NEW

OLD and NEW are both `syntaxtool ansi` or both `syntaxtool html` outputs
(told apart by their first bytes), written by different versions. Each is
read back into runs of characters with the colours and font they are drawn
in: for ANSI the text and background colours and bold, italic, underline and
strike-out after every escape sequence; for HTML the properties that the
page's style sheet, a span's class or its inline style give. Runs that look
alike are joined, so only what is drawn counts, not how it was written.
Exit 0 when both draw the same characters the same way, 1 at the first
difference (told with its line and column), 2 on a usage error.
"""

import re
import sys

ESCAPE = re.compile(r"\x1b\[([0-9;]*)m")
TAG = re.compile(r"<(/?)(span|pre)([^>]*)>")
ATTRIBUTE = re.compile(r'(style|class)="([^"]*)"')
RULE = re.compile(r"(\.?[A-Za-z][A-Za-z0-9_-]*)\s*\{([^}]*)\}")
ENTITIES = {"&amp;": "&", "&lt;": "<", "&gt;": ">", "&quot;": '"', "&#39;": "'"}
ENTITY = re.compile("|".join(ENTITIES))


def ansi_runs(text):
    """(style, characters) pieces; a style is a tuple of the SGR state."""
    state = {"fg": None, "bg": None, "bold": False, "italic": False, "underline": False, "strike": False}
    switches = {"1": ("bold", True), "22": ("bold", False), "3": ("italic", True), "23": ("italic", False),
                "4": ("underline", True), "24": ("underline", False), "9": ("strike", True),
                "29": ("strike", False)}
    position = 0
    for match in ESCAPE.finditer(text):
        if match.start() > position:
            yield tuple(sorted(state.items())), text[position:match.start()]
        position = match.end()
        codes = match.group(1).split(";") if match.group(1) else ["0"]
        i = 0
        while i < len(codes):
            code = codes[i]
            if code in ("", "0"):
                state.update(fg=None, bg=None, bold=False, italic=False, underline=False, strike=False)
            elif code in ("38", "48") and i + 4 < len(codes) and codes[i + 1] == "2":
                state["fg" if code == "38" else "bg"] = tuple(codes[i + 2:i + 5])
                i += 4
            elif code == "39":
                state["fg"] = None
            elif code == "49":
                state["bg"] = None
            elif code in switches:
                key, value = switches[code]
                state[key] = value
            else:
                raise ValueError("unknown escape code %s" % code)
            i += 1
    if position < len(text):
        yield tuple(sorted(state.items())), text[position:]


def declarations(css):
    """A style's properties as a dict, names and values trimmed."""
    properties = {}
    for part in css.split(";"):
        if ":" in part:
            name, value = part.split(":", 1)
            properties[name.strip()] = value.strip()
    return properties


def html_runs(text):
    """(style, characters) pieces of the page's preformatted block."""
    rules = {name: declarations(body) for name, body in RULE.findall(text[:text.find("<pre")])}
    stack = []
    position = None
    for match in TAG.finditer(text):
        closing, tag, attributes = match.groups()
        if position is not None and match.start() > position:
            style = {}
            for layer in stack:
                style.update(layer)
            yield tuple(sorted(style.items())), ENTITY.sub(lambda m: ENTITIES[m.group(0)],
                                                           text[position:match.start()])
        if closing:
            stack.pop()
            if tag == "pre":
                return
        else:
            layer = dict(rules.get(tag, {}))
            for kind, value in ATTRIBUTE.findall(attributes):
                if kind == "class":
                    for name in value.split():
                        layer.update(rules.get("." + name, {}))
                else:
                    layer.update(declarations(value))
            stack.append(layer)
        position = match.end()


def joined(runs):
    """Runs with neighbours of one style merged; line ends split runs."""
    style, pieces = None, []
    for run_style, characters in runs:
        for i, line in enumerate(characters.split("\n")):
            if i > 0:
                if pieces:
                    yield style, "".join(pieces)
                yield None, "\n"
                style, pieces = None, []
            if not line:
                continue
            if run_style != style and pieces:
                yield style, "".join(pieces)
                pieces = []
            style = run_style
            pieces.append(line)
    if pieces:
        yield style, "".join(pieces)


def read(path):
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    return joined(html_runs(text) if text.startswith("<!DOCTYPE html") else ansi_runs(text))


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    line, column, runs = 1, 1, 0
    old_runs, new_runs = read(arguments[0]), read(arguments[1])
    for old, new in zip(old_runs, new_runs):
        if old != new:
            print("line %d, column %d: %r drawn as %r before, %r as %r now"
                  % (line, column, old[1][:40], old[0], new[1][:40], new[0]))
            return 1
        runs += 1
        if old[1] == "\n":
            line, column = line + 1, 1
        else:
            column += len(old[1])
    rest_old, rest_new = next(old_runs, None), next(new_runs, None)
    if rest_old is not None or rest_new is not None:
        print("line %d: one output ends before the other" % line)
        return 1
    print("same colours: %d lines, %d runs" % (line - 1, runs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
