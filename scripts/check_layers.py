#!/usr/bin/env python3
"""Checks that the folders under src/ are layers: a file may include headers
of its own folder and of folders below it, never of a folder above it and
never of a folder that is not in the list.  Prints every offending include
as FILE:LINE and exits 1 when there is one; prints the include counts
between folders with --list.  Usage: scripts/check_layers.py [--list] [ROOT]
"""
import re
import sys
from pathlib import Path

# Lowest first.  Folders on one line share a level and may not include each
# other.
LAYERS = [
    ["host"],
    ["document"],
    ["model"],
    ["nad"],
    ["design"],
    ["analysis"],
    ["loads"],
    ["connections"],
    ["checks"],
    ["purlins"],
    ["calculation"],
    ["report"],
    ["exchange"],
    ["sizing"],
    ["views"],
    ["app"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# The functions that write the derived values of a roof (limits, geometry,
# refreshed factors, load sums, snow load, velocity pressure, fire sections).
# They run only inside the derivation of the roof as calculated: their own
# layers chain them, and calculation/derived_inputs.cpp calls them on its
# copy of the inputs. A call anywhere above would write an input record.
DERIVED_WRITERS = [
    "Validate_System", "Build_Geometry", "Refresh_All_SavedNachweisDefaults",
    "Refresh_Action_Coefficients", "Refresh_Action_Kmod", "Refresh_Buckling_Factors",
    "Refresh_Reference_Lengths", "Refresh_Deflection_Limits", "Update_Load_Inputs",
    "Update_Unit_Weight", "Update_Layer_Sums", "Update_Snow_Load", "Update_Velocity_Pressure",
    "Update_Live_Load_Input", "Update_Sls_Situations", "Fire_Step",
]
DERIVING_FOLDERS = {"model", "design", "loads", "checks"}
DERIVING_FILES = {"src/calculation/derived_inputs.cpp"}
CALL = re.compile(r"\b(" + "|".join(DERIVED_WRITERS) + r")\s*\(")
STRING_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|//.*$')


def derived_writer_faults(root):
    """Calls of a derived-value writer outside the derivation."""
    src = root / "src"
    for path in sorted(src.rglob("*.cpp")):
        rel = path.relative_to(root)
        if path.relative_to(src).parts[0] in DERIVING_FOLDERS or rel.as_posix() in DERIVING_FILES:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = CALL.search(STRING_OR_COMMENT.sub("", line))
            if m:
                yield f"{rel}:{number}: calls {m.group(1)} outside the derived record: it would write an input record"


def level_of(folder):
    for level, names in enumerate(LAYERS):
        if folder in names:
            return level
    return None


def scan(root):
    """Yields (file, line number, own folder, included folder)."""
    src = root / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        own = path.relative_to(src).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            parts = target.split("/")
            other = parts[0] if len(parts) > 1 else own
            yield path.relative_to(root), number, own, other, target


def main(argv):
    listing = "--list" in argv
    args = [a for a in argv if a != "--list"]
    root = Path(args[0]) if args else Path(__file__).resolve().parent.parent
    faults = []
    counts = {}
    for path, number, own, other, target in scan(root):
        mine, theirs = level_of(own), level_of(other)
        if mine is None:
            faults.append(f"{path}:{number}: folder '{own}' is not a known layer")
        elif theirs is None:
            faults.append(f"{path}:{number}: includes \"{target}\" from unknown folder '{other}'")
        elif theirs > mine or (theirs == mine and own != other):
            faults.append(f"{path}:{number}: '{own}' includes \"{target}\" from the layer above, '{other}'")
        if own != other:
            counts[(own, other)] = counts.get((own, other), 0) + 1
    faults.extend(derived_writer_faults(root))
    if listing:
        for (own, other), n in sorted(counts.items()):
            print(f"{own} -> {other}: {n}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order or writes of derived values", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
