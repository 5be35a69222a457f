"""Tables the art scripts take from the program's own sources, so that a
rule written there is not written again here."""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def table_text(source, opening):
    """The text of the initialiser that starts at `opening` (for example
    "kCp437 = {") in SOURCE (a path from the project's root), up to its
    closing "};"."""
    path = os.path.join(ROOT, source)
    text = open(path, encoding="utf-8").read()
    table = text[text.index(opening):]
    return table[:table.index("};")], path
