// Properties every component file must keep, checked on any input by the
// component fuzzer and, on the seed corpus and fixed cases, by the tests:
//   1. every number the readers kept lies in its plausible range;
//   2. a loaded component saves without a non-finite number, and the saved
//      file reads back without damage; once saved again it saves to the same
//      bytes (fixpoint after the file's precision has been applied);
//   3. the calculation on it either succeeds with finite results and
//      utilisations within [0, 1000], or fails and gives the reason in
//      engineering terms (no program step named);
//   4. a file that reads as damaged (a section cut short, a line lost or
//      doubled, a value that does not read) never yields valid results.
// A text that is no component file at all is refused by the loader and not
// checked further. The ranges are listed here field by field, apart from the
// readers' lists, so a field a reader forgets to check shows up.
#pragma once
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/input_clamps.h"
#include "app/component.h"
#include "exchange/results_json.h"
#include "host/headless_host.h"
#include "host/text_file.h"
#include "model/input_ranges.h"

namespace kv_oracle {

struct Ranged {
  double value;
  const kv::ValueRange* range;
};

inline void Add_Extent(std::vector<Ranged>& out, double x1, double z1, double x2, double z2, double dx,
                       double dz, double length) {
  for (double v : {x1, z1, x2, z2, dx, dz}) out.push_back({v, &kv::kRangeCoordinate});
  out.push_back({length, &kv::kRangeLength});
}

inline void Add_Members(std::vector<Ranged>& out, const kv::RoofSystem& r) {
  for (const kv::Member& m : r.members) {
    Add_Extent(out, m.x1, m.z1, m.x2, m.z2, m.dx, m.dz, m.length);
    out.insert(out.end(), {{m.overhang, &kv::kRangeOverhang}, {m.h, &kv::kRangeSection}, {m.b, &kv::kRangeSection}});
    for (const kv::Segment& s : m.segments) {
      Add_Extent(out, s.x1, s.z1, s.x2, s.z2, s.dx, s.dz, s.length);
      for (const kv::Field& f : s.fields) {
        Add_Extent(out, f.x1, f.z1, f.x2, f.z2, f.dx, f.dz, f.length);
        out.insert(out.end(), {{f.notch_depth, &kv::kRangeNotchDepth},
                               {f.buckling_coefficient, &kv::kRangeBucklingCoefficient},
                               {f.effective_length, &kv::kRangeEffectiveLength}, {f.kc, &kv::kRangeBucklingFactor},
                               {f.ref_length, &kv::kRangeRefLength}});
      }
    }
  }
}

inline void Add_Loads(std::vector<Ranged>& out, const kv::RoofSystem& r) {
  const kv::DeadLoadInput& d = r.dead_loads;
  out.push_back({d.unit_weight, &kv::kRangeUnitWeight});
  auto group = [&](const kv::LayerGroup& g) {
    for (const kv::Layer& l : g.layers) out.push_back({l.value, &kv::kRangeSurfaceLoad});
    out.insert(out.end(), {{g.load_sum, &kv::kRangeLayerSum}, {g.line_load, &kv::kRangeLayerLineLoad}});
  };
  group(d.skin);
  for (const kv::LayerGroup& g : d.lining) group(g);
  const kv::LiveLoadInput& l = r.live_loads;
  out.insert(out.end(), {{l.man_load, &kv::kRangePointLoad}, {l.collar_free_start, &kv::kRangeLength},
                         {l.collar_free_end, &kv::kRangeLength}, {l.collar_live_load, &kv::kRangeSurfaceLoad}});
  const kv::WindInput& w = r.wind;
  out.insert(out.end(), {{w.qb, &kv::kRangeVelocityPressure}, {w.altitude_factor, &kv::kRangeWindFactor},
                         {w.qb_eff, &kv::kRangeVelocityPressure}, {w.h, &kv::kRangeBuildingSize},
                         {w.width, &kv::kRangeBuildingSize}, {w.length, &kv::kRangeBuildingSize},
                         {w.qh, &kv::kRangeVelocityPressure}});
  out.push_back({r.snow.sk, &kv::kRangeSnowLoad});
}

inline void Add_Factors(std::vector<Ranged>& out, const kv::ActionTable& t, const kv::CheckSettings& c) {
  for (const kv::Action& a : t.action) {
    for (double v : {a.gamma_sup, a.gamma_inf, a.acc_gamma_sup, a.acc_gamma_inf, a.fire_gamma_sup, a.fire_gamma_inf})
      out.push_back({v, &kv::kRangePartialFactor});
    for (double v : {a.psi_dom, a.psi_sub, a.acc_psi_dom, a.acc_psi_sub, a.sls_psi0, a.sls_psi2, a.fire_psi_dom,
                     a.fire_psi_sub})
      out.push_back({v, &kv::kRangeCombinationFactor});
    out.push_back({a.k_mod, &kv::kRangeKmod});
  }
  out.insert(out.end(), {{c.gamma_m, &kv::kRangeGammaM}, {c.kdef, &kv::kRangeKdef},
                         {c.fire_duration, &kv::kRangeFireDuration}, {c.charring_depth, &kv::kRangeCharringDepth}});
  for (double v : {c.limit_inst, c.limit_inst_cantilever, c.limit_fin, c.limit_fin_cantilever, c.limit_net_fin,
                   c.limit_net_fin_cantilever})
    out.push_back({v, &kv::kRangeDeflectionDivisor});
}

// Property 1: the first kept value outside its range; "" when there is none.
inline std::string First_Value_Out_Of_Range(const kv::ProgramState& s) {
  const kv::RoofSystem& r = s.roof;
  std::vector<Ranged> all = {
      {r.span_left, &kv::kRangeSpan},           {r.span_right, &kv::kRangeSpan},
      {r.pitch_left, &kv::kRangePitch},         {r.pitch_right, &kv::kRangePitch},
      {r.collar_depth, &kv::kRangeCollarDepth}, {r.overhang_left, &kv::kRangeOverhang},
      {r.overhang_right, &kv::kRangeOverhang},  {r.rafter_spacing, &kv::kRangeSpacing},
      {r.end_notch_depth, &kv::kRangeNotchDepth}, {r.site_altitude, &kv::kRangeAltitude},
      {r.overhang_ref_length_left, &kv::kRangeRefLength}, {r.overhang_ref_length_right, &kv::kRangeRefLength}};
  Add_Members(all, r);
  Add_Loads(all, r);
  Add_Factors(all, s.actions, s.checks);
  for (const Ranged& v : all)
    if (!kv::In_Range(v.value, *v.range)) return "value kept out of range: " + kv::Describe_Out_Of_Range(v.value, *v.range);
  // The typed fields hold one of their enumerators whatever the file said.
  using kv::In_Enum_Range;
  const bool typed = In_Enum_Range(r.roof_type, kv::kRoofTypes) && In_Enum_Range(r.ridge_joint, kv::kRidgeJoints) &&
                     In_Enum_Range(r.eaves_left, kv::kEavesTypes) && In_Enum_Range(r.eaves_right, kv::kEavesTypes) &&
                     In_Enum_Range(r.collar_joint_left, kv::kCollarJoints) &&
                     In_Enum_Range(r.collar_joint_right, kv::kCollarJoints) &&
                     In_Enum_Range(r.material_family, kv::kMaterialFamilies);
  if (!typed) return "typed field without an enumerator";
  for (const kv::Purlin& p : r.purlins.purlin)
    if (!kv::In_Enum_Range(p.material_family, kv::kMaterialFamilies)) return "purlin family without an enumerator";
  return "";
}

// A fresh state with the defaults and the prepared national-annex store.
inline void Fresh_State(kv::ProgramState& s, const kv::NadStore& nad) {
  kv::Set_System_Defaults(s.roof);
  s.nad = nad;
}

// Loads `text` as the loader does (without the start-up's set activation).
inline kv::SectionFile Load_Text(kv::ProgramState& s, const std::string& text) {
  kv::SectionFile file;
  file.text = text;
  kv::Read_Component_Sections(file, s);
  return file;
}

// Saves as the save does; returns the text that would be written.
inline std::string Save_Text(kv::ProgramState& s) {
  std::string out;
  kv::Write_Component_Sections(out, kv::Inputs_To_Store(s), s);
  return out;
}

inline std::string First_Line_Difference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t start = a.rfind('\n', i == 0 ? 0 : i - 1);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  auto line = [&](const std::string& t) { return t.substr(from, t.find('\n', from) - from); };
  return "\"" + line(a) + "\" then \"" + line(b) + "\"";
}

