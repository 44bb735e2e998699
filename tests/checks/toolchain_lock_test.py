"""One Windows toolchain build per cache folder at a time (tools/windows/build-toolchain.sh).

The script runs from a copy in a temporary tree whose neighbour tools/install-deps.sh, the first
thing a build does once it holds the lock, is a stand-in that notes the call and ends the run;
so these cases see the lock and nothing of a real build.
"""

import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "tools" / "windows"
SCRIPT_NAME = "build-toolchain.sh"

STAND_IN = """#!/bin/sh
echo "install-deps called" >>"$THERMEXA_TEST_CALLS"
exit 3
"""


class ToolchainLock(unittest.TestCase):

    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="thermexa-lock-test-"))
        self.addCleanup(shutil.rmtree, self.root, True)
        tools = self.root / "tools"
        (tools / "windows").mkdir(parents=True)
        for name in (SCRIPT_NAME, "mingw-w64.cmake", "packages.txt"):
            shutil.copy(SOURCE / name, tools / "windows" / name)
        stand_in = tools / "install-deps.sh"
        stand_in.write_text(STAND_IN)
        stand_in.chmod(0o755)
        self.script = tools / "windows" / SCRIPT_NAME
        self.cache = self.root / "cache"
        self.calls = self.root / "calls"
        self.env = dict(os.environ, THERMEXA_CACHE_DIR=str(self.cache),
                        THERMEXA_TEST_CALLS=str(self.calls))
        prefix = subprocess.run([self.script, "--print-prefix"], env=self.env, check=True,
                                capture_output=True, text=True).stdout.strip()
        self.prefix = Path(prefix)
        self.lock = Path(prefix + ".lock")

    def hold_lock(self):
        """Another build: this process holds the lock file as the script holds it, its process
        id written in it; closing the returned file ends that build."""
        self.cache.mkdir(parents=True, exist_ok=True)
        held = open(self.lock, "a")
        self.addCleanup(held.close)
        fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
        self.lock.write_text(f"{os.getpid()}\n")
        return held

    def start_build(self):
        build = subprocess.Popen([self.script], env=self.env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True)
        self.addCleanup(self.end, build)
        return build

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.kill()
        process.wait(timeout=10)
        if process.stdout:
            process.stdout.close()

    def first_line(self, build):
        line = build.stdout.readline()
        self.assertTrue(line, "the second build printed nothing")
        return line.rstrip("\n")

    def test_a_second_build_names_the_first_and_waits_for_it(self):
        held = self.hold_lock()
        build = self.start_build()
        self.assertEqual(
            self.first_line(build),
            f"windows-toolchain: another toolchain build (process {os.getpid()}) is running on "
            f"{self.prefix}; waiting for it to end")
        time.sleep(1)
        self.assertIsNone(build.poll(), "the second build did not wait")
        self.assertFalse(self.calls.exists(), "the second build went on while the first ran")
        self.assertEqual(sorted(p.name for p in self.cache.iterdir()), [self.lock.name],
                         "the second build touched the cache while the first ran")

        held.close()
        self.assertEqual(self.first_line(build),
                         "windows-toolchain: the other toolchain build has ended; going on")
        self.assertEqual(build.wait(timeout=30), 3, "the build did not go on to its first step")
        self.assertEqual(self.calls.read_text(), "install-deps called\n")
        self.assertEqual(self.lock.read_text().strip(), str(build.pid),
                         "the lock file does not name the build that took it")

    def test_a_lock_file_left_by_an_ended_build_does_not_hold_the_next(self):
        self.cache.mkdir(parents=True)
        self.lock.write_text("999999\n")
        build = self.start_build()
        self.assertEqual(build.wait(timeout=30), 3)
        self.assertNotIn("another toolchain build", build.stdout.read())
        self.assertEqual(self.calls.read_text(), "install-deps called\n")

    def test_printing_the_prefix_takes_no_lock(self):
        self.hold_lock()
        printed = subprocess.run([self.script, "--print-prefix"], env=self.env, timeout=10,
                                 capture_output=True, text=True, check=True)
        self.assertEqual(printed.stdout, f"{self.prefix}\n")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
