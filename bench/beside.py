#!/usr/bin/env python3
"""Puts the tables of a Qt 5 and a Qt 6 benchmark run side by side.

Usage: beside.py QT5_TABLE_MD QT6_TABLE_MD

Each table is the table.md that report.py writes. The Qt 5 table keeps its
columns; the Qt 6 run adds its library time, baseline, ratio and whether it
met the target after them. Rows are matched by their number and measure.
"""
import sys


def read_table(path):
    rows = []
    with open(path) as f:
        lines = [line.rstrip("\n") for line in f if line.startswith("|")]
    header = [c.strip() for c in lines[0].strip("|").split("|")]
    for line in lines[2:]:
        cells = [c.strip() for c in line.strip("|").split("|")]
        rows.append(dict(zip(header, cells)))
    return header, rows


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip())
    header, qt5 = read_table(argv[1])
    _, qt6 = read_table(argv[2])
    by_key = {(r["#"], r["measure"]): r for r in qt6}
    added = ["Qt 6 library", "Qt 6 baseline", "Qt 6 ratio", "Qt 6 met"]
    at = header.index("met") + 1
    out_header = header[:at] + added + header[at:]
    print("| " + " | ".join(out_header) + " |")
    print("|" + "---|" * len(out_header))
    for row in qt5:
        other = by_key.get((row["#"], row["measure"]), {})
        cells = [row[h] for h in header]
        extra = [other.get(k, "-") for k in ("library", "baseline", "ratio", "met")]
        note = row.get("note", "")
        if other.get("note") and other["note"] != note:
            note = (note + "; " if note else "") + "Qt 6: " + other["note"]
        cells[header.index("note")] = note
        print("| " + " | ".join(cells[:at] + extra + cells[at:]) + " |")


if __name__ == "__main__":
    main(sys.argv)
