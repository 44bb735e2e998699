"""The layer check (tools/check_layers.py) on small trees: it names every include from a layer
above, by file and line, and every source that stands in no layer's folder, and passes includes
from the same layer, from below, and from the folders outside the layers."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

# (case, {file: text}, the upward includes the check must report, in path and line order)
CASES = (
    ("core_including_forms",
     {"core/table.h": '#pragma once\n#include "ui/forms/Main_frm.h"\n',
      "ui/forms/Main_frm.h": "#pragma once\n"},
     ["core/table.h:2: includes ui/forms/Main_frm.h: ui/forms is above core"]),
    ("each_ui_layer_above_the_one_before",
     {"ui/foundation/a.h": '#include "ui/controls/b.h"\n',
      "ui/controls/b.h": '#include "ui/description/c.h"\n',
      "ui/description/c.h": '#include "ui/forms/d.h"\n',
      "ui/forms/d.h": '#include "app/e.h"\n',
      "app/e.h": ""},
     ["ui/controls/b.h:1: includes ui/description/c.h: ui/description is above ui/controls",
      "ui/description/c.h:1: includes ui/forms/d.h: ui/forms is above ui/description",
      "ui/forms/d.h:1: includes app/e.h: app is above ui/forms",
      "ui/foundation/a.h:1: includes ui/controls/b.h: ui/controls is above ui/foundation"]),
    ("i18n_including_foundation_by_angle_brackets",
     {"i18n/list.cpp": '#include <QString>\n\n  #  include <ui/foundation/font.h>\n'},
     ["i18n/list.cpp:3: includes ui/foundation/font.h: ui/foundation is above i18n"]),
    ("relative_include_climbing_into_a_higher_layer",
     {"core/sub/x.cpp": '#include "../../i18n/y.h"\n', "i18n/y.h": ""},
     ["core/sub/x.cpp:1: includes ../../i18n/y.h: i18n is above core"]),
    ("own_layer_and_below",
     {"ui/forms/Main_frm.cpp": '#include "Main_frm.h"\n#include "ui/forms/error_box.h"\n'
                               '#include "ui/controls/tlabel.h"\n#include "core/table.h"\n'
                               '#include "i18n/language_list.h"\n',
      "ui/forms/Main_frm.h": "",
      "core/window_description/parser.cpp": '#include "core/text_format.h"\n#include "lexer.h"\n',
      "core/window_description/lexer.h": "",
      "app/main.cpp": '#include "ui/forms/Main_frm.h"\n#include <thermexa_version.h>\n'},
     []),
    ("outside_the_layers_anything_goes",
     {"tests/core/table_test.cpp": '#include "ui/forms/Main_frm.h"\n',
      "tools/builder/main.cpp": '#include "app/x.h"\n',
      "bench/b.cpp": '#include "ui/forms/Main_frm.h"\n',
      "build/ci/core/moc_table.cpp": '#include "ui/forms/Main_frm.h"\n',
      ".cache/x.cpp": '#include "app/x.h"\n',
      "core/table.h": "#pragma once\n"},
     []),
    ("sources_in_no_layer_folder",
     {"ui/helpers.h": '#include "core/table.h"\n',
      "gadgets/sub/gadget.cpp": "",
      "resources/version.h.in": "",
      "core/table.h": "#pragma once\n"},
     ["gadgets/sub/gadget.cpp: in no layer's folder",
      "ui/helpers.h: in no layer's folder"]),
    ("commented_out_and_other_files_ignored",
     {"core/table.h": '// #include "ui/forms/Main_frm.h"\n',
      "core/notes.txt": '#include "ui/forms/Main_frm.h"\n',
      "core/CMakeLists.txt": "target_link_libraries(thermexa_core PRIVATE thermexa_forms)\n"},
     []),
)


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True,
                          text=True, timeout=60)


class LayerCheck(unittest.TestCase):

    def test_reports_exactly_the_upward_includes(self):
        for name, files, expected in CASES:
            with self.subTest(case=name), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                for relative, text in files.items():
                    (root / relative).parent.mkdir(parents=True, exist_ok=True)
                    (root / relative).write_text(text)
                result = run_check(root)
                if expected:
                    self.assertEqual(result.stdout.splitlines(), expected, result.stderr)
                    self.assertEqual(result.returncode, 1)
                else:
                    outside = ("tests/", "tools/", "bench/", "build/", ".")
                    sources = sum(1 for relative in files if relative.endswith((".h", ".cpp"))
                                  and not relative.startswith(outside))
                    self.assertEqual(result.stdout, f"{sources} sources include from their own "
                                     "layer or below\n", result.stderr)
                    self.assertEqual(result.returncode, 0)

    def test_a_tree_without_layer_folders_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder:
            result = run_check(folder)
        self.assertEqual(result.returncode, 2)
        self.assertIn("no layer folders", result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
