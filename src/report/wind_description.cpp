// The wind description (see wind_description.h).
#include "report/wind_description.h"

#include <algorithm>
#include <string>

#include "model/action_table.h"

namespace kv {
namespace {

// Writes the wind chapter as drawing and table commands into one OliDocument, in the order they
// are to appear. Write_Wind_Description drives it: heading, site block and list of wind load
// cases, then, if the option is on, a coefficient picture and a row of sub-case pictures per wind
// direction. No load is calculated here; the numbers come from the roof and from d.wind_values. A
// function that opens a #SHOWGRAFIC block also closes it with a lone 0, so the row, header and
// grid helpers must run in between.
const char* Terrain_Text(int terrain) {
  constexpr const char* kTerrains[N_TERRAINS] = {"Nordseeinsel",        "küstennah",
                                                 "Geländekategorie II", "Binnenland",
                                                 "Geländekategorie III", "Geländekategorie IV"};
  // An index outside the table gives an empty text, so the caller's line then ends after its
  // colon.
  return terrain >= 0 && terrain < N_TERRAINS ? kTerrains[terrain] : "";
}

void Label(OliDocument& doc, double y, const char* text) {
  Oli_Printf(doc, "  7 4\n  2 %f %f «%s»\n", 0.1, y, text);
}

void Write_Site_Rows(OliDocument& doc, const WindInput& w, double altitude) {
  const double value = 2.3;
  double y = 0.4;  // first row; each next 0.5 cm lower
  if (w.qh_auto) {
    Label(doc, y, "Windzone:");
    // The zone is stored counting from 0: a stored 1 prints as 2.
    Oli_Printf(doc, "  2 %f %f «%d»\n", value, y, w.wind_zone + 1);
    y += 0.5;
    Label(doc, y, "h + NN:");
    Oli_Printf(doc, "  2 %f %f «%.0f m»\n", value, y, altitude);
    y += 0.5;
    Label(doc, y, "Faktor:");
    Oli_Printf(doc, "  2 %f %f «%.4f»\n", value, y, w.altitude_factor);
    y += 0.5;
    Label(doc, y, "qref:");
    Oli_Printf(doc, "  2 %f %f «%.2f kN/m²»\n", value, y, w.qb_eff);
  }
  // With qh_auto the four rows above took 0.4 to 1.9, so this is simply the next row. Without them
  // the dimensions start at 1.4, not at the top. q(h) then lands at 4.0 or 3.0, both within the
  // 4.1 that Write_Site_Block gives the block.
  y = w.qh_auto ? 2.4 : 1.4;  // the "h:" row
  const std::pair<const char*, double> dimensions[] = {{"h:", w.h}, {"b:", w.width}, {"d:", w.length}};
  for (const auto& [text, v] : dimensions) {
    Label(doc, y, text);
    Oli_Printf(doc, "  2 %f %f «%.2f m»\n", value, y, v);
    y += 0.5;
  }
  y += 0.1;  // q(h) 0.6 cm below the "d:" row, written twice for a bold look
  Oli_Printf(doc, "  7 4\n");
  Oli_Printf(doc, "  2 %f %f «q(h):»\n", 0.1, y);
  Oli_Printf(doc, "  2 %f %f «q(h):»\n", 0.112, y);
  Oli_Printf(doc, "  2 %f %f «%.2f kN/m²»\n", value, y, w.qh);
  Oli_Printf(doc, "  2 %f %f «%.2f kN/m²»\n", value + 0.012, y, w.qh);
}

void Write_Site_Block(OliDocument& doc, const LoadChapterData& d) {
  const RoofSystem& roof = d.roof;
  const bool din = roof.design_standard == STANDARD_DIN;
  // The terrain is named only where q(h) is determined automatically, and only for DIN or the
  // German annex; the else branch below can therefore name the NA-DE without testing the annex
  // again.
  const bool roughness = roof.wind.qh_auto && (din || d.annex_name == NAD_GERMANY_NAME);
  Set_YPos(doc, 768);
  // The 2 counts the text lines that follow, the blank one and the roughness line. It hangs on the
  // same flag as those lines, and the two must change together.
  Oli_Printf(doc, "#SHOWGRAFIC\n0 %d 0\n", roughness ? 2 : 0);
  if (roughness) {
    Oli_Printf(doc, " \n");
    if (din)
      Oli_Printf(doc, " Bodenrauhigkeitsprofil nach DIN 1055-4:  %s\n", Terrain_Text(roof.wind.terrain));
    else
      Oli_Printf(doc, " Bodenrauhigkeitsprofil nach EC 1-1-4\\NA-DE:  %s\n", Terrain_Text(roof.wind.terrain));
  }
  Oli_Printf(doc, "0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, 9.0, 4.1);
  Write_Site_Rows(doc, roof.wind, roof.site_altitude);
  // Four percent signs in the format leave two in the document, which needs %%FONT%% literally.
  if (Is_Mono_Pitch(roof)) Oli_Printf(doc, "27 5.0 0.25 %%%%FONT%%%%\\W_Pultdach.ocm\n");
  else Oli_Printf(doc, "27 5.0 0.25 %%%%FONT%%%%\\W_Satteldach.ocm\n");
  Oli_Printf(doc, "0\n\n");
}

void Write_Wind_Case_List(OliDocument& doc, const LoadChapterData& d) {
  // Holds for this table only; Reset_Margin at the end has to stay paired with it, or the pictures
  // that follow would inherit the margin.
  Set_Margin(doc, 9.8);
  Set_YPos(doc, 1024);
  Set_Layout_2(doc);
  Oli_Printf(doc, "#SHOWTABLE\n 3 1 0\n \n \n \n Es werden folgende alternative Lastfälle untersucht.\n");
  Oli_Printf(doc, " 1 0 -1 -1 1\n 3.0\n LF  Bezeichnung           Erläuterung\n");
  // Without a wind load case the table keeps its heading and has no rows. The name is sanitized
  // before it is fitted to 21, so the fitting works on the text that is printed.
  for (const LoadCase& c : d.work.load_cases)
    if (c.action == ACTION_W)
      Oli_Printf(doc, " %2d  %s %s\n", c.number, Fit_Text(Sanitize_User_Text(c.name), 21).c_str(),
                 Sanitize_User_Text(c.description).c_str());
  Oli_Printf(doc, "#END_OF_TEXT\n");
  Reset_Margin(doc);
}

// A grid coefficient " 2 x y «+0.00»".
void Coefficient(OliDocument& doc, double x, double y, double c) {
  Oli_Printf(doc, " 2 %.1f %.1f «%+.2f»\n", x, y, c);
}

// A grid line load; one that is not "+0.00" is written again 2 units to the right (bold).
void Line_Load(OliDocument& doc, double x, double y, double q) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.2f", q);
  Oli_Printf(doc, " 2 %.1f %.1f «%s»\n", x, y, text);
  // The rounded text decides, not the number: 0.004 becomes "+0.00" and is written once, 0.006
  // becomes "+0.01" and is written twice.
  if (std::string(text) != "+0.00") Oli_Printf(doc, " 2 %.1f %.1f «%s»\n", x + 2.0, y, text);
}

void Write_Eaves_Grid(OliDocument& doc, const RoofSystem& roof, const WindZoneValues& v) {
  const bool mono = Is_Mono_Pitch(roof);
  const ZoneValue* zones[] = {&v.F, &v.G, &v.H, &v.I, &v.J};
  // A mono-pitch roof takes the first three entries, F, G and H, so the order of the array
  // matters.
  const int columns = mono ? 3 : 5;
  for (int k = 0; k < columns; ++k) {
    const ZoneValue& z = *zones[k];
    // The columns are 142 apart: F at 201, H at 485, J at 769. The wall values below continue to
    // the right of the last column used, at 632 or 917.
    const double x = 201 + 142 * k;
    Coefficient(doc, x, 358, z.c1);
    Line_Load(doc, x, 410, z.q1);
    Coefficient(doc, x, 462, z.c2);
    Line_Load(doc, x, 514, z.q2);
  }
  // The wall values under the overhangs.
  if (Eaves_Has_Overhang(roof.eaves_left)) {
    // D stands with the left eaves and E with the right, each in a fixed column; a side without an
    // overhang leaves its column empty and does not move the other.
    const int x = mono ? 632 : 917;
    Oli_Printf(doc, " 2 %d 358 «%+.2f»\n", x, v.D.c);
    Oli_Printf(doc, " 2 %d 410 «%+.2f»\n", x, v.D.q);
    Oli_Printf(doc, " 2 %d 410 «%+.2f»\n", x + 2, v.D.q);
  }
  if (Eaves_Has_Overhang(roof.eaves_right)) {
    const int x = mono ? 773 : 1063;
    Oli_Printf(doc, " 2 %d 358 «%+.2f»\n", x, v.E.c);
    Oli_Printf(doc, " 2 %d 410 «%+.2f»\n", x, v.E.q);
    Oli_Printf(doc, " 2 %d 410 «%+.2f»\n", x + 2, v.E.q);
  }
}

void Write_Gable_Grid(OliDocument& doc, const RoofSystem& roof, const WindGableValues& g) {
  if (Is_Mono_Pitch(roof)) {
    // Here zone F has an upper and a lower value, which makes five columns in a single grid; other
    // roofs get four columns for each of the two sides.
    const ZoneValue* zones[] = {&g.F_up, &g.F_low, &g.G, &g.H, &g.I};
    for (int k = 0; k < 5; ++k) {
      Coefficient(doc, 234 + 142 * k, 360, zones[k]->c1);
      Line_Load(doc, 234 + 142 * k, 412, zones[k]->q1);
    }
    return;
  }
  for (int side = 0; side < 2; ++side) {
    const GableSideValues& s = g.side[static_cast<std::size_t>(side)];
    const ZoneValue* zones[] = {&s.F, &s.G, &s.H, &s.I};
    for (int k = 0; k < 4; ++k) {
      // The second side continues the first one's columns: side 0 runs from 201 to 627, side 1
      // from 769 to 1195.
      const double x = 201 + 142 * (4 * side + k);
      Coefficient(doc, x, 357, zones[k]->c1);
      Line_Load(doc, x, 409, zones[k]->q1);
    }
  }
}

// e and e/10 as the picture names them, and h/d of the wind direction.
void Write_Eaves_Header(OliDocument& doc, const RoofSystem& roof, const WindStrips& strips, bool from_left) {
  const double e = strips.e_w;
  Oli_Printf(doc, " 2 261 124 «%.2f»\n", e);
  Oli_Printf(doc, " 2 594 124 «%.2f»\n", e / 10);
  if (Is_Mono_Pitch(roof)) {
    Oli_Printf(doc, " 2 301 257 «║ = %.2f°»\n", roof.pitch_left);
    Oli_Printf(doc, " 2 660 257 «h/b = %.2f»\n", strips.h_d);
    return;
  }
  // The slope facing the wind comes first. With 30° left and 45° right, wind from the right prints
  // 45.00 and then 30.00.
  Oli_Printf(doc, " 2 301 257 «║ = %.2f°»\n", from_left ? roof.pitch_left : roof.pitch_right);
  Oli_Printf(doc, " 2 660 257 «║ = %.2f°»\n", from_left ? roof.pitch_right : roof.pitch_left);
  Oli_Printf(doc, " 2 958 257 «h/b = %.2f»\n", strips.h_d);
}

// e and e/4 as the picture names them (on a mono-pitch roof the F strips
// are held within half the rafter; the picture keeps e/4).
void Write_Gable_Header(OliDocument& doc, const RoofSystem& roof, const WindStrips& strips) {
  const double e = strips.e_w;
  if (Is_Mono_Pitch(roof)) {
    Oli_Printf(doc, " 2 261 124 «%.2f m»\n", e);
    Oli_Printf(doc, " 2 594 124 «%.2f m»\n", e / 4);
    Oli_Printf(doc, " 2 460 257 «║ = %.2f°»\n", roof.pitch_left);
    return;
  }
  Oli_Printf(doc, " 2 261 123 «%.2f m»\n", e);
  Oli_Printf(doc, " 2 591 123 «%.2f m»\n", e / 4);
  Oli_Printf(doc, " 2 252 256 «linker Sparren  ║ = %.2f°»\n", roof.pitch_left);
  Oli_Printf(doc, " 2 815 256 «rechter Sparren ║ = %.2f°»\n", roof.pitch_right);
}

// The direction indexes the tables unchecked, so it must lie in 0 to N_WIND_DIRECTIONS - 1, as the
// loop in Write_Wind_Description ensures. The names have to keep the order of the direction
// constants.
const char* Direction_Picture(int direction, bool mono) {
  constexpr const char* kMono[N_WIND_DIRECTIONS] = {"WindLinksPult", "WindRechtsPult", "WindGiebelPult"};
  constexpr const char* kGable[N_WIND_DIRECTIONS] = {"WindLinks", "WindRechts", "WindGiebel"};
  return mono ? kMono[direction] : kGable[direction];
}

const char* Direction_Frame(int direction, bool mono) {
  if (mono) return " 0 1655 602 0";
  // The gable grid has only two rows and ends near 409, so a lower frame is enough; the eaves grid
  // goes down to 514.
  return direction == WIND_ON_GABLE ? " 0 1996 437 0" : " 0 1938 602 0";
}

// The direction picture: zone sizes, pitches and the coefficient grid, from
// the values the direction's load cases were made with. False when the
// direction has none (no picture then).
bool Write_Direction_Picture(OliDocument& doc, const LoadChapterData& d, int direction) {
  const WindLoadValues& w = d.wind_values;
  // For the gable direction this refers to from_right, which is harmless because that case never
  // looks at it.
  const std::optional<WindEavesLoadValues>& eaves = direction == WIND_FROM_LEFT ? w.from_left : w.from_right;
  // Has to come before any output: the optionals are dereferenced below, and a later return would
  // leave a block open.
  if (direction == WIND_ON_GABLE ? !w.on_gable : !eaves) return false;
  const RoofSystem& roof = d.roof;
  const bool mono = Is_Mono_Pitch(roof);
  Oli_Printf(doc, "#SHOWGRAFIC\n1 0 0\n %s\n0 0 0\n-2\n%s\n", Wind_Direction_Name(direction),
             Direction_Frame(direction, mono));
  Oli_Printf(doc, "27 0.0 0.0 %%%%FONT%%%%\\%s.ocm\n 7 4\n", Direction_Picture(direction, mono));
  if (direction == WIND_ON_GABLE) {
    Write_Gable_Header(doc, roof, w.on_gable->strips);
    Write_Gable_Grid(doc, roof, w.on_gable->zones);
  } else {
    Write_Eaves_Header(doc, roof, eaves->strips, direction == WIND_FROM_LEFT);
    Write_Eaves_Grid(doc, roof, eaves->zones);
  }
  Oli_Printf(doc, "0\n\n");
  return true;
}

// The row of sub-case pictures of a direction, each with its name and description.
void Write_Subcase_Row(OliDocument& doc, const LoadChapterData& d, int direction,
                       const std::array<int, N_EAVES_SUBCASES>& cases) {
  const bool mono = Is_Mono_Pitch(d.roof);
  const bool wraps = !mono && direction != WIND_ON_GABLE;
  const int n = Wind_Subcase_Count(direction, mono);
  int shown = 0;
  // Counted ahead of the drawing loop because the frame's height is written before the first
  // picture. A negative entry means that the sub-case has no load case.
  for (int k = 0; k < n; ++k) shown += cases[static_cast<std::size_t>(k)] >= 0;
  constexpr const char* kStems[2][N_WIND_DIRECTIONS] = {{"Wind_SL", "Wind_SR", "Wind_SG"},
                                                        {"Wind_PL", "Wind_PR", "Wind_PG"}};
  Oli_Printf(doc, "#SHOWGRAFIC\n0 1 0\n untersuchte Lastfälle (%s)\n0 0 0\n-2\n",
             Wind_Direction_Name(direction));
  Oli_Printf(doc, "%s\n", wraps && shown >= 5 ? " 0 1938 760 0" : " 0 1938 380 0");
  double x = 0, y = 0;
  for (int k = 0; k < n; ++k) {
    const LoadCase* c = Load_Case_At(d.work, cases[static_cast<std::size_t>(k)]);
    // x does not advance, so the next picture closes the gap. The picture's number still follows
    // k: if only the first and third sub-cases exist, pictures 1 and 3 stand side by side at 0 and
    // 480.
    if (!c) continue;
    Oli_Printf(doc, "27 %.1f %.1f %%%%FONT%%%%\\%s%d.ocm\n", x, y, kStems[mono][direction], k + 1);
    Oli_Printf(doc, " 7 4\n 2 %.1f %.1f «%s»\n", x, y + 330, Sanitize_User_Text(c->name).c_str());
    Oli_Printf(doc, " 7 3\n 2 %.1f %.1f «%s»\n", x, y + 360, Sanitize_User_Text(c->description).c_str());
    x += 480;
    // Four pictures fit in a row: after the fourth x is 1920, and the fifth starts at x = 0, y =
    // 380. That is why five or more need the frame of 760, twice the single height.
    if (wraps && x > 1800) {
      x = 0;
      y += 380;
    }
  }
  Oli_Printf(doc, "0\n\n");
}

}  // namespace

void Write_Wind_Description(OliDocument& doc, const LoadChapterData& d, const LoadCaseRoles& roles) {
  Write_Chapter_Heading(doc, "Einwirkung der Windlasten", 2);
  Write_Site_Block(doc, d);
  Write_Wind_Case_List(doc, d);
  // Without this option the chapter ends after the list of load cases.
  if (!d.options[PO_LOAD_CASE_DESCRIPTION]) return;
  for (int direction = 0; direction < N_WIND_DIRECTIONS; ++direction) {
    const auto& cases = roles.wind[static_cast<std::size_t>(direction)];
    const bool shown = std::any_of(cases.begin(), cases.end(), [](int lc) { return lc >= 0; });
    if (!shown) continue;
    // The sub-case row depends on the picture: a direction without stored wind values gets
    // neither, even if it has load cases.
    if (Write_Direction_Picture(doc, d, direction)) Write_Subcase_Row(doc, d, direction, cases);
  }
}

}  // namespace kv
