// The system chapter (see system_chapter.h).
#include "report/system_chapter.h"

#include "model/sizing_note.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/standard_editions.h"
#include "design/material.h"
#include "host/out_printf.h"

namespace kv {
namespace {

// Writes the system chapter as text commands into an OliDocument. Write_System_Chapter looks at
// the print options and calls the drawing, the value rows and the elastic table in that order. The
// drawing works out one SystemDrawingScale and hands it to its helpers, so axes, dimensions and
// supports pass through the same Draw_Point and stay aligned. The value rows share a ValueRows
// cursor that moves down the page; they are collected in a separate document first, because the
// height of the frame must be written before them.
bool Member_Exists(const RoofSystem& roof, int m) {
  return roof.members[static_cast<std::size_t>(m)].segment_count > 0;
}

// One fixed direction is enough. The support symbols and the notch list both select nodes with
// this test, so they cover the same supports.
bool Is_Held(const FrameNode& n) { return n.fix_x || n.fix_z; }

struct Drawn {
  double x, y;
};

// Maps metres to drawn centimetres. With x0 = 8 and s = 1.5 the point x = -4, z = 3 lands at 2.0 /
// 6.0. The 1.5 cm is part of the 2.5 cm that System_Drawing_Scale adds to the height; the other
// 1.0 cm stays free below the system.
Drawn Draw_Point(const SystemDrawingScale& sc, double x, double z) {
  return {sc.x0 + x * sc.s, z * sc.s + 1.5};
}

// The overhang dimensions over the tips.
void Write_Overhang_Dimensions(OliDocument& doc, const RoofSystem& roof,
                               const SystemDrawingScale& sc) {
  const Member& left = roof.members[0];
  // A length alone is not enough: the eaves type must allow an overhang as well. Overhangs uses
  // the same pair of conditions, so drawing and value row agree.
  if (Eaves_Has_Overhang(roof.eaves_left) && roof.overhang_left > 0) {
    const double xa = Draw_Point(sc, left.x1, left.z1).x;
    Write_Horizontal_Dimension(doc, 0.6, xa, xa + roof.overhang_left * sc.s, 1, roof.overhang_left);
  }
  if (Eaves_Has_Overhang(roof.eaves_right) && roof.overhang_right > 0) {
    // A mono-pitch roof has one rafter that carries both eaves, so its far end x2 takes the place
    // of the right rafter's tip.
    const Member& m = Is_Mono_Pitch(roof) ? roof.members[0] : roof.members[1];
    const double xb = Draw_Point(sc, m.x2, m.z2).x;
    Write_Horizontal_Dimension(doc, 0.6, xb - roof.overhang_right * sc.s, xb, 1, roof.overhang_right);
  }
}

// Field dimensions of every member.
void Write_Field_Dimensions(OliDocument& doc, const RoofSystem& roof, const SystemDrawingScale& sc) {
  // Rises are left out on a mono-pitch roof below 10 degrees: 9.9 gives horizontal dimensions
  // only, 10.0 gives both. A roof with two rafters gets them at every pitch.
  const bool vertical = !Is_Mono_Pitch(roof) || roof.pitch_left >= 10.0;
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Exists(roof, m)) continue;
    const Member& mem = roof.members[static_cast<std::size_t>(m)];
    const bool collar = m == 2;
    const double y_dim = collar ? Draw_Point(sc, mem.x1, mem.z1).y + 1.3 : 0.6;
    for (int g = 0; g < mem.segment_count; ++g) {
      const Segment& seg = mem.segments[static_cast<std::size_t>(g)];
      for (int k = 0; k < seg.field_count; ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        const Drawn a = Draw_Point(sc, f.x1, f.z1), b = Draw_Point(sc, f.x2, f.z2);
        // The ends are sorted because Write_Horizontal_Dimension expects x_a <= x_b: it lengthens
        // the line outwards from both and compares x_b - x_a with the room its text needs.
        Write_Horizontal_Dimension(doc, y_dim, std::min(a.x, b.x), std::max(a.x, b.x),
                                   collar ? 0 : 1, f.dx);
        if (collar || !vertical) continue;
        // The left rafter's rises stand 1 cm inside the left frame edge, those of the right rafter
        // 1 cm inside the right one, both in the 2 cm margins beside the system. The y values may
        // go in unsorted, since Write_Vertical_Dimension orders them.
        if (m == 0) Write_Vertical_Dimension(doc, 1.0, a.y, b.y, 1, f.dz);
        else Write_Vertical_Dimension(doc, sc.width - 1.0, a.y, b.y, 0, f.dz);
      }
    }
  }
}

