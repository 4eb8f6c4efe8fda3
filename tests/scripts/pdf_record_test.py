#!/usr/bin/env python3
"""The printed calculation document as a formal record, for the default roof
and the gable, collar-beam and mono-pitch sample roofs: calculated with
--batch --json, printed with --pdf (headless Chromium), read back with
pdftotext from poppler-utils. On every page: "Seite n von N" with the true
n and N, the program's version and the date of the calculation; the
contents give for every heading the page it is printed on; the closing
chapter "Zusammenstellung der Nachweise" is the last one and carries each
summary row of the results JSON with the same values; no two words of a
page overlap.  Usage: pdf_record_test.py BUILD_DIR SOURCE_DIR"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOFS = ["X", "GABLE", "COLLAR", "MONO"]  # X: the default roof of an empty directory


def run(args, env, cwd):
    return subprocess.run(args, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)


def page_texts(pdf, pages):
    return [subprocess.run(["pdftotext", "-layout", "-f", str(p), "-l", str(p), pdf, "-"], stdout=subprocess.PIPE,
                           check=True).stdout.decode("utf-8") for p in range(1, pages + 1)]


def words_per_page(pdf):
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    pages = []
    for page in out.split("<page ")[1:]:
        words = []
        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', page):
            words.append(tuple(float(v) for v in m.groups()[:4]) + (html.unescape(m.group(5)),))
        pages.append(words)
    return pages


def overlaps(words, shrink=0.6, line_gap=0.15):
    """Pairs of words whose ink boxes intersect. A word's box from pdftotext
    spans the font's whole ascent and descent, so the boxes of two lines set
    close together touch while their letters do not: the ink box is the box
    shrunk by `shrink` points left and right and by `line_gap` of its height
    at the top and the bottom."""
    found = []
    boxes = sorted((x0 + shrink, y0 + line_gap * (y1 - y0), x1 - shrink, y1 - line_gap * (y1 - y0), t)
                   for x0, y0, x1, y1, t in words)
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if b[0] >= a[2]:
                break
            if b[1] < a[3] and a[1] < b[3]:
                found.append((a[4], b[4]))
    return found


def check_roof(roof, build, source, work, faults):
    env = dict(os.environ, EXEC=os.path.join(build, "exec"), DRAM=os.path.join(work, "dram"), TEMP=work)
    exe = os.path.join(build, "kv-tolp2")
    if roof != "X":
        shutil.copy(os.path.join(source, "fuzz/corpus/component_fuzz", roof + ".INP"), work)
    run([exe, "--batch", "--json", roof + ".json", roof], env, work)
    pdf_run = run([exe, "--pdf", roof], env, work)
    pdf = os.path.join(work, roof + "_DOC.pdf")
    if pdf_run.returncode != 0 or not os.path.exists(pdf):
        faults.append(f"{roof}: no PDF ({pdf_run.stderr.decode('utf-8', 'replace')[-300:]})")
        return
    version = json.load(open(os.path.join(work, roof + ".json")))["program"]
    summary = json.load(open(os.path.join(work, roof + ".json")))["summary"]
    info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, check=True).stdout.decode()
    count = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    texts = page_texts(pdf, count)
    date = re.search(r"berechnet am (\d\d\.\d\d\.\d{4})", texts[0])
    if not date:
        faults.append(f"{roof}: no calculation date on the title page")
        return
    for n, text in enumerate(texts, 1):
        for needed in (f"Seite {n} von {count}", version, "berechnet am " + date.group(1)):
            if needed not in text:
                faults.append(f"{roof} page {n}: '{needed}' missing")
    # The contents: "1.2.   title   page" lines on the leading pages.
    entries = []
    for text in texts:
        if "Inhaltsverzeichnis" not in text:
            break
        for line in re.findall(r"^\s*\d+(?:\.\d+)*\.\s+\S.*$", text, re.M):
            m = re.match(r"^\s*(\d+(?:\.\d+)*\.)\s+(\S.*?\S)\s+(\d+)\s*$", line)
            if m:
                entries.append(m.groups())
            else:
                faults.append(f"{roof}: contents entry without a page: {line.strip()}")
    if len(entries) < 5:
        faults.append(f"{roof}: contents of {len(entries)} entries")
    for number, title, page in entries:
        body = re.sub(r"\s+", " ", texts[int(page) - 1])
        if not re.search(r"(^| )" + re.escape(number) + " " + re.escape(title), body):
            faults.append(f"{roof}: contents say {number} {title} on page {page}; it is not there")
    # No page ends with a heading: its drawing or table follows on the same page.
    for n, text in enumerate(texts, 1):
        lines = [l.strip() for l in text.splitlines() if l.strip() and version not in l]
        last = re.sub(r"\s+", " ", lines[-1]) if lines else ""
        for number, title, _ in entries:
            if last == number + " " + title and n < count:
                faults.append(f"{roof} page {n} ends with the heading {last}")
    if not entries or "Zusammenstellung der Nachweise" not in entries[-1][1]:
        faults.append(f"{roof}: the summary is not the last chapter")
    # The summary rows as the JSON has them.
    tail = re.sub(r"[ \t]+", " ", "\n".join(texts[-2:]))
    for row in summary:
        shown = row["utilisation_text"] if row["checked"] else "-"
        wanted = [row["member"] + " " + shown, row["verdict"] if row["checked"] else row["note"]]
        if row["checked"]:
            wanted += [row["check_text"], row["location"], row["combination"]]
        for w in wanted:
            if w and re.sub(r"\s+", " ", w) not in tail:
                faults.append(f"{roof}: summary lacks '{w}'")
    for n, words in enumerate(words_per_page(pdf), 1):
        for a, b in overlaps(words):
            faults.append(f"{roof} page {n}: '{a}' overlaps '{b}'")


def main(argv):
    build, source = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    for tool in ("pdftotext", "pdfinfo"):
        if not shutil.which(tool):
            print(f"{tool} missing: scripts/setup.sh installs poppler-utils")
            return 1
    faults = []
    for roof in ROOFS:
        with tempfile.TemporaryDirectory() as work:
            check_roof(roof, build, source, work, faults)
    for f in faults[:200]:
        print(f)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
