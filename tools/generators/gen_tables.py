#!/usr/bin/env python3
"""Writes Thermexa's three engineering tables DeltaL.tab, DeltaK.tab and DeltaPA.tab.

Usage:
    tools/generators/gen_tables.py            write the tables into data/
    tools/generators/gen_tables.py --check    compare data/ with what this script would write
                                              (exit 1 on a difference), e.g. after editing a
                                              table by hand
    tools/generators/gen_tables.py --out DIR  write into DIR instead of data/

The output is deterministic: the same script always gives the same bytes.

File format (what the program's table reader expects)
------------------------------------------------------
Windows-1252 bytes ("Ø" = 0xD8, "°" = 0xB0), no byte-order mark, CR LF after every line, fields
separated by ";" without quoting. The first line names the columns; its last two cells carry the
table version and the table date, each followed by a three-character file tag ("-DL", "-DK", "-PA")
that the information window drops. Only temperature headers contain "°C". Data rows leave the
version and date columns out, so no row has more fields than the header. Numbers use "." as the
decimal point and are written with three decimals, rounded half away from zero.

Physical model
--------------
Everything is in millimetres. T (ΔT) is the difference between the operating temperature of the hot
half (nozzle, manifold) and the temperature of the mould plates around it; the mould plates are
taken as dimensionally stable at their own temperature. The table headers write these differences
with "°C" ("100°C"), as the program expects; a difference of 100 °C is one of 100 K.

Material: nozzle body and manifold are hot-work tool steel of the 1.2343 / 1.2344 class. Its mean
coefficient of linear expansion grows slowly with temperature; over the range used here it is
fitted by a straight line

    alpha(T) = (12.0 + 0.004 * (T - 100)) * 1e-6 per K      (12.0e-6 at 100 K, 12.8e-6 at 300 K)

1. DeltaL.tab: hot elongation of the nozzle, ΔL(L, ØD, T)

   The nozzle is located at its head and grows towards the gate. Cold, it has the nominal length L;
   at operating temperature it is longer by

       e(L, T) = alpha(T) * L * T.

   The mould is machined cold, so the dimension from the nozzle seat to the gate plane must be the
   hot length: L + ΔL. For gates of ØD 1.2 mm and more the point of the tip sits flush in the gate
   plane and ΔL = e(L, T).

   Smaller gates need the retracted position: the melt passes the gate through the annular gap
   between the tip cone and the gate edge. For the reference 55° tip flush in a 1.2 mm gate that
   gap (the distance from the gate edge to the cone's flank in an axial section) is

       g_ref = 0.6 * cos(27.5°) = 0.532 mm.

   In a smaller gate (edge radius R = ØD/2 < 0.6 mm) the flush tip would narrow the gap, raising
   shear and making the gate freeze off early; the point is therefore set back behind the gate
   plane by the distance s that restores g_ref. With the cone's half angle b = 27.5° and the point
   s behind the plane, the gap is the distance from the edge (R, 0) to the flank that starts at the
   point (0, s):

       gap = R * cos(b) + s * sin(b)      while the nearest flank point is beside the edge
                                          (s <= R * tan(b)),
       gap = sqrt(R^2 + s^2)              when the point itself is nearest.

   Solving gap = g_ref gives s(0.8) = 0.351 mm and s(1.0) = 0.192 mm; s = 0 from ØD 1.2 upward.
   The set-back lengthens the mould dimension, so

       ΔL(L, ØD, T) = alpha(T) * L * T + s(ØD).

2. DeltaK.tab: air gap K above the manifold in the cold mould, K(H, T)

   The manifold of height H is clamped between the nozzle heads below and a pressure piece that
   bears on the clamping plate above. Heated by T it grows by

       m(H, T) = alpha(T) * H * T.

   If the cold mould left room for all of it, the manifold would not be pressed onto the nozzle
   heads and melt would leak at the joint; if it left no room, the whole growth would have to be
   squeezed out of the pressure piece and the plates. The design splits the growth: half of it is
   taken up elastically by the pressure piece (this interference is the sealing preload at
   operating temperature), the other half is left as the cold gap, ground off the pressure piece:

       K(H, T) = (1 - 0.5) * alpha(T) * H * T.

   The pressure piece's own growth is neglected: it is a short, poorly conducting part whose mean
   temperature stays close to that of the clamping plate.

3. DeltaPA.tab: length correction for the tip angle, Differenz(PA)

   The tip is a cone of included angle PA. Tips of every angle are ground so that their cone passes
   the gauge circle of diameter 1.2 mm (the reference gate diameter; tips are measured with a ring
   gauge of that size) at the same axial position of the nozzle. Beyond the gauge circle the cone
   runs on to its point over

       h(PA) = 0.6 / tan(PA / 2).

   L and the ΔL table refer to the point of the 55° tip. A sharper tip reaches further, a blunter
   one ends short; to put its point into the same place relative to the gate, the mould dimension
   changes by

       Differenz(PA) = h(PA) - h(55°),

   which is 0.000 at 55°, positive for sharper and negative for blunter tips. The program adds it to
   ΔL. The correction is a pure tip-geometry shift and is the same for every nozzle length, gate and
   temperature (the retraction s above is worked out for the 55° tip).
"""