// Support macros and letters.
void Write_Supports(OliDocument& doc, const WorkingData& work, const SystemDrawingScale& sc) {
  for (const FrameNode& n : work.nodes) {
    if (!Is_Held(n)) continue;
    const Drawn p = Draw_Point(sc, n.x, n.z);
    // The order of the tests matters. Both directions fixed must be asked first; the last branch
    // is then reached only by a node held in x alone, which takes the same macro as a vertical
    // support but with 90.0 as its last number.
    if (n.fix_x && n.fix_z) Oli_Printf(doc, "35 %f %f %f %f P-SFest\n", p.x, p.y, 0.5, 0.0);
    else if (n.fix_z) Oli_Printf(doc, "35 %f %f %f %f P-Fest\n", p.x, p.y, 0.5, 0.0);
    else Oli_Printf(doc, "35 %f %f %f %f P-Fest\n", p.x, p.y, 0.5, 90.0);
    Oli_Printf(doc, "  7 4\n");
    // The letter goes 0.8 cm below the node, clear of the support symbol drawn at the node itself.
    Oli_Printf(doc, "  2 %f %f «%c»\n", p.x - 0.1, p.y + 0.8,
               Support_Letter(n.support_number));
  }
}

// --- system values: one labelled row after the other -------------------------

struct ValueRows {
  // Held by reference: the target document must outlive the rows.
  OliDocument& doc;
  // Height in cm at which the next row is written. Its final value decides how tall the frame
  // becomes.
  double y = 0.4;
};

void Row(ValueRows& r, const char* label, const std::string& value) {
  Oli_Printf(r.doc, "  7 4\n");
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 0.1, r.y, label);
  // The label is written a second time 0.016 cm further right, which makes it look bolder than the
  // value.
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 0.116, r.y, label);
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 3.3, r.y, value.c_str());
  // The cursor moves after writing. Whoever wants to add something to the same row has to save y
  // before calling Row, as Material_Row does.
  r.y += 0.5;
}

// The format must hold exactly one floating-point conversion; nothing here checks it against the
// argument.
std::string Format(const char* format, double a) {
  std::string s;
  Out_Printf(s, format, a);
  return s;
}

// As above with exactly two conversions, filled in the order a, b.
std::string Format(const char* format, double a, double b) {
  std::string s;
  Out_Printf(s, format, a, b);
  return s;
}

std::string Cross_Sections(const RoofSystem& roof) {
  const Member& l = roof.members[0];
  const Member& r = roof.members[1];
  std::string s;
  Out_Printf(s, "b/h in cm: linker Sparren %.1f/%.1f, rechter Sparren %.1f/%.1f", l.b, l.h, r.b, r.h);
  // Relies on Out_Printf appending to s, so that the collar beam follows the two rafters in the
  // same row.
  if (Has_Collar_Beam(roof))
    Out_Printf(s, ", Kehlbalken %.1f/%.1f", roof.members[2].b, roof.members[2].h);
  return s;
}

