"""Table files that are not perfect, in the built program: the nozzle-length table cut short
(its first 1,000 bytes), of 0 bytes, and with a decimal comma in a cell. Where the rule says
so, start-up shows its box; every result the tables do not give shows the mark, on the
screen, on the clipboard after Ctrl+C and on the sheet printed to a PDF file, with the
sentence that says which table lacks which entry, and no number stands in for it.
"""

import re
import shutil
import subprocess

import harness

MARK = "– – –"


class DamagedTables(harness.ThermexaTestCase):

    def start_with(self, deltaL):
        """Starts the program with `deltaL` as its DeltaL.tab; the session, with the bus."""
        self.assertIsNotNone(shutil.which("xclip"), "xclip is needed (Debian package xclip)")
        self.assertIsNotNone(shutil.which("pdftotext"),
                             "pdftotext is needed (Debian package poppler-utils)")
        session = self.session(accessibility=True)
        # No printer of the machine's: the print dialog offers the PDF file only.
        session.env["CUPS_SERVER"] = str(session.root / "no-print-server")
        (session.program_dir / "DeltaL.tab").write_bytes(deltaL)
        session.start()
        return session

    def close_boxes(self, session, expected):
        """Waits for each start-up box in turn, checks its text and closes it with Enter."""
        seen = []
        for text in expected:
            box = harness.Window(session, session.find_window("Fehler", exclude=seen))
            seen.append(box.id)
            alerts = harness.wait_until(lambda: harness.open_alerts(session.accessibility_tree()),
                                        timeout=10, what="the start-up box on the bus")
            self.assertEqual(alerts, [("Fehler", [text])])
            box.activate()
            session.key("Return")
            harness.wait_until(lambda: not box.is_viewable(), timeout=10,
                               what="the box to close on Enter")
        window = session.main_window()
        self.assertEqual(session.x(["xdotool", "search", "--onlyvisible", "--name", "^Fehler$"],
                                   check=False).stdout, "", "a box more than expected")
        return window

    def copied_lines(self, session, window):
        window.activate()
        # The nine lines of values and results, then the sentences of what the tables lack.
        return session.copied_lines(10)

    def printed_text(self, session, window):
        """The sheet printed through the print dialog to its PDF file, as pdftotext reads it.
        The session has no printer, so the box that says so comes first."""
        window.activate()
        session.chord("ctrl", "p")
        box = harness.Window(session, session.find_window("Fehler", timeout=20))
        box.activate()
        session.key("Return")
        harness.wait_until(lambda: not box.is_viewable(), timeout=10, what="the box to close")
        dialog = harness.Window(session, session.find_window("Drucken", timeout=20))
        dialog.activate()
        session.key("Return")
        pdf = session.home / "print.pdf"
        harness.wait_until(lambda: pdf.is_file() and pdf.read_bytes().rstrip().endswith(b"%%EOF"),
                           timeout=20, what="the sheet's PDF file")
        return subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", str(pdf), "-"],
                              capture_output=True, text=True, check=True, timeout=60).stdout

    def assertNoInventedNumber(self, values, copied, printed, sentences):
        """Each result is as `values` says (K, ΔL, L, L + ΔL; MARK where the tables do not
        give it) in the copied lines and on the sheet, and each sentence is there too."""
        results = dict(zip(["K", "ΔL", "L", "L + ΔL"], values))
        fields = [line.split("\t") for line in copied[5:9]]
        self.assertEqual({f[0]: f[1] for f in fields}, results, "the copied results")
        self.assertEqual(copied[9:], [*sentences, ""], "the copied sentences, each on its line")
        sheet = [" ".join(line.split()) for line in printed.splitlines()]
        for name, value in results.items():
            self.assertIn(f"{name} {value} mm", sheet, f"the printed line of {name}")
        folded = " ".join(printed.split())
        for sentence in sentences:
            self.assertIn(sentence, folded, "the sentence on the sheet")
        # No zero anywhere a result could stand: every number printed is a list value, a
        # given result, a table's version or the date of printing.
        self.assertIsNone(re.search(r"(?<![\d,.])0,000", folded), folded)

    def test_a_table_cut_short_is_reported_and_its_missing_cell_marked(self):
        cut = (harness.stage_dir() / "DeltaL.tab").read_bytes()[:1000]
        session = self.start_with(cut)
        window = self.close_boxes(
            session, ["Benötigte Datei 'DeltaL.tab' ist unvollständig: Zeile 16 bricht ab!"])
        # L 63 (third), ØD 2.0 (fifth), T 300 °C (ninth), with the keyboard from L.
        session.key("Down", "Down", "Tab", "Tab", "Down", "Down", "Down", "Down", "Tab", "Tab",
                    *["Down"] * 8)
        expected = ["0,069 mm", harness.NO_VALUE, "63,000 mm", harness.NO_VALUE]
        harness.wait_until(lambda: harness.result_names(session.accessibility_tree()) == expected,
                           timeout=10, what=f"the results {expected}")
        copied = self.copied_lines(session, window)
        self.assertEqual([line.split("\t")[1] for line in copied[:5]],
                         ["63", "55", "2,0", "36", "300"], "the chosen values")
        printed = self.printed_text(session, window)
        self.assertNoInventedNumber(["0,069", MARK, "63,000", MARK], copied, printed,
                                    ["DeltaL.tab: kein Wert für L 63, ØD 2.0, T 300 °C"])
        # 63,000 is L; L + ΔL made of L and a zero would print it twice.
        self.assertEqual(" ".join(printed.split()).count("63,000"), 1)

    def test_an_empty_table_is_reported_and_every_result_it_feeds_marked(self):
        session = self.start_with(b"")
        window = self.close_boxes(session, ["Benötigte Datei 'DeltaL.tab' ist leer!"])
        tree = session.accessibility_tree()
        self.assertEqual(harness.result_names(tree), [harness.NO_VALUE] * 4,
                         "no L, and no temperature column for ΔL and K")
        copied = self.copied_lines(session, window)
        printed = self.printed_text(session, window)
        self.assertNoInventedNumber([MARK] * 4, copied, printed,
                                    ["Keine Düsenlänge L gewählt",
                                     "DeltaL.tab: keine Spalte „°C“",
                                     "DeltaK.tab: keine Spalte „°C“"])

    def test_a_cell_with_a_decimal_comma_is_marked_without_a_box(self):
        table = (harness.stage_dir() / "DeltaL.tab").read_bytes()
        self.assertIn(b"\r\n40;0.8;0.399;", table)
        session = self.start_with(table.replace(b"\r\n40;0.8;0.399;", b"\r\n40;0.8;0,399;"))
        # The first choices meet the cell at once; no box comes before the main window.
        window = self.close_boxes(session, [])
        self.assertEqual(harness.result_names(session.accessibility_tree()),
                         ["0,022 mm", harness.NO_VALUE, "40,000 mm", harness.NO_VALUE])
        copied = self.copied_lines(session, window)
        printed = self.printed_text(session, window)
        self.assertNoInventedNumber(
            ["0,022", MARK, "40,000", MARK], copied, printed,
            ["DeltaL.tab: kein Zahlenwert für L 40, ØD 0.8, T 100 °C („0,399“)"])


if __name__ == "__main__":
    harness.main()
