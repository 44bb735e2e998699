"""The Windows installer as an administrator deploys, updates and trusts it.

Besides the build's own MSI (version N), three more builds of the same tree are made, each
with the version set for the build and nothing else (small build folders of their own below
the build, that build only the packages; about half a minute each on four cores, and
seconds when nothing changed): N again (a rebuild), N with its fourth field raised (signed
with a throw-away certificate made here with openssl), and N with its third field raised.
Before its good build, the rebuild is tried with a wrong password, which must fail. A time
stamp comes from a time-stamp server on the loopback address, answering with openssl ts.

Then, under Wine: each higher version replaces the installed one in place, an older one is
refused over a newer one, the same build twice and a rebuild stay one entry, repair puts back
a deleted table file, removal leaves nothing but the user's language, and the entry in the list
of installed programs carries what administrators read.
"""

import hashlib
import http.server
import os
import re
import shutil
import subprocess
import tempfile
import threading
import unittest
import zipfile
from pathlib import Path

import wine_harness
import windows_files as files
from wine_harness import INSTALL_FOLDER, WineTestCase, staged_listing

SOURCE = Path(os.environ.get("THERMEXA_SOURCE_DIR", Path(__file__).resolve().parents[2]))
INFO_FORM = SOURCE / "resources" / "forms" / "TfrmInfo.form"
ICON_SIZES = [(16, 16), (24, 24), (32, 32), (48, 48), (256, 256)]
WRONG_PASSWORD = "falsches-Kennwort"
SIGNING_VARIABLES = ("THERMEXA_SIGN_PKCS12", "THERMEXA_SIGN_PASSWORD",
                     "THERMEXA_SIGN_TIMESTAMP_URL")


def raised(version, field):
    parts = [int(part) for part in version.split(".")]
    parts[field] += 1
    return ".".join(map(str, parts))


def installer_version(version):
    """Windows Installer's three fields of a four-field version, as the build documents them."""
    major, minor, patch, tweak = (int(part) for part in version.split("."))
    return f"{major}.{minor}.{patch * 1000 + tweak}"


def form_caption(component):
    """A caption of the information window's built-in description."""
    text = INFO_FORM.read_text(encoding="utf-8")
    match = re.search(rf"object {component}: \w+\n(?:\s+.*\n)*?\s+Caption = '(.*)'", text)
    return match.group(1)


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


class Certificate:
    """A throw-away code-signing certificate with its key in a PKCS#12 file."""

    def __init__(self, folder, password):
        self.folder = Path(folder)
        self.certificate = self.folder / "certificate.pem"
        self.pkcs12 = self.folder / "signing.p12"
        key = self.folder / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-keyout", str(key), "-out", str(self.certificate),
                        "-subj", "/CN=Thermexa test signing/O=Norvalen",
                        "-addext", "keyUsage=critical,digitalSignature",
                        "-addext", "extendedKeyUsage=codeSigning"],
                       check=True, capture_output=True)
        subprocess.run(["openssl", "pkcs12", "-export", "-inkey", str(key), "-in",
                        str(self.certificate), "-out", str(self.pkcs12),
                        "-passout", f"pass:{password}"], check=True, capture_output=True)
        key.unlink()

    def verify(self, path):
        """osslsigncode's check of a file's signature against this certificate."""
        return subprocess.run(["osslsigncode", "verify", "-CAfile", str(self.certificate),
                               "-in", str(path)], capture_output=True, text=True)