// The notch list: "an den Lagerpunkten: " with six entries in the first row,
// five in every further row 0.38 cm lower; a row that goes on ends in ", ".
void Notch_Rows(ValueRows& r, const WorkingData& work) {
  std::vector<std::string> entries;
  for (const FrameNode& n : work.nodes) {
    // Written as a negated comparison so that a NaN depth is skipped too, together with supports
    // that have no notch.
    if (!Is_Held(n) || !(n.notch_depth > 0)) continue;
    std::string e;
    Out_Printf(e, "%c: %.1fcm", Support_Letter(n.support_number), n.notch_depth);
    entries.push_back(e);
  }
  // Without entries one ordinary row is written, so the cursor still moves by 0.5 and the rows
  // below keep their places.
  if (entries.empty()) {
    Row(r, "Einkerbungen:", "Es sind keine Einkerbungen definiert.");
    return;
  }
  Oli_Printf(r.doc, "  7 4\n");
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 0.1, r.y, "Einkerbungen:");
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 0.116, r.y, "Einkerbungen:");
  std::string line = "an den Lagerpunkten: ";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A new row starts before the entries with index 6, 11, 16 and so on. Twelve entries thus give
    // rows of 6, 5 and 1, while exactly six stay in one row. The test comes before the entry is
    // added, so no empty row can arise at the end.
    if (i == 6 || (i > 6 && (i - 6) % 5 == 0)) {
      Oli_Printf(r.doc, "  2 %f %f «%s»\n", 3.3, r.y, line.c_str());
      line.clear();
      r.y += 0.38;
    }
    line += entries[i];
    // The separator belongs to the entry before it. When the next entry starts a new row, the row
    // just finished therefore already ends in a comma.
    if (i + 1 < entries.size()) line += ", ";
  }
  Oli_Printf(r.doc, "  2 %f %f «%s»\n", 3.3, r.y, line.c_str());
  // The last row moves the cursor by the usual 0.5, so twelve entries use 2 * 0.38 + 0.5 = 1.26
  // cm.
  r.y += 0.5;
}

std::string Overhangs(const RoofSystem& roof) {
  std::string s;
  const bool left = Eaves_Has_Overhang(roof.eaves_left) && roof.overhang_left > 0;
  const bool right = Eaves_Has_Overhang(roof.eaves_right) && roof.overhang_right > 0;
  s += left ? Format("links: %.2f m, ", roof.overhang_left) : "links: kein, ";
  s += right ? Format(" rechts: %.2f m", roof.overhang_right) : " rechts: kein";
  return s;
}

// The names are compared exactly. Any other spelling, including an empty name, comes out as a
// user-defined annex.
std::string Annex_Text(const std::string& name) {
  if (name == "Deutschland") return "NA-DE (Deutschland)";
  if (name == "EC-Standardparameter") return "kein (hier nur Eurocode-Empfehlungen)";
  return name + " (benutzerdefinierte Parameter)";
}

void Material_Row(ValueRows& r, const RoofSystem& roof) {
  // Row moves r.y on, so the height is kept for the beech remark, which goes into the same row at
  // x = 5.8.
  const double y = r.y;
  Row(r, "Material:", Get_Material_Name(roof.material_family, roof.grade));
  if (roof.material_family == FAMILY_HARDWOOD)
    Oli_Printf(r.doc, "  2 %f %f «%s»\n", 5.8, y, roof.beech ? "(Buche)" : "(keine Buche)");
}

}  // namespace

SystemDrawingScale System_Drawing_Scale(const RoofSystem& roof) {
  double W = roof.span_left, H = roof.members[0].dz;
  if (Is_Mono_Pitch(roof)) {
    // The lower limit keeps 10 / H bounded on a flat roof: at 0.3 m it is 33.3, so for any span
    // above about 0.4 m the width sets the scale.
    H = std::max(H, 0.3);
  } else {
    W += roof.span_right;
    // Both rafters start at the ridge but may reach down to different depths; the deeper one has
    // to fit.
    H = std::max(H, roof.members[1].dz);
  }
  SystemDrawingScale sc;
  // The tighter direction wins. Spans of 4 m and 5 m with a rise of 3 m give min(3.33, 1.5) = 1.5,
  // hence x0 = 8, a width of 17.5 and a height of 7 cm.
  sc.s = std::min(10.0 / H, 13.5 / W);
  // The left span lies at negative x, so the origin moves right by its drawn length plus the 2 cm
  // margin.
  sc.x0 = 2.0 + roof.span_left * sc.s;
  sc.width = 4.0 + W * sc.s;
  sc.height = 2.5 + H * sc.s;
  return sc;
}

