#!/usr/bin/env python3
"""The layer check fails on the faults it is there for: an upward include,
and a page or report that runs a writer of derived values (it would write
the input record the user typed); a call inside the derivation, a comment or
a string passes."""
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root) / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = []
    cases = [
        ("clean tree", {"views/a.cpp": '#include "model/roof_system.h"\n// Validate_System(roof) in a comment\n'
                                        'Log("Validate_System(x)");\n',
                        "calculation/derived_inputs.cpp": "Validate_System(d.roof, d.clamps);\n",
                        "model/b.cpp": "Build_Geometry(used);\n"}, 0, ""),
        ("upward include", {"model/a.cpp": '#include "views/system_tab.h"\n'}, 1, "from the layer above"),
        ("page clamps the input", {"views/a.cpp": "  Validate_System(roof);\n"}, 1, "calls Validate_System"),
        ("report refreshes factors", {"report/a.cpp": "Refresh_All_SavedNachweisDefaults (r, a, c, n);\n"}, 1,
         "outside the derived record"),
        ("other calculation file", {"calculation/calculation.cpp": "Update_Load_Inputs(calc.roof);\n"}, 1,
         "calls Update_Load_Inputs"),
    ]
    for what, files, status, text in cases:
        code, out = run(files)
        if code != status or text not in out:
            failures.append(f"{what}: status {code}, output {out!r}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