import argparse
import math
import sys
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

VERSION = "2.1"
DATE = "15.12.2026"

TEMPERATURE_DIFFERENCES = list(range(100, 301, 25))  # K
NOZZLE_LENGTHS = [40, 50, 63, 80, 100, 125, 150, 175, 200, 250]  # mm, whole millimetres
GATE_DIAMETERS = ["0.8", "1.0", "1.2", "1.5", "2.0"]  # mm, as written in the table
MANIFOLD_HEIGHTS = [26, 36, 46, 56, 66]  # mm
TIP_ANGLES = [45, 50, 55, 60, 65]  # degrees, included angle of the tip cone

REFERENCE_TIP_ANGLE = 55.0  # degrees
REFERENCE_GATE_DIAMETER = 1.2  # mm: smallest gate for the flush position, and the gauge diameter
# Share of the manifold growth taken up elastically by the pressure piece as sealing preload.
MANIFOLD_PRELOAD_SHARE = Decimal("0.5")


def expansion_coefficient(delta_t):
    """Mean linear expansion coefficient of 1.2343-class steel for a heat-up of delta_t kelvin.
    Kept in exact decimals so that growths ending in a half micrometre round the same way as by
    hand, not by the binary representation."""
    return (Decimal("12.0") + Decimal("0.004") * (delta_t - 100)) * Decimal("1e-6")


def nozzle_elongation(length, delta_t):
    return expansion_coefficient(delta_t) * length * delta_t


def cone_to_edge_gap(edge_radius, set_back, half_angle):
    """Distance from the gate edge (edge_radius, 0) to the flank of a cone whose point lies
    set_back behind the gate plane, in an axial section."""
    if set_back <= edge_radius * math.tan(half_angle):
        return edge_radius * math.cos(half_angle) + set_back * math.sin(half_angle)
    return math.hypot(edge_radius, set_back)


def tip_set_back(gate_diameter):
    """How far the point of the 55° tip must stay behind the gate plane so that the gap to the gate
    edge is not narrower than that of the flush tip in the reference gate."""
    half_angle = math.radians(REFERENCE_TIP_ANGLE / 2)
    edge_radius = gate_diameter / 2
    required_gap = cone_to_edge_gap(REFERENCE_GATE_DIAMETER / 2, 0.0, half_angle)
    if cone_to_edge_gap(edge_radius, 0.0, half_angle) >= required_gap:
        return 0.0
    # The gap grows strictly with the set-back, so bisection finds it to far below a micrometre.
    low, high = 0.0, required_gap
    for _ in range(100):
        middle = (low + high) / 2
        if cone_to_edge_gap(edge_radius, middle, half_angle) < required_gap:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def delta_l(length, gate_diameter, delta_t):
    return nozzle_elongation(length, delta_t) + exact(tip_set_back(gate_diameter))


def air_gap_k(manifold_height, delta_t):
    growth = expansion_coefficient(delta_t) * manifold_height * delta_t
    return (1 - MANIFOLD_PRELOAD_SHARE) * growth