void Write_Horizontal_Dimension(OliDocument& doc, double y, double x_a, double x_b,
                                int rafter_flag, double value) {
  // Negated so that NaN is dropped along with zero and negative values.
  if (!(value > 0)) return;
  // Each tick is 0.5 cm long and crosses the line by 0.1 cm; the flag decides on which side the
  // long 0.4 cm part lies.
  const double t1 = rafter_flag ? y - 0.1 : y - 0.4, t2 = rafter_flag ? y + 0.4 : y + 0.1;
  Oli_Printf(doc, " 4 1\n");
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", x_a - 0.1, y, x_b + 0.1, y);
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", x_a, t1, x_a, t2);
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", x_b, t1, x_b, t2);
  Oli_Printf(doc, " 20 0\n  7 3\n 23 1 15\n");
  // The drawn length counts, not the value: 0.50 m is 0.75 cm at a scale of 1.5 and fits, but 0.50
  // cm at a scale of 1.0 and moves off the line.
  if (x_b - x_a >= 0.65)  // >=: a text of 0.65 cm still fits between the ticks
    Oli_Printf(doc, " 9 %.3f %.3f %.3f %.3f %d «%.2f»\n", x_a, y, x_b, y, 210, value);
  else
    Oli_Printf(doc, " 9 %.3f %.3f %.3f %.3f %d «%.2f»\n", x_a, y - 0.3, x_b - 0.15, y - 0.3, 212, value);
  Oli_Printf(doc, "34 %f %f ML_DOT\n", x_a, y);
  Oli_Printf(doc, "34 %f %f ML_DOT\n", x_b, y);
}

void Write_Vertical_Dimension(OliDocument& doc, double x, double y_a, double y_b,
                              int rafter_flag, double value) {
  if (!(value > 0)) return;
  // Rafters slope both ways, so either end may be the higher one; the ticks and the text box below
  // need them sorted.
  const double lo = std::min(y_a, y_b), hi = std::max(y_a, y_b);
  const double t1 = rafter_flag ? x - 0.1 : x - 0.4, t2 = rafter_flag ? x + 0.4 : x + 0.1;
  Oli_Printf(doc, " 4 1\n");
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", x, lo - 0.1, x, hi + 0.1);
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", t1, lo, t2, lo);
  Oli_Printf(doc, " 1 %.3f %.3f %.3f %.3f\n", t1, hi, t2, hi);
  Oli_Printf(doc, "34 %f %f ML_DOT\n", x, lo);
  Oli_Printf(doc, "34 %f %f ML_DOT\n", x, hi);
  Oli_Printf(doc, " 20 0\n  7 3\n 23 1 15\n");
  // The text box is 0.4 cm wide and centred on the line. For a shorter span it moves beyond the
  // larger y, to the left of the line.
  if (hi - lo >= 0.2)
    Oli_Printf(doc, " 9 %.3f %.3f %.3f %.3f %d «%.2f»\n", x - 0.2, lo, x + 0.2, hi, 210, value);
  else
    Oli_Printf(doc, " 9 %.3f %.3f %.3f %.3f %d «%.2f»\n", x - 0.4, hi + 0.1, x - 0.1, hi + 0.2, 212, value);
}

