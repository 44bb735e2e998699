#!/usr/bin/env python3
"""Checks that the documents which repeat the program's version carry the one the build takes
from project(VERSION) in the top CMakeLists.txt: the newest entry of the Debian changelog, the
newest release of the AppStream metadata, and every four-part version the README names (the
package and installer file names). The manual page is written from the version by the build
and needs no check.

    tools/check_version.py <version> [<source folder>]

Exits 1 and names each document and line that differs.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

FOUR_PART_VERSION = re.compile(r"(?<![\d.])\d+\.\d+\.\d+\.\d+(?![\d.])")


def changelog_version(text):
    """The version of the changelog's first entry: "thermexa (3.3.0.0) stable; ..."."""
    first = text.splitlines()[0] if text else ""
    match = re.match(r"^\S+ \(([^)]+)\) ", first)
    return match.group(1) if match else f"no entry on its first line: {first!r}"


def newest_release(text):
    """The version of the AppStream metadata's first release (releases stand newest first)."""
    release = ElementTree.fromstring(text).find("releases/release")
    return release.get("version") if release is not None else "no release"


def readme_versions(text):
    """(line number, version) of every four-part version in the README."""
    return [(number, match.group(0))
            for number, line in enumerate(text.splitlines(), start=1)
            for match in FOUR_PART_VERSION.finditer(line)]


def faults(version, source):
    found = []
    changelog = (source / "packaging" / "changelog").read_text(encoding="utf-8")
    if changelog_version(changelog) != version:
        found.append(f"packaging/changelog, line 1: {changelog_version(changelog)}")
    metainfo = (source / "packaging" / "de.norvalen.Thermexa.metainfo.xml").read_text(
        encoding="utf-8")
    if newest_release(metainfo) != version:
        found.append("packaging/de.norvalen.Thermexa.metainfo.xml, newest release: "
                     f"{newest_release(metainfo)}")
    readme = (source / "README.md").read_text(encoding="utf-8")
    found += [f"README.md, line {number}: {named}"
              for number, named in readme_versions(readme) if named != version]
    return found


def main(arguments):
    if len(arguments) not in (1, 2):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    version = arguments[0]
    source = Path(arguments[1]) if len(arguments) == 2 else Path(__file__).resolve().parents[1]
    found = faults(version, source)
    for fault in found:
        print(f"{fault} is not the version {version} of project(VERSION)", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
