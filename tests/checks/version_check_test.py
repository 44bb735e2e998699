"""The version check (tools/check_version.py) on a small tree of its own: the three documents
it reads, agreeing with the version or each differing in one place."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "check_version.py"
VERSION = "3.4.1.2"

CHANGELOG = "thermexa ({}) stable; urgency=medium\n\n  * A release.\n"
METAINFO = ("<component><releases><release version=\"{}\" date=\"2027-01-01\"/>"
            "<release version=\"3.3.0.0\" date=\"2026-01-01\"/></releases></component>\n")
README = ("./dev package   # builds build/release/thermexa_{}_amd64.deb\n"
          "Versions map onto the installer's: 3.3.0.1 becomes 3.3.1.\n")


class VersionCheck(unittest.TestCase):

    def check(self, changelog=VERSION, metainfo=VERSION, readme=VERSION):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "packaging").mkdir()
            (root / "packaging" / "changelog").write_text(CHANGELOG.format(changelog))
            (root / "packaging" / "de.norvalen.Thermexa.metainfo.xml").write_text(
                METAINFO.format(metainfo))
            (root / "README.md").write_text(README.format(readme))
            run = subprocess.run([sys.executable, str(SCRIPT), VERSION, str(root)],
                                 capture_output=True, text=True)
        return run.returncode, run.stderr

    def test_documents_that_agree_pass_and_other_versions_named_in_text_do_not_count(self):
        self.assertEqual(self.check(), (0, ""))

    def test_each_document_that_differs_fails_and_is_named_with_its_place(self):
        cases = (
            ({"changelog": "3.4.1.1"}, "packaging/changelog, line 1: 3.4.1.1"),
            ({"metainfo": "3.3.0.0"},
             "packaging/de.norvalen.Thermexa.metainfo.xml, newest release: 3.3.0.0"),
            ({"readme": "3.4.1.20"}, "README.md, line 1: 3.4.1.20"),
        )
        for documents, named in cases:
            with self.subTest(named):
                code, errors = self.check(**documents)
                self.assertEqual(code, 1)
                self.assertIn(f"{named} is not the version {VERSION}", errors)
                self.assertEqual(len(errors.strip().splitlines()), 1, errors)


if __name__ == "__main__":
    unittest.main(verbosity=2)
