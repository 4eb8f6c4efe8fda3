// The joint's document (see joint_document.h).
#include "connections/joint_document.h"

#include <string_view>

#include "connections/joint_timber.h"
#include "document/oli_blocks.h"
#include "document/oli_document.h"
#include "design/material.h"

namespace kv {
namespace {

// The position in this list is the load-duration group 0..5 that JointLoad and RafterForce carry,
// so reordering the names would relabel the results without any error.
constexpr const char* kGroups[6] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz - sehr kurz"};

// A group outside 0..5 prints "?" instead of reading past the end of kGroups.
const char* Group_Name(int g) { return g >= 0 && g < 6 ? kGroups[g] : "?"; }

const char* Standard_Text(JointStandard s) {
  return s == JointStandard::DIN_1052 ? "DIN 1052:2008-12" : "DIN EN 1995-1-1:2010-12 mit NA-DE:2013-08";
}

// Opens a table with one title and one heading line and leaves it open, so the caller has to close
// it with Oli_End_Table. The heading is one string whose columns are set with blanks; when a
// caller changes the widths in its row formats, the heading has to follow.
void Table(OliDocument& doc, const std::string& title, const std::string& heading) {
  OliCaption caption;
  caption.titles.push_back(title);
  OliTableLayout layout;
  layout.headings.push_back(heading);
  Oli_Begin_Table(doc, caption, layout);
}

// Prints the values as read from `in`, but takes standard, density and the double-collar flag from
// `d`, because those belong to the design that was carried out.
void Write_Inputs(OliDocument& doc, const JointInput& in, const JointDesign& d, int joint) {
  Write_Chapter_Heading(doc, "Eingangswerte", 1);
  Table(doc, joint == 1 ? "Kehlbalken an linken Sparren" : "Kehlbalken an rechten Sparren",
        "Größe                          Wert          Quelle");
  Oli_Printf(doc, " Bemessungsnorm                 %s\n", Standard_Text(d.standard));
  if (in.eurocode) Oli_Text_Line(doc, "Parametersatz                  " + Sanitize_User_Text(in.nad_name));
  Oli_Text_Line(doc, "Material                       " + Get_Material_Name(in.family, in.grade));
  Oli_Printf(doc, " Rohdichte rho_k                %6.0f kg/m³   %s\n", d.rho_k, Density_Source(in.family));
  // The class is stored from 0, so a stored 1 prints as Nutzungsklasse 2.
  Oli_Printf(doc, " Nutzungsklasse                 %6d\n", in.service_class + 1);
  Oli_Printf(doc, " Sparren h / b                  %6.1f / %.1f cm\n", in.rafter.h, in.rafter.b);
  Oli_Printf(doc, " Kerventiefe am Anschluss       %6.1f cm\n", in.rafter_sides[1].notch);
  // The width covers both boards of a double collar: b = 16 cm with the remark means two boards of
  // 8 cm.
  Oli_Printf(doc, " Kehlbalken h / b               %6.1f / %.1f cm%s\n", in.collar.h, in.collar.b,
             d.layout.double_collar ? " (zwei Zangen je b/2)" : "");
  Oli_Printf(doc, " Dachneigung                    %6.2f °\n", in.pitch);
  Oli_End_Table(doc);
}

void Write_Layout(OliDocument& doc, const JointDesign& d, LayoutOrigin origin) {
  Write_Chapter_Heading(doc, "Verbindungsmittel", 1);
  const JointLayout& l = d.layout;
  Table(doc, origin == LayoutOrigin::STORED ? "gewählte Anordnung" : "Anordnung nach Vorschlag des Programms",
        "Größe                          Wert          Quelle");
  // PROPOSED and DAMAGED share the table title above, since both use the program's proposal. Only
  // these notes tell the reader whether nothing was stored or the stored line did not read; STORED
  // prints neither.
  if (origin == LayoutOrigin::PROPOSED)
    Oli_Text_Line(doc, "Keine Anordnung gespeichert: leichteste Anordnung, die den Nachweis erfüllt.");
  if (origin == LayoutOrigin::DAMAGED)
    Oli_Text_Line(doc, "Gespeicherte Anordnung unlesbar: leichteste Anordnung, die den Nachweis erfüllt.");
  Oli_Printf(doc, " Verbindungsmittel              %s d = %.1f mm%s\n", Fastener_Name(l.kind), l.d,
             l.predrilled ? ", vorgebohrt" : "");
  // The total comes from Fastener_Count rather than from a product formed here, so it agrees with
  // the count in Joint_Figures. The remark depends on the collar first: a single collar is single
  // shear, while a double collar is fastened from both sides with nails or screws and in double
  // shear with the other kinds.
  Oli_Printf(doc, " Reihen x Spalten               %d x %d = %d%s\n", l.rows, l.columns, Fastener_Count(l),
             l.double_collar ? (l.kind == FastenerKind::NAIL || l.kind == FastenerKind::SCREW
                                    ? " (von beiden Seiten)" : " (zweischnittig)")
                             : " (einschnittig)");
  Oli_Printf(doc, " Stahl f_u,k                    %6.0f N/mm²\n", Fastener_Tensile_Strength(l.kind));
  Oli_Printf(doc, " t1 (Kehlbalken) / t2 (Sparren) %6.1f / %.1f mm\n", d.t1, d.t2);
  Oli_Printf(doc, " Fließmoment M_y,Rk             %8.0f Nmm   EN 1995-1-1 Gl. (8.14)/(8.30)\n", d.M_y);
  Oli_Printf(doc, " Ausziehtragfähigkeit F_ax,Rk   %8.0f N     EN 1995-1-1 8.3.2/8.5.2/8.7.2\n", d.F_ax);
  // The limit is a fraction and is printed as a percentage: 0.25 gives 25 %.
  Oli_Printf(doc, " Seilwirkung höchstens          %6.0f %%     EN 1995-1-1 8.2.2 (2)\n",
             100 * Rope_Effect_Limit(l.kind));
  Oli_Printf(doc, " Abstände s1 / s2               %6.0f / %.0f mm\n", d.spacing.s1, d.spacing.s2);
  Oli_End_Table(doc);
}

void Write_Spacings(OliDocument& doc, const JointDesign& d) {
  Write_Chapter_Heading(doc, "Mindestabstände", 1);
  // The cited table follows the rules that apply, not the kind alone: Uses_Bolt_Rules also looks
  // at the diameter. Under the bolt rules a bolt cites 8.4 and another kind 8.5; everything else
  // cites 8.2.
  Table(doc, Uses_Bolt_Rules(d.layout.kind, d.layout.d)
                 ? (d.layout.kind == FastenerKind::BOLT ? "EN 1995-1-1, Tabelle 8.4" : "EN 1995-1-1, Tabelle 8.5")
                 : "EN 1995-1-1, Tabelle 8.2",
        "Abstand                                  erf.      vorh.");
  for (const SpacingCheck& row : d.spacings)
    Oli_Printf(doc, " %-38s %6.0f mm %6.0f mm %s\n", row.name.c_str(), row.required, row.provided,
               row.met() ? "" : "nicht eingehalten");
  Oli_End_Table(doc);
}

// Adds rows to the table its caller has open. modes and johansen are parallel arrays of which the
// first mode_count entries are used, and governing is an index into the same range.
void Write_Modes(OliDocument& doc, const JointCase& c) {
  for (int i = 0; i < c.plane.mode_count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Oli_Printf(doc, " Versagensart (%s)               %8.0f N  (Johansen %8.0f N)%s\n",
               Mode_Name(c.plane.mode_count, i).c_str(), c.plane.modes[k], c.plane.johansen[k],
               i == c.plane.governing ? "  maßgebend" : "");
  }
}

void Write_Governing(OliDocument& doc, const JointDesign& d) {
  // A negative index means that there is no governing case. It must be tested before the cast
  // below, which would turn it into a huge subscript.
  if (d.governing < 0) return;
  const JointCase& c = d.cases[static_cast<std::size_t>(d.governing)];
  Write_Chapter_Heading(doc, "Nachweis der Verbindungsmittel", 1);
  Table(doc, "maßgebende Kombination", "Größe                          Wert          Quelle");
  Oli_Printf(doc, " Situation / KLED               %s / %s\n",
             c.load.situation == 1 ? "außergewöhnlich" : "ständig/vorübergehend", Group_Name(c.load.group));
  Oli_Printf(doc, " N_d / V_d                      %8.2f / %.2f kN\n", c.load.N, c.load.V);
  // The resultant of the two forces in the row above, so it can be checked by hand: N = 3 kN and V
  // = 4 kN give 5 kN.
  Oli_Printf(doc, " F_d = sqrt(N² + V²)            %8.2f kN\n", c.F_d);
  Oli_Printf(doc, " Winkel zur Faser Kehlbalken    %8.1f °\n", c.alpha_collar);
  Oli_Printf(doc, " Winkel zur Faser Sparren       %8.1f °\n", c.alpha_rafter);
  Oli_Printf(doc, " f_h,1,k (Kehlbalken)           %8.2f N/mm²  EN 1995-1-1 Gl. (8.15), (8.16), (8.31)\n", c.f_h1);
  Oli_Printf(doc, " f_h,2,k (Sparren)              %8.2f N/mm²\n", c.f_h2);
  Write_Modes(doc, c);
  // The source is chosen by standard first and then by the number of failure modes: four modes are
  // the double-shear set of Gl. (8.7), otherwise the single-shear set of Gl. (8.6) is cited.
  Oli_Printf(doc, " F_v,Rk je Scherfuge            %8.0f N     %s\n", c.plane.F_v_Rk,
             d.standard == JointStandard::DIN_1052 ? "DIN 1052:2008, 12.2.2"
                                                    : (c.plane.mode_count == 4 ? "EN 1995-1-1 Gl. (8.7)"
                                                                               : "EN 1995-1-1 Gl. (8.6)"));
  Oli_Printf(doc, " n_ef                           %8.2f       EN 1995-1-1 Gl. (8.34)\n", c.n_ef);
  Oli_Printf(doc, " Scherfugen                     %8d\n", c.planes);
  Oli_Printf(doc, " k_mod / gamma_M                %8.2f / %.2f  EN 1995-1-1 Tab. 3.1; NA-DE NDP 2.4.1\n", c.k_mod,
             c.gamma_M);
  // This capacity is for the whole joint in kN, whereas F_v,Rk above is in N for one fastener and
  // shear plane.
  Oli_Printf(doc, " F_v,Rd = k_mod F_v,Rk n_ef / gamma_M %6.2f kN\n", c.F_v_Rd);
  Oli_Printf(doc, " Ausnutzung F_d / F_v,Rd        %8.2f\n", c.utilisation);
  Oli_End_Table(doc);
}

// The largest utilisation of each load-duration group and situation.
void Write_Groups(OliDocument& doc, const JointDesign& d) {
  // Without this test a design without cases would get a table with headings and no rows.
  if (d.cases.empty()) return;
  Table(doc, "maßgebende Kraft je Klasse der Lasteinwirkungsdauer",
        "Situation  KLED               N_d      V_d      F_d   F_v,Rd    U");
  // Rows come out by situation and then by group, whatever the order of d.cases. That allows at
  // most 2 x 6 = 12 rows, and a combination without a case gets none.
  for (int s = 0; s < 2; ++s)
    for (int g = 0; g < 6; ++g) {
      const JointCase* worst = nullptr;
      // The strict comparison keeps the first of equal cases: with utilisations 0.60, 0.85 and
      // 0.85 the second case is printed. `worst` points into d.cases, so the row shows forces and
      // capacity of one and the same case.
      for (const JointCase& c : d.cases)
        if (c.load.situation == s && c.load.group == g && (!worst || c.utilisation > worst->utilisation)) worst = &c;
      if (!worst) continue;
      Oli_Printf(doc, " %-10s %-16s %8.2f %8.2f %8.2f %8.2f %5.2f\n", s == 1 ? "außergew." : "st./vor.",
                 Group_Name(g), worst->load.N, worst->load.V, worst->F_d, worst->F_v_Rd, worst->utilisation);
    }
  Oli_End_Table(doc);
}

void Write_Net_Section(OliDocument& doc, const JointDesign& d) {
  // Both conditions are needed: the check may not apply to this joint, or it may have no governing
  // case, and then net_governing is no valid index.
  if (!d.net_section || d.net_governing < 0) return;
  const NetSectionCase& c = d.net[static_cast<std::size_t>(d.net_governing)];
  Write_Chapter_Heading(doc, "Nettoquerschnitt des Sparrens", 1);
  Table(doc, "EN 1995-1-1 Gl. (6.17) / (6.19)", "Größe                          Wert");
  Oli_Printf(doc, " Bohrungen im Schnitt / h_net   %d / %.1f mm\n", d.holes, d.net_h);
  // Side 0 is below the joint and 1 above, the same order as JointInput::rafter_sides.
  Oli_Printf(doc, " N_d / M_d (%s, KLED %s) %.2f kN / %.2f kNm\n", c.side == 0 ? "unterhalb" : "oberhalb",
             Group_Name(c.force.group), c.force.N, c.force.M);
  Oli_Printf(doc, " sigma_N / f_d                  %6.2f / %.2f N/mm²\n", c.sigma_n, c.f_n);
  Oli_Printf(doc, " sigma_m / f_m,d                %6.2f / %.2f N/mm²\n", c.sigma_m, c.f_m);
  Oli_Printf(doc, " Ausnutzung                     %6.2f\n", c.utilisation);
  Oli_End_Table(doc);
}

// What this design leaves to the engineer, said where the result stands: the
// collar beam's force has a component at right angles to the rafter's grain,
// which the fasteners' capacity does not cover (splitting of the rafter), and
// nails driven from both faces may overlap in the rafter.
void Write_Not_Included(OliDocument& doc, const JointDesign& d) {
  Oli_Text_Line(doc, "Nicht Teil dieses Nachweises, gesondert zu führen:");
  Oli_Text_Line(doc, "- Querzug im Sparren (Aufspalten) aus der Kraftkomponente rechtwinklig");
  // The clause number belongs to the Eurocode only, so a design to DIN 1052 names the subject
  // without a clause.
  Oli_Text_Line(doc, d.standard == JointStandard::EUROCODE ? "  zur Faser (EN 1995-1-1, 8.1.4)"
                                                           : "  zur Faser (Queranschluss)");
  // The same condition prints "von beiden Seiten" in Write_Layout; a new fastener kind driven from
  // both faces has to be added in both places.
  const bool from_both_faces = d.layout.double_collar &&
                               (d.layout.kind == FastenerKind::NAIL || d.layout.kind == FastenerKind::SCREW);
  if (from_both_faces) Oli_Text_Line(doc, "- die Übergreifung der von beiden Seiten eingebrachten Nägel oder Schrauben");
}

void Write_Result(OliDocument& doc, const JointDesign& d) {
  Write_Chapter_Heading(doc, "Ergebnis", 1);
  Table(doc, "Kehlbalkenanschluss", "");
  // A negative utilisation marks a design without a result and is never printed as a number; the
  // reason in d.failure takes its place.
  if (d.utilisation < 0) {
    Oli_Text_Line(doc, "Kein Nachweis: " + d.failure);
  } else {
    // The verdict uses the unrounded value: 1.004 prints as 1.00 and still reads "nicht erfüllt".
    Oli_Printf(doc, " Ausnutzung des Anschlusses U = %.2f %s\n", d.utilisation,
               d.utilisation <= 1.0 ? "(erfüllt)" : "(nicht erfüllt)");
  }
  // Written for a failed design too, and before the table is closed, so the list stands directly
  // under the result.
  Write_Not_Included(doc, d);
  Oli_End_Table(doc);
}

// The document's chapters are sections of one chapter of the roof's
// document: no page header of their own, so no page break at each.
std::string Without_Page_Headers(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  bool skip_argument = false;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // `end` is moved past the line break, so copied lines keep theirs, and a last line without one
    // is kept as it is. For "ab\ncd" the pieces are "ab\n" and "cd".
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + pos, end - pos);
    pos = end;
    // The line after "#PAGEHEADER" is its argument and is dropped whatever it holds. This test has
    // to come before the keyword test, or an argument that looks like the keyword would start
    // another skip.
    if (skip_argument) {
      skip_argument = false;
      continue;
    }
    if (line.starts_with("#PAGEHEADER")) {
      skip_argument = true;
      continue;
    }
    out.append(line);
  }
  return out;
}

}  // namespace

