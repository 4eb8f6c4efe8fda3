#!/usr/bin/env python3
"""Writes the wind pictures of the wind description into data/pictures/.

Direction pictures (WindLinks, WindRechts, WindGiebel and the mono-pitch
forms ...Pult): a legend with the zone grid whose cells are where the wind
chapter writes its numbers (columns at x = 201 + 142 k, or 234 + 142 k for
wind on the gable of a mono-pitch roof; rows at y = 358, 410, 462, 514, walls
D and E beside them) and a sketch of the roof with its zones on the right.
Sub-case pictures (Wind_SL1..8, Wind_SR1..8, Wind_SG1..3 for gable roofs,
Wind_PL1..4, Wind_PR1..4, Wind_PG1..3 for mono-pitch roofs): 450 x 300 units,
the roof in section (or in plan for wind on the gable) with the loaded zones
and arrows for pressure (onto the surface) and suction (away from it); the
chapter writes the load case's name and description below, at y = 330, 360.

Picture units are 0.09 mm, y downward; text y is the baseline. Files are
CP850 with CR LF. Run: python3 scripts/gen_wind_pictures.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "pictures")

GREY = "50 120 120 120"
BLACK = "50 0 0 0"
BLUE = "50 40 90 160"
PRESSURE = "50 0 88 176"
SUCTION = "50 200 40 40"
STRIP_FILL = "50 214 230 245"


def write(name, comment, w, h, lines):
    text = "; %s: %s\r\nPICTURE %d %d 0 0\r\n" % (name, comment, w, h)
    text += "".join(l + "\r\n" for l in lines) + "0\r\n"
    with open(os.path.join(OUT, name + ".pic"), "wb") as f:
        f.write(text.encode("cp850"))


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def line(x1, y1, x2, y2):
    return "1 %s %s %s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2))


def text(x, y, t):
    return "2 %s %s \u00ab%s\u00bb" % (fmt(x), fmt(y), t)


def poly(points):
    return "18 %d %s" % (len(points), " ".join("%s %s" % (fmt(x), fmt(y)) for x, y in points))


def arrow(x1, y1, x2, y2, head=12.0):
    """A line from (x1, y1) to (x2, y2) with a filled head at (x2, y2)."""
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy) or 1.0
    ux, uy = dx / n, dy / n
    bx, by = x2 - ux * head, y2 - uy * head
    px, py = -uy * head * 0.45, ux * head * 0.45
    return [line(x1, y1, bx, by), poly([(x2, y2), (bx + px, by + py), (bx - px, by - py)])]


def wind_arrow(x, y, to_right=True, length=70):
    out = ["6 0.03", BLUE]
    for dy in (-18, 18):
        if to_right:
            out += arrow(x, y + dy, x + length, y + dy, 16)
        else:
            out += arrow(x + length, y + dy, x, y + dy, 16)
    out += ["7 3", text(x + 2, y - 30, "Wind"), BLACK]
    return out


def surface_loads(a, b, pressure, count):
    """Arrows perpendicular to the roof line a -> b on its upper side:
    pressure points onto the surface, suction away from it."""
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    n = math.hypot(dx, dy)
    nx, ny = dy / n, -dx / n  # normal on the upper side
    if ny > 0:
        nx, ny = -nx, -ny
    out = ["6 0.015", PRESSURE if pressure else SUCTION]
    for i in range(count):
        t = (i + 0.5) / count
        px, py = x1 + dx * t, y1 + dy * t
        far = (px + nx * 40, py + ny * 40)
        near = (px + nx * 4, py + ny * 4)
        out += arrow(far[0], far[1], near[0], near[1], 10) if pressure else arrow(near[0], near[1], far[0], far[1], 10)
    out.append(BLACK)
    return out


def point_on(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# --- sub-case pictures ---------------------------------------------------------

GABLE_SUBCASES = [  # (edge strip, windward pressure, leeward pressure)
    (False, True, True), (False, True, False), (False, False, False), (False, False, True),
    (True, True, True), (True, True, False), (True, False, False), (True, False, True)]
MONO_SUBCASES = [(False, True), (False, False), (True, True), (True, False)]


def side_loads(eave, ridge, strip_letter, rest_letter, pressure, strip_at_eave, strip_t=0.22):
    """Loads on one roof side from its eave to the ridge: the strip zone and the rest."""
    out = []
    if strip_at_eave:
        s0, s1 = eave, point_on(eave, ridge, strip_t)
        r0, r1 = s1, ridge
    else:
        s0, s1 = point_on(eave, ridge, 1 - strip_t), ridge
        r0, r1 = eave, s0
    out += ["6 0.06", STRIP_FILL, line(*s0, *s1), BLACK]
    out += surface_loads(s0, s1, pressure, 1)
    out += surface_loads(r0, r1, pressure, 3)
    out += ["7 3"]
    for (p0, p1, letter) in ((s0, s1, strip_letter), (r0, r1, rest_letter)):
        mx, my = point_on(p0, p1, 0.5)
        out.append(text(mx - 8, my + 40, letter))
    return out


def gable_section(from_left, edge, windward_pressure, leeward_pressure):
    eave_l, ridge, eave_r = (60, 240), (225, 110), (390, 240)
    out = ["6 0.03", line(*eave_l, *ridge), line(*ridge, *eave_r),
           line(60, 240, 60, 290), line(390, 240, 390, 290), "6 0.01", GREY, line(30, 290, 420, 290), BLACK]
    strip = "F" if edge else "G"
    if from_left:
        out += side_loads(eave_l, ridge, strip, "H", windward_pressure, True)
        out += side_loads(eave_r, ridge, "J", "I", leeward_pressure, False)
        out += wind_arrow(0, 160, True, 50)
    else:
        out += side_loads(eave_r, ridge, strip, "H", windward_pressure, True)
        out += side_loads(eave_l, ridge, "J", "I", leeward_pressure, False)
        out += wind_arrow(400, 160, False, 50)
    return out


def mono_section(from_left, edge, pressure):
    low, high = (60, 240), (390, 120)
    out = ["6 0.03", line(*low, *high), line(60, 240, 60, 290), line(390, 120, 390, 290),
           "6 0.01", GREY, line(30, 290, 420, 290), BLACK]
    strip = "F" if edge else "G"
    if from_left:
        out += side_loads(low, high, strip, "H", pressure, True)
        out += wind_arrow(0, 170, True, 50)
    else:
        out += side_loads(high, low, strip, "H", pressure, True)
        out += wind_arrow(400, 100, False, 50)
    return out


def gable_plan(k, mono):
    """Wind on the gable, plan view: the gable at the left, zones F (along
    the eaves), G, H and I behind; sub-case 1 F and G, 2 H, 3 I loaded."""
    x0, x1, y0, y1 = 60, 420, 60, 260
    xs = [x0, x0 + 45, x0 + 140, x1]  # ends of F/G, H, I
    out = []
    loaded = {0: [(xs[0], xs[1])], 1: [(xs[1], xs[2])], 2: [(xs[2], xs[3])]}[k]
    for a, b in loaded:
        out += [STRIP_FILL, poly([(a, y0), (b, y0), (b, y1), (a, y1)]), BLACK]
    out += ["6 0.03", "24 %d %d %d %d" % (x0, y0, x1, y1)]
    if not mono:
        out += ["6 0.01", GREY, line(x0, 160, x1, 160), BLACK]  # the ridge
    out += ["6 0.01", line(xs[1], y0, xs[1], y1), line(xs[2], y0, xs[2], y1)]
    edge = 30  # depth of the F strips along the eaves
    out += [line(x0, y0 + edge, xs[1], y0 + edge), line(x0, y1 - edge, xs[1], y1 - edge)]
    out += ["7 3", text(x0 + 12, y0 + 24, "F"), text(x0 + 12, y1 - 8, "F"), text(x0 + 12, 168, "G"),
            text(xs[1] + 38, 168, "H"), text(xs[2] + 110, 168, "I")]
    out += wind_arrow(0, 160, True, 50)
    return out


def write_subcases():
    for stem, from_left in (("Wind_SL", True), ("Wind_SR", False)):
        for k, (edge, wp, lp) in enumerate(GABLE_SUBCASES, 1):
            write("%s%d" % (stem, k), "gable roof, wind %s, sub-case %d" % ("from the left" if from_left else "from the right", k),
                  450, 300, gable_section(from_left, edge, wp, lp))
    for stem, from_left in (("Wind_PL", True), ("Wind_PR", False)):
        for k, (edge, p) in enumerate(MONO_SUBCASES, 1):
            write("%s%d" % (stem, k), "mono-pitch roof, wind %s, sub-case %d" % ("on the low eave" if from_left else "on the high eave", k),
                  450, 300, mono_section(from_left, edge, p))
    for stem, mono in (("Wind_SG", False), ("Wind_PG", True)):
        for k in range(3):
            write("%s%d" % (stem, k + 1), "%s roof, wind on the gable, sub-case %d" % ("mono-pitch" if mono else "gable", k + 1),
                  450, 300, gable_plan(k, mono))


# --- direction pictures ----------------------------------------------------------

def grid(columns, x_first, rows, column_letters, walls=()):
    """The legend grid: row labels, column letters, cell lines. The chapter's
    numbers start at x_first + 142 k on the rows' baselines."""
    out = ["6 0.01", GREY]
    right = x_first + 142 * columns - 20
    top = rows[0][0] - 70
    out.append(line(10, top, right, top))
    for y, _ in rows:
        out.append(line(10, y + 14, right, y + 14))
    for k in range(columns + 1):
        x = x_first - 12 + 142 * k
        out.append(line(x, top, x, rows[-1][0] + 14))
    out += [BLACK, "7 4"]
    for k, letter in enumerate(column_letters):
        out.append(text(x_first + 40 + 142 * k, top + 30, letter))
    out.append("7 3")
    for y, label in rows:
        out.append(text(16, y, label))
    for x, letter in walls:
        out += ["6 0.01", GREY, line(x - 12, top, x - 12, rows[1][0] + 14), line(x - 12, top, x + 120, top),
                line(x - 12, rows[1][0] + 14, x + 120, rows[1][0] + 14), BLACK, "7 4",
                text(x + 30, top + 30, "Wand " + letter), "7 3"]
    return out