// Saves `text` as it reads back into a fresh state; the damage of that read
// in `damage` (empty when it read cleanly).
inline std::string Reload_And_Save(const std::string& text, const kv::NadStore& nad, std::string& damage) {
  kv::ProgramState again;
  Fresh_State(again, nad);
  const kv::SectionFile file = Load_Text(again, kv::Decode_From_Disk(kv::Encode_For_Disk(text)));
  if (!file.damage.empty()) damage = kv::Describe_Damage(file.damage).front();
  kv::Validate_System(again.roof);
  return Save_Text(again);
}

// Property 2 on a loaded, validated state. A value given with more digits
// than the file keeps is rounded by the first save, and the values derived
// from it follow at the next save; from then on the file is a fixpoint.
inline std::string Check_Round_Trip(kv::ProgramState& loaded, const kv::NadStore& nad) {
  const std::string first = Save_Text(loaded);
  if (kv::Writes_Non_Finite_Number(first, loaded.roof)) return "the save would write a non-finite number";
  std::string damage;
  const std::string second = Reload_And_Save(first, nad, damage);
  if (!damage.empty()) return "the saved file reads as damaged: " + damage;
  const std::string third = Reload_And_Save(second, nad, damage);
  if (!damage.empty()) return "the saved file reads as damaged: " + damage;
  if (third != second) return "save, load and save again differ: " + First_Line_Difference(second, third);
  return "";
}

