#!/usr/bin/env python3
"""The code map stays true and the comments speak engineering: every folder
under src/ has its row in the layout table of docs/ARCHITECTURE.md, and no
comment refers to a step by a number instead of naming what it does."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
NUMBERED = re.compile(r"(//|/\*|^\s*\*).*\b(?:[Ss]tep \d|Part \d+\.\d+)")


def main():
    faults = []
    doc = (ROOT / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
    for folder in sorted(p.name for p in (ROOT / "src").iterdir() if p.is_dir()):
        if f"| `src/{folder}/` |" not in doc:
            faults.append(f"docs/ARCHITECTURE.md: no row for src/{folder}/")
    for top in ("src", "tests", "bench", "fuzz"):
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "node_modules" in path.parts:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                if NUMBERED.search(line):
                    faults.append(f"{path.relative_to(ROOT)}:{number}: a comment numbers its step: {line.strip()}")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
