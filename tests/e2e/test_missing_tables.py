"""Start-up with table files missing: one error box per file, in file order, each centred on
the screen, and then the main window centred as after a clean start."""

import pyatspi

import harness


class MissingTables(harness.ThermexaTestCase):

    def test_three_boxes_in_file_order_then_main_window_with_no_result(self):
        session = self.session(accessibility=True, remove=harness.TABLE_FILES)
        session.start()
        seen = []
        for file_name in harness.TABLE_FILES:
            box = harness.Window(session, session.find_window("Fehler", exclude=seen))
            seen.append(box.id)
            self.assertEqual(session.x(["xdotool", "search", "--onlyvisible", "--name",
                                        "^" + harness.MAIN_WINDOW_TITLE + "$"], check=False).stdout,
                             "", f"main window shown while the box for {file_name} is open")
            expected = f"Benötigte Datei '{file_name}' wurde nicht gefunden!"
            alerts = harness.wait_until(lambda: harness.open_alerts(session.accessibility_tree()),
                                        timeout=10, what=f"the box for {file_name} on the bus")
            self.assertEqual(alerts, [("Fehler", [expected])],
                             f"the one open box should name {file_name}")
            box.activate()
            session.key("Return")
            harness.wait_until(lambda: not box.is_viewable(), timeout=10,
                               what=f"the box for {file_name} to close on Enter")

        session.main_window()
        self.assertEqual(session.x(["xdotool", "search", "--onlyvisible", "--name", "^Fehler$"],
                                   check=False).stdout, "", "a fourth error box is showing")
        tree = session.accessibility_tree()
        combos = [n for n in harness.walk(tree) if n["role"] == pyatspi.ROLE_COMBO_BOX]
        self.assertEqual(len(combos), 5, "five lists expected")
        for combo in combos:
            entries = [n["name"] for n in harness.walk(combo)
                       if n["role"] == pyatspi.ROLE_LIST_ITEM]
            self.assertEqual(entries, [], "every list stays empty without its table")
            # No entry chosen: the name is empty or, for a labelled list, its label's text.
            self.assertFalse(any(c.isdigit() for c in combo["name"]),
                             f"a list without entries shows a value: {combo['name']!r}")
        self.assertEqual(harness.result_names(tree), [harness.NO_VALUE] * 4,
                         "all four results show the mark, not an invented zero")


SCREEN_CENTRE = (1280 / 2, 1024 / 2)


class CentredPlacement(harness.ThermexaTestCase):
    """Error boxes shown during start-up stand centred on the screen (the main window they
    belong to is not on the screen yet), and the main window after them stands exactly as
    after a clean start: its whole frame centred, title bar and borders included."""

    CASES = (
        ("a clean start", ()),
        ("DeltaK.tab missing", ("DeltaK.tab",)),
        ("all three tables missing", harness.TABLE_FILES),
    )

    def assertCentred(self, window, what):
        def centre():
            x, y, width, height = window.frame_geometry()
            return x + width / 2, y + height / 2

        def centred():
            try:
                return all(abs(c - s) <= 1 for c, s in zip(centre(), SCREEN_CENTRE))
            except AssertionError:  # not framed yet
                return False

        try:
            harness.wait_until(centred, timeout=5, what=f"{what} to stand centred")
        except TimeoutError:
            self.fail(f"{what} is not centred on the {SCREEN_CENTRE} screen centre: frame "
                      f"{window.frame_geometry()}, its centre {centre()}")

    def test_boxes_during_start_up_and_then_the_main_window_stand_centred(self):
        for case, missing in self.CASES:
            with self.subTest(case=case):
                session = self.session(remove=missing)
                session.start()
                seen = []
                for file_name in missing:
                    box = harness.Window(session, session.find_window("Fehler", exclude=seen))
                    seen.append(box.id)
                    self.assertCentred(box, f"the box for {file_name}")
                    box.activate()
                    session.key("Return")
                    harness.wait_until(lambda: not box.is_viewable(), timeout=10,
                                       what=f"the box for {file_name} to close")
                self.assertCentred(session.main_window(), "the main window")
                session.keeper.stop_all()


if __name__ == "__main__":
    harness.main()
