#!/usr/bin/env python3
"""Fails when an include crosses the layers the wrong way:
  - a file under engine/ includes game code: "game/..." or a path that
    resolves against game/ ("ui/UIPage.h", "level/GameManager.h");
  - a file under game/ includes "engine/backend/..." (windows, GL, OpenAL and
    Bullet stay behind the engine's interfaces).
Each offence is one line "FILE:LINE: reason"; the exit status is 1 when there
is any. Usage: check_layers.py [REPOSITORY_ROOT]"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def sources(folder):
    for directory, _, names in sorted(os.walk(folder)):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def beside(path, included):
    """The file an include names relative to the including file, or None."""
    candidate = os.path.normpath(os.path.join(os.path.dirname(path), included))
    return candidate if os.path.isfile(candidate) else None


def inside(path, folder):
    return os.path.commonpath([os.path.realpath(path), os.path.realpath(folder)]) == os.path.realpath(folder)


def game_folders(root):
    game = os.path.join(root, "game")
    return {name for name in os.listdir(game) if os.path.isdir(os.path.join(game, name))}


def engine_offences(root):
    game = os.path.join(root, "game")
    folders = game_folders(root)
    for path in sources(os.path.join(root, "engine")):
        for number, included in includes(path):
            local = beside(path, included)
            if local:
                if inside(local, game):
                    yield path, number, f'includes "{included}", which is game code'
                continue
            spelled = os.path.normpath(included)
            first = spelled.split("/", 1)[0]
            if first == "game" or (first in folders and "/" in spelled):
                yield path, number, f'includes "{included}", a game header (engine/ must not include game code)'


def game_offences(root):
    backend = os.path.join(root, "engine", "backend")
    for path in sources(os.path.join(root, "game")):
        for number, included in includes(path):
            local = beside(path, included)
            if (local and inside(local, backend)) or os.path.normpath(included).startswith("engine/backend/"):
                yield path, number, f'includes "{included}", an engine backend (game/ uses the engine\'s interfaces)'


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    offences = list(engine_offences(root)) + list(game_offences(root))
    for path, number, reason in offences:
        print(f"{os.path.relpath(path, root)}:{number}: {reason}")
    if offences:
        print(f"check_layers: {len(offences)} include(s) cross the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
