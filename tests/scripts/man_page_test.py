#!/usr/bin/env python3
"""Every option the program's --help lists is described in the manual page.
Usage: man_page_test.py PROGRAM MANPAGE_SOURCE"""
import re
import subprocess
import sys


def main(argv):
    program, page = argv[1], argv[2]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    options = sorted(set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", help_text)))
    roff = open(page, encoding="utf-8").read().replace("\\-", "-")
    missing = [o for o in options if o not in roff]
    if not options:
        print("--help lists no option")
        return 1
    for o in missing:
        print(f"{page}: option {o} of --help is not described")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
