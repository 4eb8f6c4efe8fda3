// A calculated roof and its load chapters written with chosen print
// options, plus readers of the printed reaction tables, for the load
// chapter tests.
#pragma once
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/input_clamps.h"
#include "../installed_data.h"
#include "app/program_state.h"
#include "report/load_chapters.h"

namespace kv_test {

struct CalculatedRoof {
  kv::ProgramState s;
  // The built-in roof of the given type, calculated with the installed data.
  explicit CalculatedRoof(kv::RoofType roof_type = kv::ROOF_GABLE) {
    kv::Set_System_Defaults(s.roof);
    s.roof.roof_type = roof_type;
    kv::Validate_System(s.roof);
    Use_Installed_Data(s);
  }
  bool Calculate() { return kv::Calculate_Results(s); }
  // The load chapters with the given options switched on, all others off.
  std::string Chapters(std::initializer_list<kv::PrintOption> on) const { return Chapters(on, s.nad.active_name); }
  std::string Chapters(std::initializer_list<kv::PrintOption> on, const std::string& annex) const {
    kv::PrintOptions options;
    options.on.fill(false);
    for (kv::PrintOption o : on) options.on[static_cast<std::size_t>(o)] = true;
    kv::OliDocument doc;
    kv::Write_Load_Chapters(doc, {s.calc.roof, s.calc.actions, s.calc.work, options, annex,
                                  &s.calc.wind_tables});
    return doc.out;
  }
};

struct Force {
  double x = 0, z = 0;  // [kN], z downward
};

// The resultant of all loads of load case lc, from the element loads in
// memory: a distributed load (qa + qe)/2 over its length along the element,
// a point load its force; vertical loads act along +z, the others along the
// element's local z = (-sin, cos).
inline Force Load_Resultant(const kv::WorkingData& work, int lc) {
  Force f;
  for (const kv::FrameElement& e : work.elements)
    for (const kv::ElementLoad& l : e.loads) {
      if (l.load_case != lc) continue;
      const double F = l.kind == kv::LOAD_POINT ? l.qa : 0.5 * (l.qa + l.qe) * (e.length - l.a - l.e);
      if (l.direction == kv::DIRECTION_VERTICAL) {
        f.z += F;
      } else {
        f.x += -e.sin * F;
        f.z += e.cos * F;
      }
    }
  return f;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The numbers of a reaction-table row after the support letter ("╬bA╬r");
// a dash ("-") reads as a missing value. Each field is 7 characters wide.
struct ReactionRow {
  char support = '?';
  std::vector<double> values;   // in column order
  std::vector<bool> present;    // false for a dash
};

inline bool Parse_Reaction_Row(const std::string& line, ReactionRow& row) {
  const std::string open = "╬b", close = "╬r";
  const std::size_t b = line.find(open);
  if (line.rfind("   ", 0) != 0 || b == std::string::npos) return false;
  row.support = line[b + open.size()];
  std::size_t p = line.find(close, b);
  if (p == std::string::npos) return false;
  std::istringstream in(line.substr(p + close.size()));
  for (std::string token; in >> token;) {
    row.present.push_back(token != "-");
    row.values.push_back(token == "-" ? 0.0 : std::stod(token));
  }
  return true;
}

}  // namespace kv_test