EAVES_ROWS = [(358, "c\u256c\\pe,10\u256cr (1)"), (410, "q (1) kN/m"), (462, "c\u256c\\pe,10\u256cr (2)"),
              (514, "q (2) kN/m")]


def eaves_header(mono):
    out = ["7 4", text(190, 124, "e ="), text(480, 124, "e/10 ="), "7 3",
           text(16, 190, "e = min(b; 2h) mit b = d (L\u00e4nge parallel zum First)")]
    out += [text(16, 585, "(1): Sog, (2): Druck; Linienlasten je Sparren (+ auf die Dachfl\u00e4che)")]
    return out


def eaves_sketch(x0, mono, from_left):
    """Section with the zones: strip e/10 at the windward eave (F/G), H,
    on a gable roof J at the ridge and I on the leeward side, walls D and E."""
    out = ["6 0.03"]
    if mono:
        # the rafter rises from the low eave (left) to the high eave (right);
        # the windward strip lies at the eave the wind comes from
        low, high = (x0, 460), (x0 + 520, 280)
        windward, leeward = (low, high) if from_left else (high, low)
        out += [line(*low, *high), line(low[0], low[1], low[0], 560), line(high[0], high[1], high[0], 560)]
        out += ["6 0.01", GREY, line(x0 - 20, 560, x0 + 540, 560), BLACK]
        strip_end = point_on(windward, leeward, 0.15)
        out += ["6 0.06", STRIP_FILL, line(*windward, *strip_end), BLACK, "7 3"]
        m = point_on(windward, strip_end, 0.5)
        out.append(text(m[0] - 20, m[1] - 20, "F/G"))
        m = point_on(strip_end, leeward, 0.5)
        out.append(text(m[0] - 8, m[1] - 20, "H"))
        out.append(text(windward[0] - 8 + (-24 if from_left else 14), 520, "D"))
        out.append(text(leeward[0] - 8 + (14 if from_left else -24), 520, "E"))
        out += wind_arrow(x0 - 90 if from_left else x0 + 540, 380 if from_left else 230, from_left, 70)
        return out
    eave_l, ridge, eave_r = (x0, 440), (x0 + 300, 260), (x0 + 600, 440)
    out += [line(*eave_l, *ridge), line(*ridge, *eave_r), line(x0, 440, x0, 560), line(x0 + 600, 440, x0 + 600, 560),
            "6 0.01", GREY, line(x0 - 20, 560, x0 + 620, 560), BLACK]
    windward, leeward = (eave_l, eave_r) if from_left else (eave_r, eave_l)
    s = point_on(windward, ridge, 0.15)
    j = point_on(leeward, ridge, 0.85)
    out += ["6 0.06", STRIP_FILL, line(*windward, *s), line(*j, *ridge), BLACK, "7 3"]
    for p0, p1, letter in ((windward, s, "F/G"), (s, ridge, "H"), (j, ridge, "J"), (leeward, j, "I")):
        m = point_on(p0, p1, 0.5)
        out.append(text(m[0] - 14, m[1] - 20, letter))
    out += [text(windward[0] - 8 + (-24 if from_left else 10), 520, "D"),
            text(leeward[0] - 8 + (10 if from_left else -24), 520, "E")]
    out += wind_arrow(x0 - 90 if from_left else x0 + 620, 330, from_left, 70)
    return out