void Write_System_Drawing(OliDocument& doc, const RoofSystem& roof, const WorkingData& work) {
  Oli_Printf(doc, "#SETFLAGS\n");
  Oli_Printf(doc, " %d\n\n", 0);
  // Computed once and passed on; a helper with a scale of its own would no longer match the frame
  // written below.
  const SystemDrawingScale sc = System_Drawing_Scale(roof);
  Write_Chapter_Heading(doc, "statisches System", 2);
  // Opens the graphic. The member lines, dimensions and supports that follow are drawn inside it,
  // so they must all be written before the closing 0 at the end.
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, sc.width, sc.height);
  Oli_Printf(doc, "6 0.1\n\n");
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Exists(roof, m)) continue;
    const Member& mem = roof.members[static_cast<std::size_t>(m)];
    const Drawn a = Draw_Point(sc, mem.x1, mem.z1), b = Draw_Point(sc, mem.x2, mem.z2);
    Oli_Printf(doc, "1 %f %f %f %f\n", a.x, a.y, b.x, b.y);
  }
  Write_Overhang_Dimensions(doc, roof, sc);
  Write_Field_Dimensions(doc, roof, sc);
  Write_Supports(doc, work, sc);
  Oli_Printf(doc, "0\n\n");
}

void Write_System_Values(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                         const std::string& annex_name) {
  const bool mono = Is_Mono_Pitch(roof);
  const bool din = roof.design_standard == STANDARD_DIN;
  Write_Chapter_Heading(doc, "Systemkennwerte", 2);
  // The rows are written first so that the frame grows with them: a notch
  // list of many supports wraps into further rows.
  OliDocument rows;
  // The rows go into the local document, not into doc.
  ValueRows r{rows};
  // A mono-pitch roof has neither ridge nor collar beam to describe, so it gets one row here
  // instead of three.
  if (mono) {
    Row(r, "Dachneigung:", Format("%.2f°", roof.pitch_left));
  } else {
    Row(r, "Dachneigungen:", Format("links: %.2f°  -  rechts: %.2f°", roof.pitch_left, roof.pitch_right));
    // Every ridge joint other than RIDGE_APART is described as hinged.
    Row(r, "Firstpunkt:", roof.ridge_joint != RIDGE_APART
                              ? "Die Sparren sind im Firstpunkt gelenkig miteinander verbunden."
                              : "Berührungsfrei - keine Kraftübertragung der Sparren");
    Row(r, "Kehlbalken:", Has_Collar_Beam(roof) ? "Der Kehlbalken ist mit den Sparren gelenkig verbunden."
                                                : "kein Kehlbalken");
  }
  Row(r, "Sparrenabstand:", Format("%.3f m", roof.rafter_spacing));
  Material_Row(r, roof);
  if (mono) Row(r, "Querschnitt:", Format("b/h in cm: %.1f/%.1f", roof.members[0].b, roof.members[0].h));
  else Row(r, "Querschnitte:", Cross_Sections(roof));
  Notch_Rows(r, work);
  Row(r, "Dachüberstände:", Overhangs(roof));
  Row(r, "Normen:", din ? kDinEditions : kEurocodeEditions);
  if (!din) Row(r, "nat. Anhang:", Annex_Text(annex_name));
  // The height without wrapped notches: ten rows from 0.4 down end at 5.4, plus 0.1 gives 5.5. A
  // mono-pitch roof has two rows fewer, and DIN drops the annex row of 0.5. One wrap of the notch
  // list raises r.y + 0.1 to 5.88, and max takes that instead. A row added or removed above
  // changes these numbers.
  const double fixed = (mono ? 4.5 : 5.5) - (din ? 0.5 : 0.0);
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, 17.5, std::max(fixed, r.y + 0.1));
  // The collected rows are inserted after the frame line and before the closing 0, which puts them
  // inside the graphic.
  doc.out += rows.out;
  Oli_Printf(doc, "0\n\n");
}

