#!/usr/bin/env python3
"""The layer check on small trees: each offence is named by file and line,
and what the layers allow passes."""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for folder in ("engine/core", "engine/ui", "engine/backend/gl", "game/ui", "game/level"):
            os.makedirs(os.path.join(root, folder), exist_ok=True)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        return root

    def offences(self, root):
        found = list(check_layers.engine_offences(root)) + list(check_layers.game_offences(root))
        return sorted((os.path.relpath(path, root), number) for path, number, _ in found)

    def test_allowed_includes_pass(self):
        root = self.tree({
            "engine/core/World.cpp": '#include "engine/core/World.h"\n#include <vector>\n#include "Local.h"\n',
            "engine/core/Local.h": "",
            "engine/ui/Canvas.cpp": '#include "engine/ui/Canvas.h"\n',
            "engine/backend/gl/Renderer.cpp": '#include "engine/backend/gl/GlApi.h"\n#include "engine/core/Log.h"\n',
            "game/ui/UIPage.cpp": '#include "ui/UIPage.h"\n#include "level/GameManager.h"\n#include "engine/ui/Canvas.h"\n',
            "game/level/GameManager.h": "",
        })
        self.assertEqual(self.offences(root), [])

    def test_each_crossing_names_its_file_and_line(self):
        cases = {
            # engine -> game, spelled with the folder, through the game's root, or climbing out
            "engine/core/A.cpp": '#include "engine/core/World.h"\n#include "game/level/GameManager.h"\n',
            "engine/ui/B.h": '\n\n  #  include "ui/UIPage.h"\n',
            "engine/core/C.cpp": '#include "../../game/level/GameManager.h"\n#include "engine/../level/GameManager.h"\n',
            # game -> engine backend, spelled from the root or climbing out
            "game/ui/D.cpp": '#include "engine/ui/Canvas.h"\n#include <engine/backend/gl/GlApi.h>\n'
                             '#include "engine/ui/../backend/gl/GlApi.h"\n',
            "game/level/E.cpp": '#include "../../engine/backend/gl/GlApi.h"\n',
            "game/level/GameManager.h": "",
            "game/ui/UIPage.h": "",
            "engine/backend/gl/GlApi.h": "",
        }
        root = self.tree(cases)
        self.assertEqual(self.offences(root), [
            ("engine/core/A.cpp", 2), ("engine/core/C.cpp", 1), ("engine/core/C.cpp", 2), ("engine/ui/B.h", 3),
            ("game/level/E.cpp", 1), ("game/ui/D.cpp", 2), ("game/ui/D.cpp", 3),
        ])

    def test_main_prints_offences_and_fails(self):
        root = self.tree({"engine/core/A.cpp": '#include "level/GameManager.h"\n'})
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            status = check_layers.main(["check_layers.py", root])
        self.assertEqual(status, 1)
        self.assertIn('engine/core/A.cpp:1: includes "level/GameManager.h"', out.getvalue())


if __name__ == "__main__":
    unittest.main()