def gable_direction(mono):
    out = ["7 4", text(190, 124 if mono else 123, "e ="), text(490, 124 if mono else 123, "e/4 ="), "7 3",
           text(16, 190, "e = min(b; 2h) mit b = Geb\u00e4udebreite quer zum First")]
    if mono:  # the gable roof's frame ends just below the grid
        out.append(text(16, 580, "Linienlasten je Sparren (+ auf die Dachfl\u00e4che)"))
    if mono:
        out += grid(5, 234, [(360, "c\u256c\\pe,10\u256cr"), (412, "q kN/m")], ["F oben", "F unten", "G", "H", "I"])
        x0, y0, x1, y1 = 1060, 240, 1620, 520
    else:
        out += grid(8, 201, [(357, "c\u256c\\pe,10\u256cr"), (409, "q kN/m")],
                    ["F", "G", "H", "I", "F", "G", "H", "I"])
        x0, y0, x1, y1 = 1400, 60, 1960, 400
    # plan: gable at the left, F along both eaves, G, then H, I
    xs = [x0, x0 + 60, x0 + 200, x1]
    out += ["6 0.03", "24 %d %d %d %d" % (x0, y0, x1, y1), "6 0.01",
            line(xs[1], y0, xs[1], y1), line(xs[2], y0, xs[2], y1),
            line(x0, y0 + 45, xs[1], y0 + 45), line(x0, y1 - 45, xs[1], y1 - 45)]
    if not mono:
        out += [GREY, line(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2), BLACK]
    mid = (y0 + y1) / 2
    out += ["7 3", text(x0 + 18, y0 + 34, "F"), text(x0 + 18, y1 - 12, "F"), text(x0 + 18, mid + 30 if not mono else mid + 8, "G"),
            text(xs[1] + 60, mid + 30 if not mono else mid + 8, "H"), text(xs[2] + 160, mid + 30 if not mono else mid + 8, "I"),
            text(xs[1] - 30, y1 + 30, "e/10"), text(xs[2] - 60, y1 + 30, "e/2")]
    out += wind_arrow(x0 - 110, mid, True, 80)
    return out


def write_directions():
    for name, mono, from_left in (("WindLinksPult", True, True), ("WindRechtsPult", True, False),
                                  ("WindLinks", False, True), ("WindRechts", False, False)):
        columns = 3 if mono else 5
        walls = ((632, "D"), (773, "E")) if mono else ((917, "D"), (1063, "E"))
        out = eaves_header(mono)
        out += grid(columns, 201, EAVES_ROWS, ["F", "G", "H", "I", "J"][:columns], walls)
        out += eaves_sketch(1000 if mono else 1300, mono, from_left)
        width = 1655 if mono else 1938
        write(name, "%s roof, wind %s: zone grid and section" % ("mono-pitch" if mono else "gable",
                                                                 "from the left" if from_left else "from the right"),
              width, 602, out)
    write("WindGiebelPult", "mono-pitch roof, wind on the gable: zone grid and plan", 1655, 602, gable_direction(True))
    write("WindGiebel", "gable roof, wind on the gable: zone grid and plan", 1996, 437, gable_direction(False))


if __name__ == "__main__":
    write_subcases()
    write_directions()