void Write_Elastic_Values(OliDocument& doc, const RoofSystem& roof, const WorkingData& work) {
  Oli_Printf(doc, "#SETLAYOUT\n 3\n");
  Write_Chapter_Heading(doc, "elastische Rechenwerte", 2);
  Oli_Printf(doc, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 17.2\n");
  Oli_Printf(doc, " Balken              Länge    E╬\\0,mean╬r    h       b        A        I         W\n");
  Oli_Printf(doc, "   -                   m       N/mm²    cm      cm       cm²      cm╬/4╬r       cm╬/3╬r\n");
  int previous = -1;
  for (const FrameElement& e : work.elements) {
    // One line per run of elements with the same member type. This relies on the elements being
    // grouped by member: a type that returned after another one would be printed again.
    if (e.member_type == previous) continue;
    previous = e.member_type;
    const char* name = " ??????           ";
    if (e.member_type == 0) name = Is_Mono_Pitch(roof) ? " Sparren          " : " Sparren (links)  ";
    else if (e.member_type == 1) name = " Sparren (rechts) ";
    else if (e.member_type == 2) name = " Kehlbalken       ";
    // An unknown type must not index the member array; it falls back to member 0 and keeps the
    // question marks as its name.
    const bool known = e.member_type >= 0 && e.member_type < N_MEMBERS;
    const Member& m = roof.members[static_cast<std::size_t>(known ? e.member_type : 0)];
    Oli_Printf(doc, "%s", name);
    // The factors turn metre-based element values into the units of the table head: 0.016 m² is
    // printed as 160 cm². The last column uses the section in cm directly, so 8/20 gives 20 * 20 *
    // 8 / 6 = 533.3. The field widths must stay in step with the two head lines.
    Oli_Printf(doc, " %7.3f %8.0f %7.1f %7.1f %9.1f %9.1f %9.1f\n", m.length, e.E * 0.001, m.h, m.b,
               e.A * 10000.0, e.I * 1e8, m.h * m.h * m.b / 6.0);
  }
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

// The typed values the roof is calculated with otherwise: the checking
// engineer sees what was entered, what was used and the limit.
void Write_Limited_Inputs(OliDocument& doc, const RoofSystem& roof, const std::vector<InputClamp>& clamps) {
  // Returning before the heading avoids an empty section when nothing was limited.
  if (clamps.empty()) return;
  Write_Chapter_Heading(doc, "Begrenzte Eingabewerte", 2);
  for (const InputClamp& c : clamps) {
    const bool cm = c.input == ClampedInput::SectionHeight || c.input == ClampedInput::SectionWidth ||
                    c.input == ClampedInput::NotchDepth || c.input == ClampedInput::EndNotchDepth;
    const bool deg = c.input == ClampedInput::PitchLeft || c.input == ClampedInput::PitchRight;
    // Whatever is neither a section or notch size nor a pitch is printed in metres. A new
    // ClampedInput with another unit has to be added to one of the two tests above.
    const char* unit = cm ? "cm" : deg ? "°" : "m";
    std::string line;
    Out_Printf(line, "%s: eingegeben %.2f %s, gerechnet mit %.2f %s (", Clamped_Input_Label(roof, c).c_str(), c.typed,
               unit, c.used, unit);
    // Closes the bracket left open by the format above, with the reason inside it.
    Write_Free_Text(doc, line + c.reason + ")");
  }
}

void Write_System_Chapter(OliDocument& doc, const RoofSystem& roof, const WorkingData& work,
                          const PrintOptions& options, const std::string& annex_name,
                          const std::vector<InputClamp>& clamps) {
  // The load structure option counts here although no part below belongs to it: switched on alone,
  // it yields just the level-1 heading.
  if (!options[PO_SYSTEM_DRAWING] && !options[PO_SYSTEM_VALUES] && !options[PO_ELASTIC_VALUES] &&
      !options[PO_LOAD_STRUCTURE])
    return;
  Write_Chapter_Heading(doc, "Systemangaben", 1);
  if (options[PO_SYSTEM_DRAWING]) Write_System_Drawing(doc, roof, work);
  // The sizing note and the limited inputs depend on this option too; without the value rows
  // neither is printed.
  if (options[PO_SYSTEM_VALUES]) {
    Write_System_Values(doc, roof, work, annex_name);
    // Sections taken over from the section search: the one line that says so.
    if (Sizing_Note_Applies(roof.sizing, roof)) Write_Free_Text(doc, roof.sizing.text);
    Write_Limited_Inputs(doc, roof, clamps);
  }
  if (options[PO_ELASTIC_VALUES]) Write_Elastic_Values(doc, roof, work);
}

}  // namespace kv