def point_reach(tip_angle):
    """Length of the tip cone from the gauge circle to the point."""
    return (REFERENCE_GATE_DIAMETER / 2) / math.tan(math.radians(tip_angle / 2))


def tip_correction(tip_angle):
    return exact(point_reach(tip_angle) - point_reach(REFERENCE_TIP_ANGLE))


def exact(value):
    """A binary float as the decimal it prints as (its shortest round-trip form)."""
    return Decimal(repr(value))


def millimetres(value):
    """A Decimal in mm as three decimals, halves away from zero, "." as the decimal point, and
    never "-0.000"."""
    text = str(value.quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))
    return "0.000" if text == "-0.000" else text


def temperature_headers():
    return [f"{t}°C" for t in TEMPERATURE_DIFFERENCES]


def info_cells(tag):
    return [f"{VERSION}-{tag}", f"{DATE}-{tag}"]


def delta_l_table():
    rows = [["L", "ØD"] + temperature_headers() + info_cells("DL")]
    for length in NOZZLE_LENGTHS:
        for gate in GATE_DIAMETERS:
            values = [millimetres(delta_l(length, float(gate), t)) for t in TEMPERATURE_DIFFERENCES]
            rows.append([str(length), gate] + values)
    return rows


def delta_k_table():
    rows = [["Verteilerhoehe"] + temperature_headers() + info_cells("DK")]
    for height in MANIFOLD_HEIGHTS:
        values = [millimetres(air_gap_k(height, t)) for t in TEMPERATURE_DIFFERENCES]
        rows.append([str(height)] + values)
    return rows


def delta_pa_table():
    rows = [["PA°", "Differenz"] + info_cells("PA")]
    for angle in TIP_ANGLES:
        rows.append([f"{angle}°", millimetres(tip_correction(angle))])
    return rows


def check_layout(name, rows, key_columns):
    """Guards the properties the program's reader and lookups rely on."""
    header = rows[0]
    if any(";" in cell or "\r" in cell or "\n" in cell for row in rows for cell in row):
        raise ValueError(f"{name}: a cell holds a separator or a line end")
    for cell in header[:-2]:
        if "°C" in cell and not cell.endswith("°C"):
            raise ValueError(f"{name}: header cell {cell!r} holds °C but is no temperature")
    for cell in header[-2:]:
        if "°C" in cell or len(cell) <= 3:
            raise ValueError(f"{name}: version/date cell {cell!r} is malformed")
    for number, row in enumerate(rows[1:], start=1):
        if len(row) > len(header):
            raise ValueError(f"{name}: row {number} has more fields than the header")
    # Rows are found by their key texts in any cell, so no value may equal a key text.
    keys = {row[c] for row in rows[1:] for c in key_columns}
    for number, row in enumerate(rows[1:], start=1):
        clashes = [cell for c, cell in enumerate(row) if c not in key_columns and cell in keys]
        if clashes:
            raise ValueError(f"{name}: row {number} has value cells equal to key texts {clashes}")


def encode(rows):
    return "".join(";".join(row) + "\r\n" for row in rows).encode("cp1252")


def all_tables():
    tables = {
        "DeltaL.tab": (delta_l_table(), [0, 1]),
        "DeltaK.tab": (delta_k_table(), [0]),
        "DeltaPA.tab": (delta_pa_table(), [0]),
    }
    result = {}
    for name, (rows, key_columns) in tables.items():
        check_layout(name, rows, key_columns)
        result[name] = encode(rows)
    return result


def main():
    default_out = Path(__file__).resolve().parents[2] / "data"
    parser = argparse.ArgumentParser(description="Write Thermexa's engineering tables.")
    parser.add_argument("--out", type=Path, default=default_out, help="target folder")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()

    differing = []
    for name, content in all_tables().items():
        path = arguments.out / name
        if arguments.check:
            if not path.is_file() or path.read_bytes() != content:
                differing.append(name)
        else:
            path.write_bytes(content)
    if differing:
        print("differs from the generator: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
