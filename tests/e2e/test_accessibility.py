"""What a screen reader gets from the main window over the accessibility bus.

Controls are matched by their place on the screen (client coordinates of the window's fixed
layout), so a label with the right text in the wrong place, or a list labelled by the
wrong symbol, fails.
"""

import pyatspi

import harness

# (text, left, top) of every label of the main window with a fixed text, client coordinates.
FIXED_LABELS = (
    ("mm", 123, 46),  # Label5, under the selection column
    ("Düsenlänge", 44, 12), ("L:", 32, 34), ("mm", 106, 34),
    ("Spitzenwinkel", 38, 60), ("PA°:", 19, 82), ("°", 106, 82),
    ("Angusspunkt", 40, 108), ("ØD:", 22, 130), ("mm", 106, 130),
    ("Verteilerhöhe", 39, 164), ("H:", 30, 186), ("mm", 106, 186),
    ("Temperaturdifferenz", 18, 220), ("T:", 31, 242), ("°C", 106, 242),
    ("Das für die Wärmeausdehnung des heißen 230V Verteilers benötigte Maß \"K\" ist kundenseitig "
     "durch Überschleifen des Druckstücks sicherzustellen.", 163, 30),
    ("K=", 241, 114),
    (" Angusspunktdurchmesser", 159, 150), (" 1.2mm", 347, 150),
    ("Für kleinere Angusspunktdurchmesser als ØD=1.2mm, muss die Düse in zurückliegender "
     "Position eingebaut werden.", 163, 175),
    ("L:", 241, 269), ("+  L:", 217, 293), ("L + L:", 209, 325),
    ("L-Maß in Abhängigkeit des\nAnspritzpunktdurchmessers und Materials.", 178, 381),
)

# (list, its top-left corner, the symbol label that labels it, its name: heading and symbol)
LISTS = (("cmbDL", 49, 30, "L:", "Düsenlänge L"), ("cmbPA", 49, 78, "PA°:", "Spitzenwinkel PA"),
         ("cmbAP", 49, 126, "ØD:", "Angusspunkt ØD"), ("cmbVH", 49, 182, "H:", "Verteilerhöhe H"),
         ("cmbTD", 49, 238, "T:", "Temperaturdifferenz T"))

# (field, right edge and top in client coordinates, the symbol its description must hold (the
#  result it shows, harness.FIRST_RESULTS), a symbol it must not hold, its line before the value)
RESULTS = (("lblDiffL", 345, 269, "ΔL", "+", "ΔL: "), ("lblDL", 345, 293, "L", "Δ", "+ L: "),
           ("lblResultL", 345, 325, "L + ΔL", None, "ΔL + L: "),
           ("lblResultK", 329, 114, "K", None, "K = "))


def normalise(text):
    return text.replace("\r\n", "\n").replace("\r", "\n")


def windows(tree):
    """(role, name) of the application's visible top-level windows."""
    return sorted((n["role"], n["name"]) for n in tree["children"] if "visible" in n["states"])


