// The snow description and the snow load-case pictures (see snow_description.h).
#include "report/snow_description.h"

#include "model/action_table.h"
#include "report/load_case_roles.h"

namespace kv {

// Produces the snow chapter as a stream of document commands, so the order of the calls is the
// order on the page. The description opens a graphic, lets the site rows fill and close it, then
// sets the list of snow cases beside it and the snow guard note after it. Each load case picture
// copies the calculation's snow values into one plain record, chooses a prepared picture with its
// frame, and writes the numbers over it at positions that fit that picture alone. A changed
// picture or frame therefore needs its text positions changed too.
const char* Building_Model_Text(int drift_type) {
  constexpr const char* kModels[4] = {"freistehend", "Reihenendhaus links", "Reihenhaus mitte",
                                      "Reihenendhaus rechts"};
  return drift_type >= 0 && drift_type < 4 ? kModels[drift_type] : "";
}

namespace {

// The index is not the zone number: 1 gives " 1a" and 2 gives " 2". A value outside the table
// gives an empty text, so the row keeps its label.
const char* Zone_Text(int zone) {
  constexpr const char* kZones[N_SNOW_ZONES] = {" 1", " 1a", " 2", " 2a", " 3"};
  return zone >= 0 && zone < N_SNOW_ZONES ? kZones[zone] : "";
}

// A graphic text "  2 x y «text»" in centimetres.
void Text_Cm(OliDocument& doc, double x, double y, const std::string& text) {
  Oli_Printf(doc, "  2 %f %f «%s»\n", x, y, text.c_str());
}


// The caller must have opened the graphic; the final "0" closes it, so nothing more can be drawn
// afterwards. The four rows lie at y = 0.4, 0.9, 1.4 and 1.9, just inside the height of 2.0 that
// the caller gives the graphic; a fifth row would need a larger one.
void Write_Site_Rows(OliDocument& doc, const RoofSystem& roof) {
  const double label = 0.1, value = 3.0;
  double y = 0.4;
  Oli_Printf(doc, "  7 4\n");
  Text_Cm(doc, label, y, "Schneelastzone:");
  Text_Cm(doc, value, y, Zone_Text(roof.snow.zone));
  y += 0.5;
  Text_Cm(doc, label, y, "h + NN:");
  Oli_Printf(doc, "  2 %f %f «%.0f m»\n", value, y, roof.site_altitude);
  y += 0.5;
  // "s_k:": s written twice, offset, for a bold look; the index k below;
  // the colon after the index, so that the two never overlap.
  Text_Cm(doc, label, y, "s");
  Text_Cm(doc, label + 0.012, y, "s");
  // The smaller style is for the index alone; style 4 has to be restored before the colon and the
  // value.
  Oli_Printf(doc, "  7 3\n");
  Text_Cm(doc, label + 0.2, y + 0.07, "k");
  Text_Cm(doc, label + 0.212, y + 0.07, "k");
  Oli_Printf(doc, "  7 4\n");
  Text_Cm(doc, 0.86, y, ":");
  Text_Cm(doc, 0.872, y, ":");
  Oli_Printf(doc, "  2 %f %f «%.2f kN/m²»\n", value, y, roof.snow.sk);
  // Same bold effect as for the symbol: the value is repeated 0.012 to the right, at 3.012 after
  // 3.0.
  Oli_Printf(doc, "  2 %f %f «%.2f kN/m²»\n", value + 0.012, y, roof.snow.sk);
  y += 0.5;
  Oli_Printf(doc, "  7 4\n");
  Text_Cm(doc, label, y, "Gebäudemodell:");
  Text_Cm(doc, value, y, Building_Model_Text(roof.switches[SW_DRIFT_TYPE]));
  Oli_Printf(doc, "0\n\n");
}

// The left margin of 7.8 keeps the list clear of the graphic, which is 6.5 wide. It has to be
// reset at the end, or the text that follows would stay indented.
void Write_Snow_Case_List(OliDocument& doc, const LoadChapterData& d) {
  Set_Margin(doc, 7.8);
  Set_YPos(doc, 1024);
  Set_Layout_2(doc);
  Oli_Printf(doc, "#SHOWTABLE\n 2 1 0\n \n \n Es werden folgende alternative Lastfälle untersucht.\n");
  Oli_Printf(doc, " 1 0 -1 -1 1\n 3.0\n LF  Bezeichnung\n");
  // Rows carry the numbers of the complete load case list, so they show gaps where cases of other
  // actions lie between the snow cases.
  for (const LoadCase& c : d.work.load_cases)
    if (c.action == ACTION_S)
      Oli_Printf(doc, " %2d  %s %s\n", c.number, Fit_Text(Sanitize_User_Text(c.name), 21).c_str(),
                 Sanitize_User_Text(c.description).c_str());
  Oli_Printf(doc, "#END_OF_TEXT\n");
  Reset_Margin(doc);
}

// A pitch shape of 0 marks a side whose snow is kept from sliding; with no such side there is no
// note. The 0.8 is fixed text and does not follow the calculated coefficients.
void Write_Snow_Guard_Note(OliDocument& doc, const SnowInput& snow) {
  const bool left = snow.pitch_shape_left == 0, right = snow.pitch_shape_right == 0;
  if (!left && !right) return;
  // At least one side is set here, so testing "both" first and then "right" leaves the last text
  // for the left side alone.
  const char* where = left && right ? "auf beiden Dachhälfte" : right ? "auf der rechten Dachhälfte"
                                                                    : "auf der linken Dachhälfte";
  Oli_Printf(doc, "#SHOWTABLE\n 0 0 1\n");
  Oli_Printf(doc, " Anmerkung: Das Abrutschen des Schnees wird %s durch Schneefanggitter o. ä. verhindert. "
                  "Es wird hier mit ã╬\\1╬r = 0.8 gerechnet.\n",
             where);
  Oli_Printf(doc, " 0 0 0 0 0\n");
}

// What the pictures show of the roof: pitches, mu_1 per side and the line
// loads e mu_1 s_k per metre of horizontal projection, as the snow load
// cases were made with them.
struct SnowSides {
  bool mono = true;
  // Kept beside the finished line loads because the drift picture forms its own loads from them
  // with other coefficients.
  double e = 0, sk = 0;
  double alpha_L = 0, alpha_R = 0, mu1_L = 0, mu1_R = 0, q_L = 0, q_R = 0;
  bool overhang_L = false, overhang_R = false;
  double overhang_load_L = 0, overhang_load_R = 0;  // [kN]
};

// Side 0 is the left one and side 1 the right one. Both are copied for a mono-pitch roof as well,
// though its full-load picture reads the left values only.
SnowSides Describe_Sides(const RoofSystem& roof, const SnowLoadValues& v) {
  const SnowSideValues& left = v.side[0];
  const SnowSideValues& right = v.side[1];
  SnowSides s;
  s.mono = Is_Mono_Pitch(roof);
  s.e = v.e;
  s.sk = v.sk;
  s.alpha_L = left.pitch;
  s.alpha_R = right.pitch;
  s.mu1_L = left.mu1;
  s.mu1_R = right.mu1;
  s.q_L = left.line_load;
  s.q_R = right.line_load;
  s.overhang_L = left.overhang;
  s.overhang_R = right.overhang;
  s.overhang_load_L = left.overhang_load;
  s.overhang_load_R = right.overhang_load;
  return s;
}

void Write_Full_Mono_Texts(OliDocument& doc, const SnowSides& s) {
  Oli_Printf(doc, "  2 340  43 «%.0f°»\n", s.alpha_L);
  Oli_Printf(doc, "  2 606 43 «%.2f»\n", s.mu1_L);
  Oli_Printf(doc, "  2 1060 43 «%.2f kN/m»\n", s.q_L);
  // Without an overhang the text is simply left out here, while the gable picture writes "--" in
  // its place.
  if (s.overhang_L) Oli_Printf(doc, "  2 1060 120 «%.2f kN»\n", s.overhang_load_L);
}

// Kind 1 has its load column at x = 1110 and adds the overhang loads; kinds 2 and 3 use another
// picture with the column at 1133 and no overhang rows, hence the early return.
void Write_Gable_Texts(OliDocument& doc, const SnowSides& s, int kind) {
  Oli_Printf(doc, "  2 304  55 «%.0f°»\n", s.alpha_L);
  Oli_Printf(doc, "  2 304 108 «%.0f°»\n", s.alpha_R);
  Oli_Printf(doc, "  2 566 55 «%.2f»\n", s.mu1_L);
  Oli_Printf(doc, "  2 566 108 «%.2f»\n", s.mu1_R);
  if (kind == 1) {
    Oli_Printf(doc, "  2 1110 55 «%.2f kN/m»\n", s.q_L);
    Oli_Printf(doc, "  2 1110 108 «%.2f kN/m»\n", s.q_R);
    if (s.overhang_L) Oli_Printf(doc, "  2 1110 201 «%.2f kN»\n", s.overhang_load_L);
    else Oli_Printf(doc, "  2 1110 201 «--»\n");
    if (s.overhang_R) Oli_Printf(doc, "  2 1110 253 «%.2f kN»\n", s.overhang_load_R);
    else Oli_Printf(doc, "  2 1110 253 «--»\n");
    return;
  }
  // Kind 2 halves the left load and kind 3 the right one. With 2.40 kN/m on both sides, kind 2
  // prints 1.20 on the left and 2.40 on the right.
  Oli_Printf(doc, "  2 1133 55 «%.2f kN/m»\n", kind == 2 ? 0.5 * s.q_L : s.q_L);
  Oli_Printf(doc, "  2 1133 108 «%.2f kN/m»\n", kind == 3 ? 0.5 * s.q_R : s.q_R);
}

void Write_Drift_Texts(OliDocument& doc, const RoofSystem& roof, const SnowSides& s, const SnowDriftValues& v) {
  const int type = roof.switches[SW_DRIFT_TYPE];
  if (s.mono) Oli_Printf(doc, "  2 710 41 «%.0f°»\n", v.pitch);
  Oli_Printf(doc, "  2 339 41 «%.2f»\n", v.mu1);
  Oli_Printf(doc, "  2 339 94 «%.2f»\n", v.mu2);
  Oli_Printf(doc, "  2 339 147 «%.2f»\n", v.limit);
  Oli_Printf(doc, "  2 339 200 «%.2f»\n", v.mu2_used);
  // The drift loads are formed here as e mu s_k, the second with mu2_used and not with mu2. With e
  // = 0.8, s_k = 0.85 and coefficients 0.8 and 1.6 they print as 0.54 and 1.09 kN/m.
  Oli_Printf(doc, "  2 339 271 «%.2f kN/m»\n", s.e * v.mu1 * s.sk);
  Oli_Printf(doc, "  2 339 323 «%.2f kN/m»\n", s.e * v.mu2_used * s.sk);
  if (s.mono) Oli_Printf(doc, "  2 1700 276 «h = %.2f m»\n", v.h);
  else Oli_Printf(doc, "  2 1837 243 «h = %.2f m»\n", v.h);
  // Only the end-house models have this further row, with the ordinary load of the left side for
  // type 1 and of the right side for type 3. At y = 375 it would fall outside the frame of the
  // type 2 picture, which ends at 354.
  if (!s.mono && type == 1) Oli_Printf(doc, "  2 339 375 «%.2f kN/m»\n", s.q_L);
  if (!s.mono && type == 3) Oli_Printf(doc, "  2 339 375 «%.2f kN/m»\n", s.q_R);
}

// The frame is the coordinate line of the graphic, and the name is the picture file without its
// extension. Both point to string literals, so the record can be returned by value.
struct CasePicture {
  const char* frame;
  const char* name;
};

// The picture of a kind. A mono-pitch roof shows its own drift picture for
// every building model: the gable pictures would draw a second rafter.
CasePicture Case_Picture(bool mono, int kind, int drift_type) {
  if (kind == 1) return mono ? CasePicture{" 0 1828 333 0", "SchneeVollPult"} : CasePicture{" 0 2001 397 0", "SchneeVoll"};
  if (kind == 2) return {" 0 2001 279 0", "SchneeLinks"};
  if (kind == 3) return {" 0 2001 279 0", "SchneeRechts"};
  // Tested before the drift type, so that the type has no say for a mono-pitch roof. The last
  // return below serves type 1 and all values other than 2 and 3.
  if (mono) return {" 0 1900 405 0", "SchneeWehePult"};
  if (drift_type == 2) return {" 0 2001 354 0", "SchneeWeheM"};
  if (drift_type == 3) return {" 0 2001 395 0", "SchneeWeheL"};
  return {" 0 2001 395 0", "SchneeWeheR"};
}

}  // namespace

void Write_Snow_Description(OliDocument& doc, const LoadChapterData& d) {
  Write_Chapter_Heading(doc, "Einwirkung der Schneelasten", 2);
  Set_YPos(doc, 768);
  Oli_Printf(doc, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
  Oli_Printf(doc, " %f %f %f %f\n", 0.0, 0.0, 6.5, 2.0);
  Write_Site_Rows(doc, d.roof);
  Write_Snow_Case_List(doc, d);
  Write_Snow_Guard_Note(doc, d.roof.snow);
}

void Write_Snow_Case_Picture(OliDocument& doc, const LoadChapterData& d, const LoadCase& c, int kind) {
  const std::string name = Sanitize_User_Text(c.name);
  // Without the print option for descriptions a small table with number, name and description
  // replaces the picture, and the snow values are not read.
  if (!d.options[PO_LOAD_CASE_DESCRIPTION]) {
    Oli_Printf(doc, "#SHOWTABLE\n 1 1 0\n Lastfall %d: %s\n", c.number, name.c_str());
    Oli_Printf(doc, " %s\n 0 0 0 0 0\n", Sanitize_User_Text(c.description).c_str());
    return;
  }
  const SnowSides s = Describe_Sides(d.roof, d.snow_values);
  const CasePicture picture = Case_Picture(s.mono, kind, d.roof.switches[SW_DRIFT_TYPE]);
  Write_Chapter_Heading(doc, " Lastfall " + std::to_string(c.number) + ": " + name, 2);
  Oli_Printf(doc, "#SHOWGRAFIC\n 0 0 0\n0 0 0\n-2\n%s\n", picture.frame);
  // Each "%%%%" in the format reaches the document as "%%".
  Oli_Printf(doc, "27 0 0 %%%%FONT%%%%\\%s.ocm\n  7 3\n", picture.name);
  // Drift is tested first because its texts handle both roof shapes themselves; the other two
  // writers are each made for one shape.
  if (kind == 4) Write_Drift_Texts(doc, d.roof, s, d.snow_values.drift);
  else if (s.mono) Write_Full_Mono_Texts(doc, s);
  else Write_Gable_Texts(doc, s, kind);
  Oli_Printf(doc, " 0\n");
}

}  // namespace kv
