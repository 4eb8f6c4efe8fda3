#!/usr/bin/env python3
"""Generates the wind pressure coefficient tables of the national-annex store.

Reads the external pressure coefficients c_pe of the three parameter sets
("EC-Standardparameter", "Deutschland", "DIN 1055-(4+5)") from the reference
CSV (set,table,row_key,column_index,value) and writes

  VENIX-Tabs.def  the definitions of tables 1 to 6 (slots 0 to 5): name,
                  description, display ranges, rows, columns, row label;
  VENIX-Tabs.val  per set a "#NAD" block with the "~DATA" switches and the
                  values of each table, one table row per line.

Both files are CP850 text with CR LF line ends, as the program reads them.
The CSV must hold every cell of every table of every set exactly once;
anything missing, doubled or not a number with two decimals stops the
script with a message and writes nothing.

Usage: gen_wind_tables.py [--csv FILE] [--out-dir DIR]
Defaults: scripts/gen_wind_tables_cpe.csv and data/NAD of this repository.
"""

import argparse
import csv
import os
import sys
from decimal import Decimal, InvalidOperation

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

# Row keys in the order of the table rows, and the column count, per slot.
PITCH_ROWS = ["5", "10", "15", "30", "45", "60", "75"]
DUOPITCH_ROWS = ["-45", "-30", "-15", "-5"] + PITCH_ROWS
TABLES = [
    # (row keys, columns, row label, name, description)
    (["5", "1", "0.25"], 10, "h/d", "cpe vertikale Wände",
     "Wände: A, B, C, D, E je cpe,10 und cpe,1; Zeilen h/d = 5, 1, 0.25"),
    (["0"], 16, "Neigung", "cpe Flachdach",
     "Flachdach: F, G, H, I je cpe,10 und cpe,1; 1. Satz Sog, 2. Satz Druck"),
    (PITCH_ROWS, 24, "Neigung", "cpe Pultdach Wind auf Traufe",
     "Pultdach: F, G, H niedrige, dann hohe Traufe; 1. Satz Sog, 2. Satz Druck"),
    (PITCH_ROWS, 20, "Neigung", "cpe Pultdach Wind auf Giebel",
     "Pultdach: F oben, F unten, G, H, I; 1. Satz, 2. Satz"),
    (DUOPITCH_ROWS, 20, "Neigung", "cpe Satteldach Wind auf Traufe",
     "Satteldach: F, G, H, I, J; 1. Satz Sog, 2. Satz Druck"),
    (DUOPITCH_ROWS, 16, "Neigung", "cpe Satteldach Wind auf Giebel",
     "Satteldach: F, G, H, I; 1. Satz, 2. Satz"),
]

# Parameter sets in file order with the two fire-situation switches of their
# "~DATA" line (2: psi_2,1 for the leading action; otherwise psi_1,1):
# first switch for man, live and snow loads, second for wind.
# Source: EN 1991-1-2, 4.3.1(2) (recommended psi_2,1); DIN EN 1991-1-2/NA (psi_1,1 when wind leads)
SETS = [
    ("EC-Standardparameter", 2, 2),
    ("Deutschland", 2, 1),
    ("DIN 1055-(4+5)", 2, 1),
]

DATA_VERSION = 1  # first integer of the "~DATA" line
SET_TRAILER = 0   # integer after the set name


def fail(message):
    sys.stderr.write("gen_wind_tables: %s\n" % message)
    sys.exit(1)


def two_decimals(text, where):
    try:
        value = Decimal(text)
    except InvalidOperation:
        fail("%s: '%s' is not a number" % (where, text))
    if value != value.quantize(Decimal("0.01")):
        fail("%s: '%s' has more than two decimals" % (where, text))
    if value == 0:
        value = Decimal("0")  # an explicit -0.0 of the standard is 0.00
    return "%.2f" % value


def read_cells(path):
    """Returns {(set, table, row_key, column): 'x.xx'} with every cell once."""
    cells = {}
    with open(path, newline="", encoding="utf-8") as f:
        for line_no, row in enumerate(csv.DictReader(f), start=2):
            where = "%s:%d" % (path, line_no)
            try:
                key = (row["set"], int(row["table"]), str(Decimal(row["row_key"]).normalize()),
                       int(row["column_index"]))
            except (KeyError, ValueError, InvalidOperation, TypeError):
                fail("%s: unreadable row" % where)
            if key in cells:
                fail("%s: cell %s given twice" % (where, key))
            cells[key] = two_decimals(row["value"], where)
    return cells


def table_rows(cells, set_name, slot):
    keys, cols = TABLES[slot][0], TABLES[slot][1]
    rows = []
    for key in keys:
        norm = str(Decimal(key).normalize())
        row = []
        for c in range(cols):
            cell = (set_name, slot, norm, c)
            if cell not in cells:
                fail("missing cell %s" % (cell,))
            row.append(cells.pop(cell))
        rows.append(row)
    return rows


def definition_text():
    lines = ["Tabellendefinitionen der Wind- und Schneeparameter (Außendruckbeiwerte cpe)",
             "erzeugt von scripts/gen_wind_tables.py"]
    for slot, (keys, cols, label, name, description) in enumerate(TABLES):
        lines += ["", "#TAB %d" % (slot + 1), name, description,
                  " 0 0 0 0", " 0 0 0 0", " %d %d %s" % (len(keys), cols, label)]
    return "\n".join(lines) + "\n"


def values_text(cells):
    lines = ["Tabellenwerte der installierten Parametersätze (Außendruckbeiwerte cpe)",
             "erzeugt von scripts/gen_wind_tables.py"]
    for set_name, switch_1, switch_2 in SETS:
        lines += ["", "#NAD", set_name, " %d" % SET_TRAILER,
                  "~DATA", " %d %d %d" % (DATA_VERSION, switch_1, switch_2)]
        for slot in range(len(TABLES)):
            lines += ["~TAB %d" % (slot + 1), TABLES[slot][3]]
            lines += ["".join(" %5s" % v for v in row) for row in table_rows(cells, set_name, slot)]
    if cells:
        fail("cells outside the layout: %s" % sorted(cells)[:5])
    return "\n".join(lines) + "\n"


def write_cp850(path, text):
    with open(path, "w", encoding="cp850", newline="\r\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--csv", default=os.path.join(HERE, "gen_wind_tables_cpe.csv"))
    parser.add_argument("--out-dir", default=os.path.join(REPO, "data", "NAD"))
    args = parser.parse_args()
    cells = read_cells(args.csv)
    definitions = definition_text()
    values = values_text(cells)
    write_cp850(os.path.join(args.out_dir, "VENIX-Tabs.def"), definitions)
    write_cp850(os.path.join(args.out_dir, "VENIX-Tabs.val"), values)


if __name__ == "__main__":
    main()