class TimeStampServer:
    """An RFC 3161 time-stamp server on the loopback address, answering with openssl ts under
    a throw-away certificate of its own; `url` while it runs."""

    CONFIG = """[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
serial = {folder}/serial
signer_cert = {folder}/tsa.pem
signer_key = {folder}/tsa.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256
accuracy = secs:1
ess_cert_id_alg = sha256
"""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.certificate = self.folder / "tsa.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-keyout", str(self.folder / "tsa.key"), "-out", str(self.certificate),
                        "-subj", "/CN=Thermexa test time stamps",
                        "-addext", "keyUsage=critical,digitalSignature",
                        "-addext", "extendedKeyUsage=critical,timeStamping"],
                       check=True, capture_output=True)
        (self.folder / "serial").write_text("01\n")
        config = self.folder / "tsa.cnf"
        config.write_text(self.CONFIG.format(folder=self.folder))
        self.requests = 0
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = self.rfile.read(int(self.headers["Content-Length"]))
                (server.folder / "query").write_bytes(query)
                subprocess.run(["openssl", "ts", "-reply", "-config", str(config), "-queryfile",
                                str(server.folder / "query"), "-out",
                                str(server.folder / "reply")], check=True, capture_output=True)
                reply = (server.folder / "reply").read_bytes()
                server.requests += 1
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(reply)))
                self.end_headers()
                self.wfile.write(reply)

            def log_message(self, *arguments):
                pass

        self.http = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.http.server_address[1]}/"

    def __enter__(self):
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *exception):
        self.http.shutdown()
        self.http.server_close()


class Variant:
    """A build of the tree with another version, in a build folder of its own."""

    def __init__(self, name, version):
        self.version = version
        self.folder = Path(os.environ["THERMEXA_INSTALLER_VARIANTS"]) / name
        self.msi = self.folder / f"Thermexa-{version}-x64.msi"
        self.zip = self.folder / f"Thermexa-{version}-win64.zip"
        self.program = self.folder / "stage" / "Thermexa.exe"

    def build(self, signing=None):
        """Configures (the first time) and builds the packages, signed with `signing`
        ({variable: value}) or unsigned; the finished process, output and all."""
        env = {name: value for name, value in os.environ.items() if name not in SIGNING_VARIABLES}
        env.update(signing or {})
        if not (self.folder / "CMakeCache.txt").is_file():
            # The Windows build's own preset, without its tests.
            configured = subprocess.run(
                ["cmake", "--preset", "windows", "-B", str(self.folder),
                 "-DTHERMEXA_BUILD_TESTS=OFF", f"-DTHERMEXA_BUILD_VERSION={self.version}"],
                cwd=SOURCE, env=env, capture_output=True, text=True, timeout=600)
            if configured.returncode != 0:
                return configured
        return subprocess.run(["cmake", "--build", str(self.folder), "--target",
                               "thermexa_windows_packages", "-j", os.environ.get("JOBS", "4")],
                              env=env, capture_output=True, text=True, timeout=1800)


class Builds:
    """The builds every test here reads, made once per test run."""
    made = None

    @classmethod
    def get(cls):
        if cls.made is None:
            cls.made = cls()
        return cls.made

    def __init__(self):
        self.stage, self.msi, self.zip = wine_harness.build_paths()
        self.version = os.environ["THERMEXA_VERSION"]
        self.keys = Path(tempfile.mkdtemp(prefix="thermexa-signing-"))
        self.password = "Prüf-Kennwort 42"
        self.certificate = Certificate(self.keys, self.password)
        self.rebuild = Variant("rebuild", self.version)
        self.tweak = Variant("tweak", raised(self.version, 3))
        self.patch = Variant("patch", raised(self.version, 2))

        # The wrong password first, with a key file of its own (a key the folder has not been
        # built with, so the signing runs again).
        wrong_key = self.keys / "wrong.p12"
        shutil.copy(self.certificate.pkcs12, wrong_key)
        self.wrong_password_build = self.rebuild.build({"THERMEXA_SIGN_PKCS12": str(wrong_key),
                                                        "THERMEXA_SIGN_PASSWORD": WRONG_PASSWORD})
        self.left_after_wrong_password = sorted(
            str(path.relative_to(self.rebuild.folder)) for path in self.rebuild.folder.rglob("*")
            if path.name.startswith(".") and path.name.endswith(".partial")
            or path in (self.rebuild.program, self.rebuild.msi))
        self.unsigned_build = self.rebuild.build()
        self.signed_build = self.tweak.build({"THERMEXA_SIGN_PKCS12": str(self.certificate.pkcs12),
                                              "THERMEXA_SIGN_PASSWORD": self.password})
        self.patch_build = self.patch.build()
        for variant, result in ((self.rebuild, self.unsigned_build),
                                (self.tweak, self.signed_build), (self.patch, self.patch_build)):
            if result.returncode != 0:
                raise RuntimeError(f"building {variant.version} in {variant.folder} failed:\n"
                                   f"{result.stdout[-4000:]}\n{result.stderr[-4000:]}")