// Each writer appends to the same document, so the order of the calls is the order of the
// chapters. Writers without data add nothing, so a design without a layout that fits can shrink to
// inputs, layout and result.
std::string Joint_Document(const JointInput& in, const JointDesign& design, LayoutOrigin origin, int joint) {
  OliDocument doc;
  Oli_Line(doc, "\n#LIBMASK");
  Oli_Line(doc, "%%FONT%%\\MASKEN.OLI\n");
  Write_Chapter_Heading(doc, "", 0);
  Write_Inputs(doc, in, design, joint);
  Write_Layout(doc, design, origin);
  // Write_Spacings has no test of its own for an empty list, unlike the writers called after it.
  if (!design.spacings.empty()) Write_Spacings(doc, design);
  Write_Governing(doc, design);
  Write_Groups(doc, design);
  Write_Net_Section(doc, design);
  Write_Result(doc, design);
  // Page headers are removed in one pass over the finished text, so no writer has to know that its
  // chapter is embedded in another document.
  return Without_Page_Headers(doc.out);
}

// Fills the figures in two steps: those of the layout and material are there for any design, those
// of the governing case only when there is one.
JointFigures Joint_Figures(const JointDesign& d) {
  JointFigures f;
  f.fastener = Fastener_Name(d.layout.kind);
  f.d = d.layout.d;
  f.n = Fastener_Count(d.layout);
  f.t1 = d.t1;
  f.t2 = d.t2;
  f.rho_k = d.rho_k;
  f.M_yRk = d.M_y;
  f.utilisation = d.utilisation;
  // Embedment strengths, F_vRk, n_ef, F_vRd, F_d and alpha then stay at their default 0.
  if (d.governing < 0) return f;
  const JointCase& c = d.cases[static_cast<std::size_t>(d.governing)];
  f.f_h1k = c.f_h1;
  f.f_h2k = c.f_h2;
  f.F_vRk = c.plane.F_v_Rk;
  f.n_ef = c.n_ef;
  f.F_vRd = c.F_v_Rd;
  f.F_d = c.F_d;
  f.alpha = c.alpha_collar;
  return f;
}

}  // namespace kv
