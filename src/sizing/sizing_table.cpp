// The section search's table (see sizing_table.h).
#include "sizing/sizing_table.h"

#include <cstdio>
#include <filesystem>

#include "checks/check_results.h"
#include "design/material.h"

namespace kv {
namespace {

// Slots without a section are skipped, and the separator is added only once the text has content.
// The result is empty when no purlin was sized, and Candidate_Text relies on that to leave out the
// word "Pfetten".
std::string Purlin_Text(const SizingCandidate& c) {
  std::string t;
  // The separator is wrapped in std::string because adding the single character of Purlin_Letter
  // to a plain literal would move a pointer instead of appending.
  for (int p = 0; p < N_PURLINS; ++p)
    if (const auto& s = c.purlins[static_cast<std::size_t>(p)])
      t += std::string(t.empty() ? "" : ", ") + Purlin_Letter(p) + " " + Section_Text(*s);
  return t;
}

// The format must take exactly one double. snprintf cuts the text at 31 characters rather than
// writing past the buffer, and the return copies it into a string before the buffer goes away.
std::string Format(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// Prints a candidate on two lines: its sections, then volume, cost and utilisation. Cost and
// governing check disappear when there is none. Labels are four characters wide ("  1." or
// "akt."), so the sections line up.
void Write_Row(std::ostream& out, const RoofSystem& roof, const SizingCandidate& c, const std::string& label) {
  out << label << (c.is_current ? " *" : "  ") << "  " << Candidate_Text(roof, c) << '\n'
      << "       Holz " << Format("%.4f", c.volume) << " m³/m²"
      << (c.cost ? ", Kosten " + Format("%.2f", *c.cost) + " EUR/m²" : std::string())
      << ", max. Ausnutzung " << Format("%.2f", c.utilisation)
      << (c.governing.empty() ? std::string() : " (" + c.governing + ")")
      << (c.passes ? "" : ", nicht erfüllt") << '\n';
}

nlohmann::json Section_Json(const MemberSection& s) { return {{"b_cm", s.b}, {"h_cm", s.h}}; }

// A missing cost is written as null, so that key is present in each candidate. An absent right
// rafter or collar beam loses its key altogether.
nlohmann::json Candidate_Json(const RoofSystem& roof, const SizingCandidate& c) {
  nlohmann::json j = {{"grade", Get_Grade_Name(roof.material_family, c.grade)},
                      {"spacing_m", c.spacing},
                      {"volume_m3_per_m2", c.volume},
                      {"cost_eur_per_m2", c.cost ? nlohmann::json(*c.cost) : nlohmann::json(nullptr)},
                      {"utilisation", c.utilisation},
                      {"governing", c.governing},
                      {"passes", c.passes},
                      {"current", c.is_current}};
  j["rafter_left"] = Section_Json(c.members[0]);
  if (Member_Is_Present(roof, 1)) j["rafter_right"] = Section_Json(c.members[1]);
  if (Member_Is_Present(roof, 2)) j["collar_beam"] = Section_Json(c.members[2]);
  // Starting from an explicit object gives {} when no purlin has a section; a default json value
  // would come out as null.
  nlohmann::json purlins = nlohmann::json::object();
  for (int p = 0; p < N_PURLINS; ++p)
    if (const auto& s = c.purlins[static_cast<std::size_t>(p)]) purlins[std::string(1, Purlin_Letter(p))] = Section_Json(*s);
  j["purlins"] = purlins;
  return j;
}


// Only the options in use are named, but the grades and the limit appear in each text. With just a
// width of 8 set it reads "Breite 8 cm, Sortierklassen ..., Ausnutzung höchstens 1.00".
std::string Options_Text(const RoofSystem& roof, const SizingOptions& o) {
  std::string t;
  auto add = [&](const std::string& s) { t += (t.empty() ? "" : ", ") + s; };
  // One buffer serves all the calls below: the comma expression fills it first, then add receives
  // it as a string of its own, so the next use can overwrite it.
  char buf[64];
  if (o.width) add((std::snprintf(buf, sizeof buf, "Breite %g cm", *o.width), buf));
  if (o.height) add((std::snprintf(buf, sizeof buf, "Höhe %g cm", *o.height), buf));
  std::string grades;
  for (int g : o.grades.empty() ? std::vector<int>{roof.grade} : o.grades)
    grades += (grades.empty() ? "" : " ") + Get_Grade_Name(roof.material_family, g);
  add("Sortierklassen " + grades);
  if (o.vary_spacing) add((std::snprintf(buf, sizeof buf, "Abstand %.2f bis %.2f m", o.spacing_min, o.spacing_max), buf));
  if (o.rafters_may_differ) add("Sparren links und rechts verschieden");
  if (o.collar_any_width) add("Kehlbalken beliebiger Breite");
  add((std::snprintf(buf, sizeof buf, "Ausnutzung höchstens %.2f", o.limit), buf));
  return t;
}

}  // namespace

// The right rafter is named only when its section differs from the left one: 8/20 and 8/22 give
// "Sparren 8/20 / 8/22", two equal ones just "Sparren 8/20".
std::string Candidate_Text(const RoofSystem& roof, const SizingCandidate& c) {
  std::string t = "Sparren " + Section_Text(c.members[0]);
  if (Member_Is_Present(roof, 1) && !(c.members[1] == c.members[0])) t += " / " + Section_Text(c.members[1]);
  if (Member_Is_Present(roof, 2)) t += ", Kehlbalken " + Section_Text(c.members[2]);
  t += ", " + Get_Grade_Name(roof.material_family, c.grade) + ", e = " + Format("%.2f", c.spacing) + " m";
  const std::string purlins = Purlin_Text(c);
  if (!purlins.empty()) t += ", Pfetten " + purlins;
  return t;
}

void Write_Sizing_Table(std::ostream& out, const RoofSystem& roof, const SizingResult& r) {
  out << "Bemessung: " << r.candidates << " von " << r.total << " Kandidaten berechnet (die leichtesten), " << r.passing
      << " davon erfüllen alle Nachweise; "
      << "geordnet nach " << (r.by_cost ? "Kosten je m² Dachfläche" : "Holzvolumen je m² Dachfläche") << '\n';
  if (r.rows.empty()) out << "Kein Kandidat des Katalogs erfüllt alle Nachweise.\n";
  for (std::size_t i = 0; i < r.rows.size(); ++i) Write_Row(out, roof, r.rows[i], Format("%3.0f.", double(i + 1)));
  // A current choice that made the list already carries its star there, so the extra "akt." line
  // is printed only when no row is marked.
  bool listed = false;
  for (const SizingCandidate& c : r.rows) listed = listed || c.is_current;
  if (!listed) Write_Row(out, roof, r.current, "akt.");
}

// Unlike the text table, this writes the current choice even when it is also one of the rows.
nlohmann::json Sizing_Json(const RoofSystem& roof, const SizingResult& r) {
  nlohmann::json rows = nlohmann::json::array();
  for (const SizingCandidate& c : r.rows) rows.push_back(Candidate_Json(roof, c));
  return {{"by_cost", r.by_cost},
          {"total", r.total},
          {"candidates", r.candidates},
          {"passing", r.passing},
          {"rows", rows},
          {"current", Candidate_Json(roof, r.current)}};
}

}  // namespace kv

namespace kv {

std::string Sizing_Note_Text(const RoofSystem& roof, const SizingResult& r, std::size_t row,
                             const std::string& catalogue_file, const SizingOptions& o) {
  std::string t = "Querschnitte aus der Bemessung übernommen (Katalog " +
                  std::filesystem::path(catalogue_file).filename().string() + "; " + Options_Text(roof, o);
  // Takes the first row other than the chosen one: row 1 when row 0 was taken, row 0 for any later
  // choice. A list of one row adds nothing.
  for (std::size_t k = 0; k < r.rows.size(); ++k)
    if (k != row) {
      t += "; nächstbester Kandidat: " + Candidate_Text(roof, r.rows[k]);
      break;
    }
  return t + ")";
}

RoofSystem Roof_Taken_Over(const RoofSystem& roof, const SizingResult& r, std::size_t row,
                           const std::string& catalogue_file, const SizingOptions& o) {
  RoofSystem taken = Roof_With_Candidate(roof, r.rows[row]);
  SizingNote& note = taken.sizing;
  note.present = true;
  for (std::size_t i = 0; i < N_MEMBERS; ++i) {
    // Width and height alternate: a left rafter of 8/20 fills entries 0 and 1 with 8 and 20, and
    // the next member starts at entry 2.
    note.sections[2 * i] = taken.members[i].b;
    note.sections[2 * i + 1] = taken.members[i].h;
  }
  note.grade = taken.grade;
  note.spacing = taken.rafter_spacing;
  // The text gets the original roof, not the changed copy: with no grades in the options,
  // Options_Text names the roof's grade, and that must be the one the search started from.
  note.text = Sizing_Note_Text(roof, r, row, catalogue_file, o);
  return taken;
}

}  // namespace kv
