#!/usr/bin/env python3
"""Developer tool: compares two documents of one roof, before and after a
change meant for speed, up to the order of the lines within a drawing and
dropped zero-length lines. Every text line outside the drawings must be the
same; within each drawing the multiset of lines with their pen (colour,
style, width) and every other command with its pen state. For the HTML:
identical outside the <svg> elements; within each, the same elements, a
<path> of solid lines counted as its segments with their stroke.
  same_figures.py OLD_DOC.OLI NEW_DOC.OLI [OLD_DOC.html NEW_DOC.html]
Prints SAME FIGURES (status 0) or the first difference (status 1)."""
import sys, re, collections
def oli_blocks(path):
    text = open(path, encoding='cp850').read().replace('\r\n', '\n').split('\n')
    outside, drawings = [], []
    i = 0
    while i < len(text):
        l = text[i]
        if l == '#SHOWGRAFIC':
            # caption etc until the frame line: copy lines verbatim until the frame (4 numbers after -1/-2)
            j = i + 1
            while text[j] not in ('-1', '-2'): outside.append(text[j]); j += 1
            outside.append(text[j]); outside.append(text[j+1]); j += 2
            pen = dict(rgb=('0','0','0'), style=1, width=None)
            lines, other = collections.Counter(), []
            while j < len(text):
                t = text[j].strip()
                if t == '0': break
                v = t.split()
                if not v or v[0] in ('60', '61'): j += 1; continue
                if v[0] == '50': pen['rgb'] = tuple(v[1:4])
                elif v[0] == '4': pen['style'] = v[1]; pen['width'] = None
                elif v[0] == '6': pen['width'] = v[1]
                elif v[0] == '1':
                    if (v[1], v[2]) != (v[3], v[4]):
                        a, b = (v[1], v[2]), (v[3], v[4])
                        lines[(pen['rgb'], pen['style'], pen['width'], a, b)] += 1
                else: other.append((tuple(sorted(pen.items())), t))
                j += 1
            drawings.append((lines, other))
            i = j + 1
            outside.append('<drawing>')
            continue
        outside.append(l)
        i += 1
    return outside, drawings
def html_parts(path):
    s = open(path, encoding='ascii').read()
    outside = re.sub(r'<svg.*?</svg>', '<svg/>', s, flags=re.S)
    svgs = []
    for m in re.finditer(r'<svg.*?</svg>', s, flags=re.S):
        body = m.group(0)
        elems = collections.Counter()
        for e in re.findall(r'<[^>]*>', body):
            mm = re.match(r'<line x1="([^"]*)" y1="([^"]*)" x2="([^"]*)" y2="([^"]*)"(.*)/>', e)
            if mm:
                if (mm.group(1), mm.group(2)) != (mm.group(3), mm.group(4)):
                    elems[('seg', mm.group(1), mm.group(2), mm.group(3), mm.group(4), mm.group(5).strip())] += 1
                continue
            mp = re.match(r'<path d="([^"]*)" fill="none"(.*) stroke-linejoin="round"/>', e)
            if mp:
                pen = mp.group(2).strip(); cur = None
                for tok in re.findall(r'[ML][^ML]*', mp.group(1)):
                    x, y = tok[1:].split()
                    if tok[0] == 'L' and (x, y) != cur:
                        elems[('seg', cur[0], cur[1], x, y, pen)] += 1
                    cur = (x, y)
                continue
            elems[e] += 1
        svgs.append(elems)
    return outside, svgs
ok = True
a, b = sys.argv[1], sys.argv[2]
oa, da = oli_blocks(a); ob, db = oli_blocks(b)
if oa != ob:
    ok = False
    for k, (x, y) in enumerate(zip(oa, ob)):
        if x != y: print('OLI text differs at', k, repr(x), repr(y)); break
    print('OLI outside lines', len(oa), len(ob))
if len(da) != len(db): ok = False; print('drawings', len(da), len(db))
for k, (x, y) in enumerate(zip(da, db)):
    if x != y:
        ok = False; print('drawing', k, 'differs', sum(x[0].values()), sum(y[0].values()), len(x[1]), len(y[1])); break
if len(sys.argv) > 4:
    ha, sa = html_parts(sys.argv[3]); hb, sb = html_parts(sys.argv[4])
    if ha != hb:
        ok = False; print('HTML outside svg differs')
        import difflib
        for l in list(difflib.unified_diff(ha.split('\n'), hb.split('\n'), lineterm='', n=0))[:10]: print(l[:200])
    if len(sa) != len(sb): ok = False; print('svgs', len(sa), len(sb))
    for k, (x, y) in enumerate(zip(sa, sb)):
        if x != y: ok = False; print('svg', k, 'differs', sum(x.values()), sum(y.values()), list((x - y).items())[:3], list((y - x).items())[:3]); break
print('SAME FIGURES' if ok else 'DIFFERENT')
sys.exit(0 if ok else 1)
