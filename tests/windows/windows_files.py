"""Reading the Windows build's files back from Linux, as Windows and its tools see them: the
tables and summary of an MSI (msiinfo), the version resource, sections, symbols and debug link
of an executable (objdump, objcopy, and the version resource's own layout), and the images of
an icon (wrestool rebuilds an executable's icon group as a file).
"""

import re
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"
OBJCOPY = "x86_64-w64-mingw32-objcopy"
# VS_FIXEDFILEINFO begins with this signature; the file version's four fields follow it.
FIXED_FILE_INFO_SIGNATURE = struct.pack("<I", 0xFEEF04BD)


def msi_table(msi, table):
    """The rows of an MSI table as lists of fields (msiinfo export)."""
    text = subprocess.run(["msiinfo", "export", str(msi), table], capture_output=True, text=True,
                          check=True).stdout
    return [line.split("\t") for line in text.splitlines()[3:] if line]


def msi_properties(msi):
    return dict(row[:2] for row in msi_table(msi, "Property"))


def msi_summary(msi):
    """The summary information: {"Template": "x64;1031", "Revision number (UUID)": ..., ...}."""
    text = subprocess.run(["msiinfo", "suminfo", str(msi)], capture_output=True, text=True,
                          check=True).stdout
    return dict(line.split(": ", 1) for line in text.splitlines() if ": " in line)


def file_version(path):
    """The four fields of an executable's file version, from its version resource."""
    data = Path(path).read_bytes()
    at = data.find(FIXED_FILE_INFO_SIGNATURE)
    if at < 0:
        raise AssertionError(f"{path} has no version resource")
    most, least = struct.unpack_from("<II", data, at + 8)
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def version_string(path, name):
    """A value of the version resource's string table ("LegalCopyright"), or None.

    Each value is a String structure: its lengths and type, the key in UTF-16 ending in a zero,
    padding to a 32-bit boundary, then the value in UTF-16 ending in a zero."""
    data = Path(path).read_bytes()
    key = (name + "\0").encode("utf-16-le")
    at = data.find(key)
    if at < 0:
        return None
    start = at + len(key)
    start += -start % 4
    end = start
    while end + 2 <= len(data) and data[end:end + 2] != b"\0\0":
        end += 2
    return data[start:end].decode("utf-16-le")


def section_names(path):
    """The names of an executable's sections (objdump -h)."""
    text = subprocess.run([OBJDUMP, "-h", str(path)], capture_output=True, text=True,
                          check=True).stdout
    return re.findall(r"^\s*\d+\s+(\S+)\s", text, re.M)


def has_symbols(path):
    text = subprocess.run([OBJDUMP, "-t", str(path)], capture_output=True, text=True,
                          check=True).stdout
    return "no symbols" not in text


def debug_link(path):
    """(file name, CRC-32) of an executable's .gnu_debuglink section, or None."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "section"
        # The copy the tool writes goes with the folder; the executable stays as it is.
        result = subprocess.run([OBJCOPY, f"--dump-section=.gnu_debuglink={out}", str(path),
                                 str(Path(folder) / "copy")], capture_output=True)
        content = out.read_bytes() if result.returncode == 0 and out.is_file() else b""
    if not content:
        return None
    name = content.split(b"\0", 1)[0].decode()
    offset = len(name) + 1
    offset += -offset % 4
    return name, struct.unpack_from("<I", content, offset)[0]


def crc32(path):
    return zlib.crc32(Path(path).read_bytes()) & 0xFFFFFFFF


def icon_sizes(data):
    """(width, height) of every image of an .ico file, read from the images themselves: a PNG's
    header, or a bitmap's header (whose height counts the mask too)."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise AssertionError("not an icon file")
    sizes = []
    for index in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * index + 8)
        image = data[offset:offset + size]
        if image.startswith(b"\x89PNG\r\n\x1a\n"):
            sizes.append(struct.unpack_from(">II", image, 16))
        else:
            width, height = struct.unpack_from("<Ii", image, 4)
            sizes.append((width, height // 2))
    return sizes


def executable_icon(path):
    """The icon group of an executable, rebuilt as an .ico file's bytes (wrestool)."""
    return subprocess.run(["wrestool", "-x", "--type=14", str(path)], capture_output=True,
                          check=True).stdout