// Every number in the export finite; every utilisation within [0, 1000].
inline std::string First_Bad_Number(const nlohmann::json& j, const std::string& path, bool utilisation) {
  if (j.is_number_float()) {
    const double v = j.get<double>();
    if (!std::isfinite(v)) return path + " is not finite";
    if (utilisation && !(v >= 0 && v <= 1000)) return path + " = " + std::to_string(v) + " outside [0, 1000]";
    return "";
  }
  if (j.is_number() && utilisation && j.get<double>() < 0) return path + " is negative";
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      const bool util = utilisation || key.find("util") != std::string::npos;
      if (std::string bad = First_Bad_Number(value, path + "." + key, util); !bad.empty()) return bad;
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (std::string bad = First_Bad_Number(j[i], path + "[" + std::to_string(i) + "]", utilisation); !bad.empty())
        return bad;
  }
  return "";
}

// Property 3.
inline std::string Check_Calculation(kv::ProgramState& s) {
  const bool ok = kv::Calculate_Results(s);
  if (!ok) {
    if (!s.calc.results_invalid) return "a failed calculation left the results valid";
    if (s.calc.failure.empty()) return "a failed calculation gives no reason";
    for (const char* step : {"_Results", "Resolve_", "Prepare_", "Calc_", "Run_", "Create_", "Build_"})
      if (s.calc.failure.find(step) != std::string::npos)
        return "the reason of a failed calculation names a program step";
    return "";
  }
  if (s.calc.results_invalid || !s.calc.failure.empty()) return "a successful calculation is marked invalid";
  const std::string bad = First_Bad_Number(kv::Results_Json(s.calc, "FUZZ"), "results", false);
  return bad.empty() ? "" : "results called valid, but " + bad;
}

// All three properties on the bytes of a component file. Returns "" when
// they hold (or the bytes are no component file), else the first violation.
inline std::string Check_Component_Properties(std::string_view bytes, const kv::NadStore& nad) {
  const std::string text = kv::Decode_From_Disk(bytes);
  kv::ProgramState state;
  Fresh_State(state, nad);
  const kv::SectionFile file = Load_Text(state, text);  // the values stay checked, damaged or not
  if (!kv::Foreign_File_Reason(text).empty()) return "";  // refused by the loader: never calculated or saved
  state.component_damaged = file.damage.empty() ? 0 : 1;  // as the loader marks it
  if (std::string bad = First_Value_Out_Of_Range(state); !bad.empty()) return bad;
  kv::Validate_System(state.roof);
  kv::ProgramState saved = state;
  if (std::string bad = Check_Round_Trip(saved, nad); !bad.empty()) return bad;
  if (std::string bad = Check_Calculation(state); !bad.empty()) return bad;
  if (state.component_damaged && !state.calc.results_invalid) return "a damaged file yields valid results";
  return "";
}

// The national-annex store of a start-up with the installed data: the
// directories set and the German set active.
inline kv::NadStore Prepared_Nad_Store(const std::string& data_dir) {
  kv::NadStore nad;
  kv::Nad_Configure(nad, data_dir, "/nonexistent-kv-tolp2-dram", {}, kv::Logger{});
  kv::HeadlessHost host;
  host.use_process_env = false;
  static_cast<void>(kv::Nad_Set(nad, host, std::string(kv::NAD_GERMANY_NAME)));  // checked by the runs
  return nad;
}

}  // namespace kv_oracle