class InstallerBuilds(unittest.TestCase):
    """What the builds write, read back without Windows."""

    @classmethod
    def setUpClass(cls):
        cls.builds = Builds.get()

    def test_versions_map_onto_windows_installers_three_fields(self):
        builds = self.builds
        cases = [(builds.version, builds.msi, builds.stage / "Thermexa.exe")] + [
            (variant.version, variant.msi, variant.program)
            for variant in (builds.rebuild, builds.tweak, builds.patch)]
        # The documented mapping, by example: the fourth field counts in the third.
        self.assertEqual([installer_version(v) for v in ("3.3.0.0", "3.3.0.1", "3.3.1.0")],
                         ["3.3.0", "3.3.1", "3.3.1000"])
        for version, msi, program in cases:
            with self.subTest(version=version):
                self.assertEqual(files.msi_properties(msi)["ProductVersion"],
                                 installer_version(version))
                self.assertEqual(files.file_version(program), version)
                self.assertEqual(files.msi_summary(msi)["Subject"], f"Thermexa {version}")
                rows = {row[0]: row for row in files.msi_table(msi, "File")}
                self.assertEqual(rows["Thermexa.exe"][4:6], [version, "1031"],
                                 "the program's file version and language in the File table")
        versions = [installer_version(version) for version, _, _ in cases]
        self.assertLess(tuple(map(int, versions[0].split("."))),
                        tuple(map(int, versions[2].split("."))))
        self.assertLess(tuple(map(int, versions[2].split("."))),
                        tuple(map(int, versions[3].split("."))))

    def test_the_product_code_follows_the_version_and_the_upgrade_code_never_changes(self):
        builds = self.builds
        codes = {name: files.msi_properties(msi) for name, msi in (
            ("N", builds.msi), ("rebuild", builds.rebuild.msi), ("tweak", builds.tweak.msi),
            ("patch", builds.patch.msi))}
        self.assertEqual(codes["rebuild"]["ProductCode"], codes["N"]["ProductCode"],
                         "a rebuild of a version is the same product")
        self.assertEqual(len({c["ProductCode"] for c in codes.values()}), 3,
                         "every other version is another product")
        self.assertEqual({c["UpgradeCode"] for c in codes.values()},
                         {"{6F2C5E0A-3B7D-4C1E-9A8F-2D4B6E8F0A13}"})
        self.assertNotEqual(files.msi_summary(builds.rebuild.msi)["Revision number (UUID)"],
                            files.msi_summary(builds.msi)["Revision number (UUID)"],
                            "a rebuild is another package of the same product")

    def test_version_beyond_windows_installers_fields_stops_the_configuration(self):
        for version in ("256.0.0.0", "3.256.0.0", "3.3.0.1000", "3.3.66.0", "3.3.65.536",
                        "3.3.0", "3.3.0.0.1", "03.3.0.0"):
            with self.subTest(version=version), tempfile.TemporaryDirectory() as folder:
                result = subprocess.run(
                    ["cmake", "-S", str(SOURCE), "-B", folder, "-G", "Ninja",
                     f"-DCMAKE_TOOLCHAIN_FILE={SOURCE / 'tools/windows/thermexa.cmake'}",
                     f"-DTHERMEXA_BUILD_VERSION={version}"],
                    capture_output=True, text=True, timeout=300)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"{re.escape(version)}.*\n?.*("
                                 r"does not map onto a Windows Installer|four whole numbers)")

    def test_signatures_verify_against_the_certificate(self):
        builds = self.builds
        for path in (builds.tweak.program, builds.tweak.msi):
            with self.subTest(file=path.name):
                result = builds.certificate.verify(path)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn("Signature verification: ok", result.stdout)
        # What is packed is the signed program.
        self.assertEqual(sha256(builds.tweak.program),
                         hashlib.sha256(_zip_member(builds.tweak.zip, "Thermexa/Thermexa.exe"))
                         .hexdigest())
        for path in (builds.rebuild.program, builds.rebuild.msi):
            with self.subTest(unsigned=path.name):
                self.assertNotEqual(builds.certificate.verify(path).returncode, 0)
        self.assertEqual(_lines_saying(builds.unsigned_build, "built unsigned"), 1,
                         "an unsigned build says so in one line")
        self.assertEqual(_lines_saying(builds.signed_build, "built unsigned"), 0)

    def test_a_wrong_password_fails_the_build_and_leaves_no_half_signed_file(self):
        builds = self.builds
        result = builds.wrong_password_build
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("THERMEXA_SIGN_PASSWORD is not the password of",
                      result.stdout + result.stderr)
        self.assertEqual(builds.left_after_wrong_password, [],
                         "no program, MSI or half-signed file after the failed signature")
        self.assertNotIn(WRONG_PASSWORD, result.stdout + result.stderr)
        self.assertEqual(_files_holding(builds.rebuild.folder, WRONG_PASSWORD), [])

    def test_the_password_stands_in_no_output_and_no_file_of_the_build(self):
        builds = self.builds
        self.assertNotIn(builds.password, builds.signed_build.stdout + builds.signed_build.stderr)
        self.assertEqual(_files_holding(builds.tweak.folder, builds.password), [])

    def test_the_password_reaches_osslsigncode_through_a_private_file(self):
        # A stand-in osslsigncode before the real one on PATH records what it is given.
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            record = folder / "record"
            (folder / "osslsigncode").write_text(
                "#!/bin/sh\n"
                f"echo \"$*\" >>{record}\n"
                "after_readpass=\n"
                "for argument; do\n"
                f"  if [ -n \"$after_readpass\" ]; then stat -c %a \"$argument\" >>{record}; fi\n"
                "  after_readpass=; [ \"$argument\" = -readpass ] && after_readpass=yes\n"
                "done\n"
                "exec /usr/bin/osslsigncode \"$@\"\n")
            (folder / "osslsigncode").chmod(0o755)
            shutil.copy(self.builds.rebuild.program, folder / "in.exe")
            env = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}",
                       THERMEXA_SIGN_PKCS12=str(self.builds.certificate.pkcs12),
                       THERMEXA_SIGN_PASSWORD=self.builds.password)
            env.pop("THERMEXA_SIGN_TIMESTAMP_URL", None)
            result = subprocess.run([str(SOURCE / "packaging/windows/sign.sh"), "file",
                                     str(folder / "in.exe"), str(folder / "out.exe"), "Thermexa",
                                     "https://www.norvalen.de/"],
                                    env=env, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            arguments, mode = record.read_text().splitlines()
            self.assertNotIn(self.builds.password, arguments)
            self.assertIn("-readpass", arguments)
            self.assertEqual(mode, "600", "the password file is readable by its owner only")
            self.assertEqual(self.builds.certificate.verify(folder / "out.exe").returncode, 0)

    def test_a_time_stamp_url_adds_an_rfc3161_time_stamp(self):
        with tempfile.TemporaryDirectory() as folder, TimeStampServer(folder) as server:
            folder = Path(folder)
            shutil.copy(self.builds.rebuild.program, folder / "in.exe")
            env = dict(os.environ, THERMEXA_SIGN_PKCS12=str(self.builds.certificate.pkcs12),
                       THERMEXA_SIGN_PASSWORD=self.builds.password,
                       THERMEXA_SIGN_TIMESTAMP_URL=server.url,
                       # The server is on this machine: no proxy of the environment stands
                       # between.
                       no_proxy="127.0.0.1", NO_PROXY="127.0.0.1")
            result = subprocess.run([str(SOURCE / "packaging/windows/sign.sh"), "file",
                                     str(folder / "in.exe"), str(folder / "out.exe"), "Thermexa",
                                     "https://www.norvalen.de/"],
                                    env=env, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(server.requests, 1)
            verified = subprocess.run(
                ["osslsigncode", "verify", "-CAfile", str(self.builds.certificate.certificate),
                 "-TSA-CAfile", str(server.certificate), "-in", str(folder / "out.exe")],
                capture_output=True, text=True)
            self.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr)
            self.assertIn("Timestamp Server Signature verification: ok", verified.stdout)

    def test_package_metadata_for_administrators(self):
        builds = self.builds
        url = f"https://{form_caption('Label4')}/"
        properties = files.msi_properties(builds.msi)
        self.assertEqual({name: properties.get(name) for name in (
            "ARPNOMODIFY", "ARPHELPLINK", "ARPURLINFOABOUT", "ProductLanguage", "Manufacturer")},
            {"ARPNOMODIFY": "1", "ARPHELPLINK": url, "ARPURLINFOABOUT": url,
             "ProductLanguage": "1031", "Manufacturer": "Norvalen"})
        self.assertEqual(files.msi_summary(builds.msi)["Template"], "x64;1031")
        # The installation folder is set before the entry is written.
        sequence = {row[0]: int(row[2])
                    for row in files.msi_table(builds.msi, "InstallExecuteSequence")}
        actions = {row[0]: row for row in files.msi_table(builds.msi, "CustomAction")}
        setter = [name for name, row in actions.items() if row[2] == "ARPINSTALLLOCATION"]
        self.assertEqual(len(setter), 1)
        self.assertEqual(actions[setter[0]][3], "[INSTALLFOLDER]")
        self.assertLess(sequence["CostFinalize"], sequence[setter[0]])
        self.assertLess(sequence[setter[0]], sequence["RegisterProduct"])
        # Versioned files carry no hash; every other file does.
        hashed = {row[0] for row in files.msi_table(builds.msi, "MsiFileHash")}
        self.assertEqual(hashed, set(staged_listing(builds.stage)) - {"Thermexa.exe"})
        self.assertEqual(files.version_string(builds.stage / "Thermexa.exe", "LegalCopyright"),
                         form_caption("Label5"), "the copyright line the information window shows")

    def test_the_icon_has_every_size_windows_shows(self):
        builds = self.builds
        icon_stream = subprocess.run(["msiinfo", "extract", str(builds.msi), "Icon.Thermexa.ico"],
                                     capture_output=True, check=True).stdout
        self.assertEqual(files.icon_sizes(icon_stream), ICON_SIZES,
                         "the icon of the shortcut and of the installed program's entry")
        self.assertEqual(files.icon_sizes(files.executable_icon(builds.stage / "Thermexa.exe")),
                         ICON_SIZES, "the program's own icon")
        shortcuts = files.msi_table(builds.msi, "Shortcut")
        self.assertEqual([row[8] for row in shortcuts],
                         [files.msi_properties(builds.msi)["ARPPRODUCTICON"]])

    def test_the_shipped_program_is_stripped_and_its_debug_file_stays_beside_the_build(self):
        builds = self.builds
        program = builds.stage / "Thermexa.exe"
        debug_file = builds.stage.parent / "Thermexa.exe.debug"
        self.assertEqual([name for name in files.section_names(program)
                          if name.startswith((".debug", ".zdebug"))], [])
        self.assertFalse(files.has_symbols(program))
        self.assertEqual(files.debug_link(program),
                         ("Thermexa.exe.debug", files.crc32(debug_file)))
        self.assertTrue(files.has_symbols(debug_file))
        self.assertIn(".debug_info", files.section_names(debug_file))
        self.assertNotIn("Thermexa.exe.debug", staged_listing(builds.stage))
        self.assertEqual(sha256(program),
                         hashlib.sha256(_zip_member(builds.zip, "Thermexa/Thermexa.exe"))
                         .hexdigest())
        rows = {row[0]: row for row in files.msi_table(builds.msi, "File")}
        self.assertEqual(int(rows["Thermexa.exe"][3]), program.stat().st_size)


def _zip_member(path, name):
    with zipfile.ZipFile(path) as archive:
        return archive.read(name)


def _files_holding(folder, secret):
    """The files below `folder` whose bytes hold `secret` in UTF-8 or UTF-16."""
    codings = [secret.encode(), secret.encode("utf-16-le")]
    return [str(path) for path in Path(folder).rglob("*")
            if path.is_file() and any(coded in path.read_bytes() for coded in codings)]


def _lines_saying(result, words):
    return sum(words in line for line in (result.stdout + result.stderr).splitlines())


class InstallerUnderWine(WineTestCase):
    """The MSIs installed, upgraded, repaired and removed in a Wine prefix."""

    @classmethod
    def setUpClass(cls):
        cls.builds = Builds.get()

    def installed_state(self, session):
        """The entries of the list of installed programs and the installed files' contents."""
        folder = session.linux_path(INSTALL_FOLDER)
        contents = {path.name: sha256(path) for path in sorted(folder.iterdir())} \
            if folder.is_dir() else {}
        return session.uninstall_entries(), contents

    def assert_installed(self, session, version, msi):
        entries = session.uninstall_entries()
        self.assertEqual([values.get("DisplayVersion") for _, values in entries],
                         [files.msi_properties(msi)["ProductVersion"]],
                         f"one entry, of {version}: {entries}")
        self.assertEqual(entries[0][0], files.msi_properties(msi)["ProductCode"])
        folder = session.linux_path(INSTALL_FOLDER)
        self.assertEqual(files.file_version(folder / "Thermexa.exe"), version)
        self.assertEqual(staged_listing(folder), staged_listing(self.builds.stage))
        self.assertEqual(len(session.start_menu_shortcuts()), 1)

    def test_higher_versions_upgrade_in_place_an_older_one_is_refused_removal_is_clean(self):
        builds = self.builds
        session = self.session(copy_stage=False)
        session.set_registry_value("REG_DWORD", "0x40c")
        for version, msi in ((builds.version, builds.msi), (builds.tweak.version, builds.tweak.msi),
                             (builds.patch.version, builds.patch.msi)):
            with self.subTest(install=version):
                session.install_msi(msi)
                self.assert_installed(session, version, msi)

        before = self.installed_state(session)
        refused = session.install_msi(builds.msi, check=False)
        self.assertNotEqual(refused.returncode, 0, "the older version over the newer one")
        self.assertEqual(self.installed_state(session), before, "the refusal changed something")

        session.remove_msi(builds.patch.msi)
        folder = session.linux_path(INSTALL_FOLDER)
        self.assertFalse(folder.exists(), f"left after removal: {list(folder.rglob('*'))}")
        self.assertFalse(folder.parent.exists(), "the Norvalen folder is left after removal")
        self.assertEqual(session.start_menu_shortcuts(), [])
        self.assertEqual(session.uninstall_entries(), [])
        self.assertEqual(session.registry_value(), ("REG_DWORD", "0x40c"),
                         "removal must leave the user's language alone")

    def test_the_same_build_twice_and_a_rebuild_stay_one_entry(self):
        builds = self.builds
        session = self.session(copy_stage=False)
        for msi in (builds.msi, builds.msi, builds.rebuild.msi):
            # Windows refuses a rebuild while its product is installed ("another version of
            # this product is already installed"); Wine reinstalls it. Neither adds an entry.
            session.install_msi(msi, check=False)
            self.assert_installed(session, builds.version, builds.msi)

    def test_repair_restores_a_deleted_table_file(self):
        session = self.session(copy_stage=False)
        session.install_msi()
        table = session.linux_path(INSTALL_FOLDER) / "DeltaL.tab"
        content = table.read_bytes()
        table.unlink()
        session.repair_msi()
        self.assertEqual(table.read_bytes(), content)
        self.assert_installed(session, self.builds.version, self.builds.msi)

    def test_the_entry_carries_what_administrators_read(self):
        session = self.session(copy_stage=False)
        session.install_msi()
        (_, entry), = session.uninstall_entries()
        url = f"https://{form_caption('Label4')}/"
        self.assertEqual({name: entry.get(name) for name in (
            "Publisher", "HelpLink", "URLInfoAbout", "InstallLocation", "NoModify")},
            {"Publisher": "Norvalen", "HelpLink": url, "URLInfoAbout": url,
             "InstallLocation": INSTALL_FOLDER + "\\", "NoModify": "0x1"})
        self.assertNotEqual(entry.get("NoRepair"), "0x1", "repair stays offered")
        icon = session.product_icon()
        self.assertIsNotNone(icon, "no icon registered for the installed program")
        self.assertEqual(files.icon_sizes(session.linux_path(icon).read_bytes()), ICON_SIZES)


if __name__ == "__main__":
    wine_harness.main()
