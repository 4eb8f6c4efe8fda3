// Result blocks of the load chapters (see load_case_results.h).
#include "report/load_case_results.h"

#include <cmath>

#include "report/load_case_roles.h"
#include "report/result_blocks.h"

namespace kv {
namespace {

// Writes the result blocks of the load chapters as command text into the document, with the print
// options deciding which blocks appear. Write_Load_Case_Results covers a single load case,
// Write_Action_Extremes the envelope of one action. Graphic blocks first obtain a layout and its
// size, then write caption and frame, then draw and close the block. Margin and vertical position
// are state of the document that outlasts a block, so a function that shifts the margin for a
// neighbouring table calls Reset_Margin before it returns.
const char* Extremes_Heading(int action) {
  switch (action) {
    case ACTION_G: return "Extremale der Einwirkung ständige Lasten";
    case ACTION_M: return "Extremale der Einwirkung Mannlasten";
    case ACTION_N: return "Extremale der Einwirkung Kehlbalkennutzlast";
    case ACTION_W: return "Extremale der Einwirkung Windlasten";
    default: return "Extremale der Einwirkung Schneelasten";
  }
}

// Third caption line of the extremes graphics.
void Extremes_Source_Line(OliDocument& doc, const LoadChapterData& d, int action) {
  // Permanent loads act together and are summed, whereas the other actions are enveloped over
  // their load cases; the wording follows that difference.
  if (action == ACTION_G)
    Oli_Printf(doc, " Summe aus allen ständigen Lasten\n");
  else
    Oli_Printf(doc, " Extremale aus allen Lastfällen der Einwirkung %s\n",
               d.actions.action[static_cast<std::size_t>(action)].name);
}

// Caption line of a load case's graphic block: "0 0 0" or "0 1 0" with one line.
void Graphic_Caption(OliDocument& doc, const LoadCase& c, ResultCaption caption, bool diagrams) {
  // The number line and the text must agree, so each branch writes both. A lining is named on both
  // kinds of graphic, a live load on the force diagrams only; its deformation figure takes the
  // empty caption.
  if (caption.kind == CAPTION_LINING) {
    Oli_Printf(doc, "0 1 0\n");
    Oli_Printf(doc, diagrams ? " Schnittgrößen: Lastfall %d - Innenausbau (%d)\n"
                             : " Verformungen: Lastfall %d - Innenausbau (%d)\n",
               c.number, caption.lining);
  } else if (caption.kind == CAPTION_LIVE && diagrams) {
    Oli_Printf(doc, "0 1 0\n");
    Oli_Printf(doc, " Schnittgrößen: Lastfall %d - %s\n", c.number, c.name.c_str());
  } else {
    Oli_Printf(doc, "0 0 0\n");
  }
}

// Opens the drawing with its frame from (0, 0) to the size the layout returned. The caller must
// close the block with a "0" line and an empty line after drawing.
void Begin_Graphic(OliDocument& doc, LayoutSize size) {
  Oli_Printf(doc, "0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, size.width, size.height);
}

void Write_Deformations(OliDocument& doc, const LoadChapterData& d, const LoadCase& c, int lc,
                        ResultCaption caption) {
  Write_Chapter_Heading(doc, "Verformungen", 3);
  Set_YPos(doc, 768);
  DrawingLayout layout;
  // Has to run before the drawing, because it fills `layout` as well as returning the frame size.
  const LayoutSize size = Layout_Single(d.roof, 6.0, 5.0, layout);
  Oli_Printf(doc, "#SHOWGRAFIC\n");
  Graphic_Caption(doc, c, caption, false);
  Begin_Graphic(doc, size);
  Draw_Deformation_Figure(doc, d.work, layout, lc);
  Oli_Printf(doc, "0\n\n");
  // The reaction table goes beside the figure: margin 8.0 and position code 1024 follow the code
  // 768 set before the figure. Reset_Margin then ends the shifted state for whatever is written
  // next.
  Set_Margin(doc, 8.0);
  Set_YPos(doc, 1024);
  Set_Layout_2(doc);
  Write_Reaction_Table(doc, d.work, lc);
  Reset_Margin(doc);
}

void Write_Diagrams(OliDocument& doc, const LoadChapterData& d, const LoadCase& c, int lc,
                    ResultCaption caption) {
  Write_Chapter_Heading(doc, "Schnittgrößen: grafisch", 3);
  DrawingLayout layout;
  const LayoutSize size = Layout_Triple(d.roof, 18.0, 5.0, layout);
  Oli_Printf(doc, "#SHOWGRAFIC\n");
  Graphic_Caption(doc, c, caption, true);
  Begin_Graphic(doc, size);
  Draw_Force_Diagrams(doc, d.work, layout, lc);
  Oli_Printf(doc, "0\n\n");
}

void Write_Force_Tables(OliDocument& doc, const LoadChapterData& d, int lc, ResultCaption caption) {
  Write_Chapter_Heading(doc, "Schnittgrößen: tabellarisch", 3);
  // A mono-pitch roof has a single rafter table and returns early. No margin was moved on this
  // path, so none needs resetting.
  if (Is_Mono_Pitch(d.roof)) {
    if (caption.kind == CAPTION_LIVE) OLI_setFlags(doc, 0);
    Write_Force_Table(doc, d.roof, d.work, lc, MEMBER_LEFT_RAFTER);
    return;
  }
  Set_YPos(doc, 768);
  Set_Layout_2(doc);
  OLI_setFlags(doc, 256);
  Write_Force_Table(doc, d.roof, d.work, lc, MEMBER_LEFT_RAFTER);
  // Each further table moves 5.0 to the right and sets position code 1024 again: left rafter at
  // the start, right rafter at 5.0, collar beam at 10.0 if there is one.
  Set_Margin(doc, 5.0);
  Set_YPos(doc, 1024);
  Write_Force_Table(doc, d.roof, d.work, lc, MEMBER_RIGHT_RAFTER);
  if (Has_Collar_Beam(d.roof)) {
    Set_Margin(doc, 10.0);
    Set_YPos(doc, 1024);
    Write_Force_Table(doc, d.roof, d.work, lc, MEMBER_COLLAR_BEAM);
  }
  Reset_Margin(doc);
}

// A value as printed with two decimals: one that rounds to zero shows as
// 0.00, never as -0.00.
double Printed(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

// One reaction value "%7.2f", or the dash of a direction the node is not held in.
void Reaction_Value(OliDocument& doc, bool held, double value) {
  // The dash text is seven characters wide like "%7.2f", so the columns stay aligned between held
  // and free directions.
  if (held) Oli_Printf(doc, "%7.2f", Printed(value));
  else Oli_Printf(doc, "    -  ");
}

void Reaction_Range(OliDocument& doc, bool held, double min, double max) {
  // Fourteen characters replace the two seven-character numbers.
  if (held) Oli_Printf(doc, "%7.2f%7.2f", Printed(min), Printed(max));
  else Oli_Printf(doc, "    -      -  ");
}

// The extreme support reactions as forces of the roof on the supports
// (the negated forces of the supports on the frame).
void Write_Extreme_Reaction_Table(OliDocument& doc, const LoadChapterData& d, int action) {
  const std::size_t a = static_cast<std::size_t>(action);
  Oli_Printf(doc, "#SHOWTABLE\n 1 0 2\n extremale Auflagerreaktionen\n \n");
  // Permanent loads have one value per direction, other actions a minimum and a maximum. The row
  // loop below branches on the same condition, and header and rows must be changed together.
  if (action == ACTION_G) {
    Oli_Printf(doc, " Summe aus allen ständigen Lasten in kN\n");
    Oli_Printf(doc, " 1 0 -1 -1 1\n 6.0\n Lager     H      V\n");
  } else {
    Oli_Printf(doc, " Extremale aus allen Lastfällen der Einwirkung %s in kN\n", d.actions.action[a].name);
    Oli_Printf(doc, " 1 1 -1 -1 2\n 6.0 20.0\n Lager        H             V\n");
    Oli_Printf(doc, "         min    max    min    max\n");
  }
  for (const FrameNode& n : d.work.nodes) {
    // Nodes held in neither direction are no supports and get no row.
    if (!n.fix_x && !n.fix_z) continue;
    const ReactionExtremes& r = n.reaction_extremes[a];
    const char letter = Support_Letter(n.support_number);
    if (action == ACTION_G) {
      Oli_Printf(doc, "   ╬b%c╬r   ", letter);
      // Entry 0 supplies the horizontal force and entry 1 the vertical one. The minus turns the
      // force on the frame into the force on the support.
      Reaction_Value(doc, n.fix_x, -r.max_x[0]);
      Reaction_Value(doc, n.fix_z, -r.max_z[1]);
    } else {
      Oli_Printf(doc, "   ╬b%c╬r  ", letter);
      // Negation swaps the extremes, so the negated maximum is printed as the minimum: a range of
      // 2 to 5 on the frame becomes -5 to -2 on the support.
      Reaction_Range(doc, n.fix_x, -r.max_x[0], -r.min_x[0]);
      Reaction_Range(doc, n.fix_z, -r.max_z[1], -r.min_z[1]);
    }
    Oli_Printf(doc, "\n");
  }
  Oli_Printf(doc, "#END_OF_TEXT\n");
}

void Write_Extreme_Deflections(OliDocument& doc, const LoadChapterData& d, int action) {
  Set_YPos(doc, 768);
  DrawingLayout layout;
  const LayoutSize size = Layout_Single(d.roof, 6.0, 5.0, layout);
  // The 3 matches the lines after the title: the blank one, the one on deformations and the one
  // from Extremes_Source_Line. The forces graphic has one line fewer and writes 2.
  Oli_Printf(doc, "#SHOWGRAFIC\n1 0 3\n extremale Durchbiegungen\n \n Verformungen senkrecht zur Stabachse\n");
  Extremes_Source_Line(doc, d, action);
  Begin_Graphic(doc, size);
  Draw_Action_Envelope(doc, d.work, layout, action, 0, 0);
  Oli_Printf(doc, "0\n\n");
  Set_Margin(doc, 8.0);
  Set_YPos(doc, 1024);
  Set_Layout_2(doc);
  Write_Extreme_Reaction_Table(doc, d, action);
  Reset_Margin(doc);
}

void Write_Extreme_Forces(OliDocument& doc, const LoadChapterData& d, int action) {
  DrawingLayout layout;
  const LayoutSize size = Layout_Triple(d.roof, 18.0, 5.0, layout);
  Oli_Printf(doc, "#SHOWGRAFIC\n1 0 2\n extremale Schnittgrößen\n \n");
  Extremes_Source_Line(doc, d, action);
  Begin_Graphic(doc, size);
  // The last argument is the place in the triple layout, running 0, 1, 2, while the one before
  // selects the quantity and runs 2, 4, 3. The two sequences are independent.
  Draw_Action_Envelope(doc, d.work, layout, action, 2, 0);  // moments
  Draw_Action_Envelope(doc, d.work, layout, action, 4, 1);  // normal forces
  Draw_Action_Envelope(doc, d.work, layout, action, 3, 2);  // shear forces
  Oli_Printf(doc, "0\n\n");
}

}  // namespace

void Set_Margin(OliDocument& doc, double x) { Oli_Printf(doc, "#SETMARGINS\n%d %f 0\n", 257, x); }

// Resets the vertical position along with the margin, so text after side-by-side blocks does not
// continue with the code 1024 placement.
void Reset_Margin(OliDocument& doc) { Oli_Printf(doc, "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n"); }

void Set_YPos(OliDocument& doc, int code) { Oli_Printf(doc, "#SETYPOS\n%d 1\n", code); }

void Set_Layout_2(OliDocument& doc) { Oli_Printf(doc, "#SETLAYOUT\n 2\n"); }

// Both bounds are included, and an empty range (first > last) gives false. It walks the numeric
// values, so the options asked for must be numbered consecutively.
bool Any_Option(const PrintOptions& options, int first, int last) {
  for (int o = first; o <= last; ++o)
    if (options[static_cast<PrintOption>(o)]) return true;
  return false;
}

void Write_Load_Case_Results(OliDocument& doc, const LoadChapterData& d, int lc,
                             ResultCaption caption) {
  const LoadCase* c = Load_Case_At(d.work, lc);
  // An index without a load case writes nothing, not even a heading.
  if (!c) return;
  if (d.options[PO_LOAD_CASE_DEFORMATION]) Write_Deformations(doc, d, *c, lc, caption);
  if (d.options[PO_LOAD_CASE_FORCES_GRAPHIC]) Write_Diagrams(doc, d, *c, lc, caption);
  if (d.options[PO_LOAD_CASE_FORCES_TABLE]) Write_Force_Tables(doc, d, lc, caption);
}

void Write_Action_Extremes(OliDocument& doc, const LoadChapterData& d, int action) {
  // The action is used as an array index further down, so a number out of range ends here.
  if (action < 0 || action >= N_ACTIONS) return;
  const bool deflections = d.options[PO_ACTION_EXTREME_DEFLECTIONS];
  const bool forces = d.options[PO_ACTION_EXTREME_FORCES];
  // Tested before the heading, so that no chapter title stands without content.
  if (!deflections && !forces) return;
  Write_Chapter_Heading(doc, Extremes_Heading(action), 2);
  if (deflections) Write_Extreme_Deflections(doc, d, action);
  if (forces) Write_Extreme_Forces(doc, d, action);
}

}  // namespace kv
