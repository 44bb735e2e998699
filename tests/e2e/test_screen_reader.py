"""Thermexa as a blind user hears it: Orca, Debian's screen reader, on the test display, the
program driven from the keyboard only, and the texts Orca speaks checked (German, as the
program starts without a remembered language).

What Orca can be told depends on the toolkit's accessibility bridge, and the words it speaks
for roles on the accessibility library; every difference between Debian 12 (Qt 6.4, Orca 43)
and Debian 13 (Qt 6.8, Orca 48) stands in the first block below.
"""

import os
import re
import sys
import unittest

import pyatspi

import harness
import screen_reader

QT_VERSION = tuple(int(part) for part in os.environ.get("THERMEXA_QT_VERSION", "0").split("."))
# Qt 6.4 (Debian 12) has no announcements: the new results come as a notification that
# appears, which Orca introduces by its role. From Qt 6.8 on they are an announcement.
RESULTS_INTRODUCED_BY = "" if QT_VERSION >= (6, 8) else r"Benachrichtigung\W+"
# The accessibility library of Debian 12 names a push button's role "Druckknopf", that of
# Debian 13 (at-spi 2.56) "Knopf"; Orca speaks the library's word.
PUSH_BUTTON = r"(Druckknopf|Knopf)"

# The lists in tab order: their names and what they choose at start (harness.FIRST_CHOICES).
LISTS = (("Düsenlänge L", "L"), ("Spitzenwinkel PA", "PA"), ("Angusspunkt ØD", "ØD"),
         ("Verteilerhöhe H", "H"), ("Temperaturdifferenz T", "T"))


def heard_list(name, value):
    """What Orca says when a list gets the focus: its name, its role and its value."""
    return rf"{re.escape(name)}\W+Kombinationsfeld\W+{re.escape(value)}\b"


class ScreenReader(harness.ThermexaTestCase):

    def setUp(self):
        super().setUp()
        missing = screen_reader.missing_tools()
        if missing:
            self.fail(f"tools missing for the screen-reader test: {', '.join(missing)} "
                      "(tools/install-deps.sh installs them)")
        self.session = self.session(accessibility=True)
        self.reader = screen_reader.ScreenReader(self.session)
        self.addCleanup(self.print_transcript)
        mark = self.reader.mark()
        self.window = self.session.start_main_window()
        self.reader.wait_for(heard_list(*LISTS[0][:1], harness.FIRST_CHOICES["L"]), mark,
                             timeout=20, what="the first list on start")

    def print_transcript(self):
        print(f"\nOrca said ({self.id().rsplit('.', 1)[-1]}):", file=sys.stderr)
        for text in self.reader.spoken_since(0):
            print(f"  {text}", file=sys.stderr)

    def step(self, *keys, chord=None):
        """Presses the keys (or holds the chord's modifier); a mark before them."""
        mark = self.reader.mark()
        if chord:
            self.session.chord(*chord)
        else:
            self.session.key(*keys)
        return mark

    def results_shown(self):
        """The result fields' names as the program shows them now (K, ΔL, ΔL + L)."""
        names = {}
        for node in harness.walk(self.session.accessibility_tree()):
            match = re.match(r"^(K = |ΔL: |ΔL \+ L: )\d", node["name"])
            if node["role"] == pyatspi.ROLE_LABEL and match:
                names[match.group(1)] = node["name"]
        return names

    def test_lists_are_heard_with_name_and_value_and_a_change_with_its_results(self):
        for name, symbol in LISTS[1:3]:
            mark = self.step("Tab")
            self.reader.wait_for(heard_list(name, harness.FIRST_CHOICES[symbol]), mark,
                                 what=f"{name} on Tab")

        # Down in the gate diameter's list: the new value, then the new results.
        before = self.results_shown()
        mark = self.step("Down")
        self.reader.wait_for(r"(^|\| )1\.0\b", mark, what="the new value on Down")
        shown = harness.wait_until(lambda: (lambda r: r if r != before else None)(
            self.results_shown()), timeout=10, what="new results in the window")
        announced = "; ".join(shown[symbol] for symbol in ("K = ", "ΔL: ", "ΔL + L: "))
        self.reader.wait_for(RESULTS_INTRODUCED_BY + re.escape(announced), mark,
                             what=f"the new results {announced!r}")
        spoken = self.reader.spoken_since(mark)
        self.assertLess(next(i for i, text in enumerate(spoken) if re.search(r"\b1\.0\b", text)),
                        next(i for i, text in enumerate(spoken) if announced in text),
                        f"the value comes before its results: {spoken}")

        # Back to the first list, and a step there.
        mark = self.step("shift+Tab", "shift+Tab")
        self.reader.wait_for(heard_list(*LISTS[0][:1], harness.FIRST_CHOICES["L"]), mark,
                             what="the first list again on Shift+Tab")
        mark = self.step("Down")
        self.reader.wait_for(r"(^|\| )50\b", mark, what="the next nozzle length on Down")

    def test_menu_items_are_heard_as_marked_and_the_information_window_is_read(self):
        # Opened from the keyboard, the File menu marks "Beenden": that is the item heard.
        mark = self.step(chord=("alt", "d"))
        self.reader.wait_for(r"Beenden", mark, what="the marked item on Alt+D")
        spoken = self.reader.spoken_since(mark)
        self.assertFalse(any("Drucken" in text for text in spoken),
                         f"an item heard that the menu does not mark: {spoken}")
        for item in ("Drucken…", "Ergebnisse kopieren"):
            mark = self.step("Down")
            self.reader.wait_for(re.escape(item), mark, what=f"{item} on Down")
        mark = self.step("Escape", "Escape")
        self.reader.wait_for(heard_list(*LISTS[0][:1], harness.FIRST_CHOICES["L"]), mark,
                             what="the list again after the menu closed")

        # The "In&fo" button: the dialog's name and its texts.
        mark = self.step(chord=("alt", "f"))
        match = self.reader.wait_for(r"Thermexa - Information\W+Dialog\W+(.*)", mark,
                                     timeout=15, what="the information window")
        for text in ("Alle Rechte vorbehalten", "Programmierung: Jürgen Wellendorf",
                     "Norvalen GmbH"):
            self.assertIn(text, match.group(1), "a text of the information window unheard")
        self.reader.wait_for(r"\bOK\W+" + PUSH_BUTTON, mark, what="the OK button with the focus")


if __name__ == "__main__":
    unittest.main(verbosity=2)