class Accessibility(harness.ThermexaTestCase):

    def setUp(self):
        super().setUp()
        self.session = self.session(accessibility=True)
        window = self.session.start_main_window()
        x, y, _, _ = window.geometry()
        left, top = window.client_offset()
        self.origin = (x + left, y + top)
        self.tree = self.session.accessibility_tree()
        self.nodes = list(harness.walk(self.tree))

    def test_windows_are_announced_as_a_frame_and_a_dialog(self):
        self.assertEqual(windows(self.tree), [(pyatspi.ROLE_FRAME, " Thermexa")],
                         "the main window should be a frame named by its caption")
        self.session.chord("alt", "f")  # the "In&fo" button
        self.session.find_window("Thermexa - Information")

        def both_windows():
            found = windows(self.session.accessibility_tree())
            return found if len(found) == 2 else None

        shown = harness.wait_until(both_windows, timeout=10,
                                   what="the information window on the accessibility bus")
        self.assertEqual(shown, [(pyatspi.ROLE_DIALOG, "Thermexa - Information"),
                                 (pyatspi.ROLE_FRAME, " Thermexa")],
                         "the information window should be a dialog named by its caption")

    def at(self, role, left, top):
        """Nodes of the role whose top-left corner is at the client position."""
        return [n for n in self.nodes if n["role"] == role and n["extents"]
                and (n["extents"][0] - self.origin[0],
                     n["extents"][1] - self.origin[1]) == (left, top)]

    def covering(self, role, left, top):
        """Nodes of the role whose rectangle holds the client point (left + 2, top + 2).

        Auto-sized labels may differ from the fixed layout by a pixel in width; the point just
        inside the corner finds them all the same.
        """
        x, y = self.origin[0] + left + 2, self.origin[1] + top + 2
        return [n for n in self.nodes if n["role"] == role and n["extents"]
                and n["extents"][0] <= x < n["extents"][0] + n["extents"][2]
                and n["extents"][1] <= y < n["extents"][1] + n["extents"][3]]

    def ending_at(self, role, right, top):
        return [n for n in self.nodes if n["role"] == role and n["extents"]
                and n["extents"][0] + n["extents"][2] - self.origin[0] == right
                and n["extents"][1] - self.origin[1] == top]

    def test_every_label_is_a_label_named_by_its_text(self):
        for text, left, top in FIXED_LABELS:
            with self.subTest(label=text, at=(left, top)):
                names = [normalise(n["name"]) for n in self.covering(pyatspi.ROLE_LABEL, left, top)]
                self.assertEqual(names, [text], f"label at ({left}, {top})")
        other = {n["role_name"] for n in self.nodes
                 if n["role"] in (pyatspi.ROLE_TEXT, pyatspi.ROLE_STATIC, pyatspi.ROLE_PARAGRAPH)}
        self.assertEqual(other, set(), "texts exposed with another role than label")

    def test_every_list_is_named_by_its_heading_and_symbol(self):
        for name, left, top, symbol, heard in LISTS:
            with self.subTest(list=name):
                combos = self.at(pyatspi.ROLE_COMBO_BOX, left, top)
                self.assertEqual(len(combos), 1,
                                 f"{name}: one combo box expected at ({left}, {top})")
                self.assertEqual(combos[0]["name"], heard, f"{name}: name")
                # A screen reader would speak a label in place of the name.
                labelled_by = [t["name"] for kind, targets in combos[0]["relations"]
                               if kind == "labelled by" for t in targets]
                self.assertEqual(labelled_by, [], f"{name} should name itself")
                symbol_labels = [n for n in self.nodes
                                 if n["role"] == pyatspi.ROLE_LABEL and n["name"] == symbol
                                 and any(kind == "label for" for kind, _ in n["relations"])]
                self.assertEqual(len(symbol_labels), 1,
                                 f"{symbol!r} should be the label for {name}")

    def test_focus_starts_on_the_nozzle_length_list(self):
        focused = [n for n in self.nodes
                   if n["role"] == pyatspi.ROLE_COMBO_BOX and "focused" in n["states"]]
        self.assertEqual([self.at(pyatspi.ROLE_COMBO_BOX, 49, 30)[0]["name"]],
                         [n["name"] for n in focused],
                         "cmbDL should hold the focus right after start")
        self.assertEqual(len(focused), 1)
        buttons = sorted(n["name"] for n in self.nodes if n["role"] == pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual(buttons, ["Beenden", "Info"], "speed buttons named by their captions")

    def test_result_fields_tell_what_they_hold(self):
        descriptions = {}
        for field, right, top, symbol, absent, line in RESULTS:
            with self.subTest(field=field):
                labels = self.ending_at(pyatspi.ROLE_LABEL, right, top)
                self.assertEqual(len(labels), 1, f"{field}: one label ending at x {right}, y {top}")
                label = labels[0]
                self.assertEqual(label["name"], line + harness.FIRST_RESULTS[symbol],
                                 f"{field} is named by its whole line")
                description = label["description"]
                descriptions[field] = description
                self.assertIn(symbol, description, f"{field}: description should name {symbol}")
                if absent:
                    self.assertNotIn(absent, description, f"{field}: description names {absent}")
        self.assertEqual(len(set(descriptions.values())), len(RESULTS),
                         f"the four descriptions should differ: {descriptions}")


if __name__ == "__main__":
    harness.main()
