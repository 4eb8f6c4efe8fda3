// Results export as JSON (see results_json.h). Names follow the model;
// units are those of the model: m, kN, kNm, rad, cm for cross-sections and
// notches, kN/m2 for moduli.
#include "exchange/results_json.h"

#include "kv_version.h"

#include "calculation/failure_reason.h"
#include "exchange/check_results_json.h"
#include "exchange/purlins_json.h"
#include "exchange/summary_json.h"
#include "host/text_file.h"
#include "model/section_file.h"

namespace kv {
namespace {

using nlohmann::json;

// kc_fire is the calculation's: the value of the field's element.
json Field_Json(const Field& f, double kc_fire) {
  return {{"support_flags", f.support_flags}, {"lining", f.lining}, {"man_load", File_Flag(f.man_load)},
          {"buckling_check", File_Flag(f.buckling_check)},
          {"ref_length_auto", File_Flag(f.ref_length_auto)},
          {"deflection_check", File_Flag(f.deflection_check)}, {"x1", f.x1}, {"z1", f.z1}, {"x2", f.x2},
          {"z2", f.z2}, {"dx", f.dx}, {"dz", f.dz}, {"length", f.length},
          {"notch_depth", f.notch_depth}, {"buckling_coefficient", f.buckling_coefficient},
          {"effective_length", f.effective_length}, {"kc", f.kc}, {"ref_length", f.ref_length},
          {"kc_fire", kc_fire}};
}

json Segment_Json(const Segment& s, int member, int segment, const WorkingData& work) {
  json fields = json::array();
  for (int k = 0; k < s.field_count && k < N_FIELDS; ++k) {
    // A negative index means that the field has no element; its kc_fire is then written as 0.0
    // instead of reading outside the element list.
    const int e = Field_Element_Index(work, member, segment, k);
    const double kc_fire = e < 0 ? 0.0 : work.elements[static_cast<std::size_t>(e)].kc_fire;
    fields.push_back(Field_Json(s.fields[static_cast<std::size_t>(k)], kc_fire));
  }
  return {{"field_count", s.field_count}, {"x1", s.x1}, {"z1", s.z1}, {"x2", s.x2},
          {"z2", s.z2}, {"dx", s.dx}, {"dz", s.dz}, {"length", s.length}, {"fields", fields}};
}

// The stored segment_count is written as it is, while the list stops at N_SEGMENTS at the latest.
json Member_Json(const Member& m, int index, const WorkingData& work) {
  json segments = json::array();
  for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s)
    segments.push_back(Segment_Json(m.segments[static_cast<std::size_t>(s)], index, s, work));
  return {{"index", index}, {"segment_count", m.segment_count},
          {"lining_on_overhang", m.lining_on_overhang},
          {"man_load_on_overhang", File_Flag(m.man_load_on_overhang)}, {"x1", m.x1}, {"z1", m.z1},
          {"x2", m.x2}, {"z2", m.z2}, {"dx", m.dx}, {"dz", m.dz}, {"length", m.length},
          {"overhang", m.overhang}, {"h", m.h}, {"b", m.b}, {"segments", segments}};
}

// Writes the N_MEMBERS members whether or not the roof uses them, so the position in "members"
// equals the member index. Whether there is a collar beam is told by "has_collar_beam", which is
// derived by Has_Collar_Beam and not a stored value.
json Roof_Json(const RoofSystem& r, const WorkingData& work) {
  json members = json::array();
  for (int i = 0; i < N_MEMBERS; ++i)
    members.push_back(Member_Json(r.members[static_cast<std::size_t>(i)], i, work));
  return {{"roof_type", Enum_Int(r.roof_type)}, {"design_standard", r.design_standard},
          {"has_collar_beam", File_Flag(Has_Collar_Beam(r))}, {"ridge_joint", Enum_Int(r.ridge_joint)},
          {"eaves_left", Enum_Int(r.eaves_left)}, {"eaves_right", Enum_Int(r.eaves_right)},
          {"collar_joint_left", Enum_Int(r.collar_joint_left)},
          {"collar_joint_right", Enum_Int(r.collar_joint_right)},
          {"span_left", r.span_left}, {"span_right", r.span_right},
          {"pitch_left", r.pitch_left}, {"pitch_right", r.pitch_right},
          {"collar_depth", r.collar_depth}, {"overhang_left", r.overhang_left},
          {"overhang_right", r.overhang_right}, {"rafter_spacing", r.rafter_spacing},
          {"end_notch_depth", r.end_notch_depth}, {"site_altitude", r.site_altitude},
          {"material_family", Enum_Int(r.material_family)}, {"grade", r.grade}, {"beech", File_Flag(r.beech)},
          {"service_class", r.service_class}, {"switches", r.switches},
          {"members", members}};
}

// The letter is also the key under which Reaction_Extremes_Json and Extremes_Of file their values,
// so a reader can match those to the factors given here.
json Action_Json(const Action& a) {
  return {{"letter", Action_Letter(a.index)}, {"name", a.name}, {"index", a.index},
          {"load_case_count", a.load_case_count}, {"kled", a.kled},
          {"superposition", a.superposition}, {"expanded", a.expanded},
          {"gamma_sup", a.gamma_sup}, {"gamma_inf", a.gamma_inf}, {"psi_dom", a.psi_dom},
          {"psi_sub", a.psi_sub}, {"k_mod", a.k_mod}, {"acc_gamma_sup", a.acc_gamma_sup},
          {"acc_gamma_inf", a.acc_gamma_inf}, {"acc_psi_dom", a.acc_psi_dom},
          {"acc_psi_sub", a.acc_psi_sub}, {"fire_gamma_sup", a.fire_gamma_sup},
          {"fire_gamma_inf", a.fire_gamma_inf}, {"fire_psi_dom", a.fire_psi_dom},
          {"fire_psi_sub", a.fire_psi_sub}, {"sls_psi0", a.sls_psi0}, {"sls_psi2", a.sls_psi2}};
}

json Reaction_Extremes_Json(const FrameNode& n, const WorkingData& w) {
  json out = json::object();
  for (int a = 0; a < N_ACTIONS; ++a) {
    // Actions without load cases are left out, so that a missing key is not mistaken for extremes
    // of zero.
    if (w.load_case_count[static_cast<std::size_t>(a)] <= 0) continue;
    const ReactionExtremes& x = n.reaction_extremes[static_cast<std::size_t>(a)];
    out[Action_Letter(a)] = {{"max_x", x.max_x}, {"max_z", x.max_z}, {"min_x", x.min_x},
                             {"min_z", x.min_z}};
  }
  return out;
}

// Position and supports are written in any case, the calculated values only for a valid result.
json Node_Json(const FrameNode& n, int index, const WorkingData& w, bool valid) {
  json j = {{"index", index}, {"x", n.x}, {"z", n.z}, {"fix_x", n.fix_x}, {"fix_z", n.fix_z},
            {"support_number", n.support_number}, {"notch_depth", n.notch_depth}};
  // Null stands for two cases: no valid results, or a node that is not held in this direction and
  // so has no reaction there. Each direction is decided on its own.
  j["reactions_x"] = valid && n.fix_x ? json(n.reactions_x) : json(nullptr);
  j["reactions_z"] = valid && n.fix_z ? json(n.reactions_z) : json(nullptr);
  // One held direction is enough for the extremes, whose entry covers x and z together.
  const bool held = n.fix_x || n.fix_z;
  j["reaction_extremes"] = valid && held ? Reaction_Extremes_Json(n, w) : json(nullptr);
  return j;
}

// Writes the loads as stored, without the snow conversion that the frame export applies. The
// load-case index counts from 0 in the record and from 1 here, so index 0 appears as 1.
json Loads_Json(const FrameElement& el) {
  json loads = json::array();
  for (const ElementLoad& l : el.loads)
    loads.push_back({{"load_case", l.load_case + 1}, {"kind", l.kind}, {"direction", l.direction},
                     {"a", l.a}, {"e", l.e}, {"qa", l.qa}, {"qe", l.qe}});
  return loads;
}

// Per load case, per point: n, q, Pn, Pq, u, phi, w, N, M, V.
json Results_Of(const FrameElement& el, std::size_t load_cases) {
  // The stored results are one flat list, load case after load case, with one block of points
  // each. With 5 points, the point 3 of load case 2 is at 2 * 5 + 3 = 13.
  json out = json::array();
  const std::size_t points = el.positions.size();
  for (std::size_t lc = 0; lc < load_cases; ++lc) {
    json rows = json::array();
    // The second condition stops at the end of the stored list. A load case without stored values
    // still adds an empty list, so the position in the outer list remains the load case.
    for (std::size_t s = 0; s < points && lc * points + s < el.results.size(); ++s) {
      const ResultPoint& p = el.results[lc * points + s];
      // The values have no names in the file; their order is the format, so a new value may only
      // be added at the end without moving the others.
      rows.push_back({p.n, p.q, p.Pn, p.Pq, p.u, p.phi, p.w, p.N, p.M, p.V});
    }
    out.push_back(rows);
  }
  return out;
}

// Per action with load cases, per point the 20 envelope values: the maximum
// block (rows N, M, V), the minimum block, w_min, w_max.
json Extremes_Of(const FrameElement& el) {
  json out = json::object();
  for (int a = 0; a < N_ACTIONS; ++a) {
    const std::vector<ActionExtremes>& ext = el.extremes[static_cast<std::size_t>(a)];
    // An action without envelope values gets no key at all.
    if (ext.empty()) continue;
    json rows = json::array();
    for (const ActionExtremes& x : ext) {
      // Flattens the envelope of one point into a plain list. With 20 values, the maximum block
      // takes positions 0 to 8, the minimum block 9 to 17, and the two w values the last two. Note
      // that w_min comes before w_max, while the maximum block comes before the minimum block.
      json v = json::array();
      for (const auto& row : x.max)
        for (double d : row) v.push_back(d);
      for (const auto& row : x.min)
        for (double d : row) v.push_back(d);
      v.push_back(x.w_min);
      v.push_back(x.w_max);
      rows.push_back(v);
    }
    out[Action_Letter(a)] = rows;
  }
  return out;
}

// Stiffness, geometry and loads are input to the calculation and are written even without valid
// results. Positions, results and extremes are null in that case.
json Element_Json(const FrameElement& el, int index, const WorkingData& w, bool valid) {
  json j = {{"index", index}, {"member_type", el.member_type}, {"node_start", el.node_start},
            {"node_end", el.node_end}, {"hinge_start", el.hinge_start},
            {"hinge_end", el.hinge_end}, {"free_end", el.free_end}, {"E", el.E}, {"A", el.A},
            {"I", el.I}, {"length", el.length}, {"dx", el.dx}, {"cos", el.cos}, {"sin", el.sin},
            {"kc", el.kc}, {"kc_fire", el.kc_fire}, {"ref_length", el.ref_length},
            {"loads", Loads_Json(el)}};
  j["positions"] = valid ? json(el.positions) : json(nullptr);
  // The number of load cases divides the flat result list into blocks, so it has to be that of the
  // same calculation record.
  j["results"] = valid ? Results_Of(el, w.load_cases.size()) : json(nullptr);
  j["extremes"] = valid ? Extremes_Of(el) : json(nullptr);
  return j;
}

// The design values the connection program reported for a joint.
json Joint_Figures_Json(const JointFigures& f) {
  return {{"fastener", f.fastener}, {"d", f.d},         {"n", f.n},         {"t1", f.t1},
          {"t2", f.t2},             {"rho_k", f.rho_k}, {"f_h1k", f.f_h1k}, {"f_h2k", f.f_h2k},
          {"M_yRk", f.M_yRk},       {"F_vRk", f.F_vRk}, {"n_ef", f.n_ef},   {"F_vRd", f.F_vRd},
          {"F_d", f.F_d},           {"alpha", f.alpha}, {"utilisation", f.utilisation}};
}

// Per collar-beam joint: the design forces per situation and KLED group
// (the ConnectionEntry order) and what the connection program gave back.
json Connections_Json(const Calculation& calc) {
  json out = json::array();
  // Without a collar beam there are no such joints, and the list stays empty instead of holding
  // two entries without content.
  if (!Has_Collar_Beam(calc.roof)) return out;
  for (int joint = 1; joint <= 2; ++joint) {
    // Joints are numbered 1 and 2 in the file, but the tables count from 0.
    const std::size_t j = static_cast<std::size_t>(joint - 1);
    json forces = json::array();
    // The forces are written even if the check of the joint is switched off; only the outcome
    // below depends on the switch.
    for (const auto& situation : calc.connection_table[j]) {
      json groups = json::array();
      for (const auto& g : situation) groups.push_back(json(g));
      forces.push_back(groups);
    }
    const ConnectionResult& r = calc.connection_results[j];
    const int on = joint == 1 ? calc.checks.connection_left : calc.checks.connection_right;
    json entry = {{"joint", joint}, {"switched_on", on != 0}, {"forces", forces}};
    // Three outcomes are possible: a result with utilisation and message, a failure with its
    // reason, or a check that was not carried out. A joint that is switched on but has neither
    // result nor failure text falls into the last group. "utilisation" is present in all three,
    // null where there is no number.
    if (on && r.result_available) {
      entry["utilisation"] = r.utilisation;
      entry["message"] = r.message;
      // The design values are optional even with a result, so a reader must expect "design" to be
      // missing.
      if (r.has_figures) entry["design"] = Joint_Figures_Json(r.figures);
    } else if (on && !r.failure.empty()) {
      entry["utilisation"] = nullptr;
      entry["status"] = "keine gültige Ausnutzung";
      entry["reason"] = r.failure;
    } else {
      entry["utilisation"] = nullptr;
      entry["status"] = "nicht geführt";
    }
    out.push_back(entry);
  }
  return out;
}

}  // namespace

namespace {

json Project_Json(const ProjectData& p, const OfficeData& office) {
  return {{"site", p.site},       {"position", p.position}, {"client", p.client},
          {"author", p.author},   {"note", p.note},         {"office_name", office.name},
          {"office_address", office.address}};
}

}  // namespace

// Builds the document from the calculation record without changing it. The objects of
// nlohmann::json sort their keys by name, so the order of the assignments below has no effect on
// the file; the order inside the lists is kept.
json Results_Json(const Calculation& calc, const std::string& component_id, const OfficeData& office) {
  const WorkingData& w = calc.work;
  // This one flag decides for nodes and elements whether calculated values or null are written,
  // and it is repeated in the header as "results_invalid".
  const bool valid = !calc.results_invalid;
  json doc = {{"format", "kv-tolp2-results"}, {"version", RESULTS_JSON_VERSION},
              {"program", std::string("KV-TOLP2 ") + kProgramVersion}, {"component", component_id}, {"results_invalid", !valid},
              {"failure_headline", valid ? "" : kNoResultsHeadline}, {"failure", calc.failure},
              {"design_standard", calc.roof.design_standard}, {"project", Project_Json(calc.roof.project, office)},
              {"roof", Roof_Json(calc.roof, calc.work)}};
  json actions = json::array();
  for (const Action& a : calc.actions.action) actions.push_back(Action_Json(a));
  doc["actions"] = actions;
  json cases = json::array();
  for (const LoadCase& lc : w.load_cases)
    cases.push_back({{"number", lc.number}, {"name", lc.name}, {"description", lc.description},
                     {"action", lc.action}});
  doc["load_cases"] = cases;
  // Nodes and elements keep the order of the record. The node_start and node_end of an element are
  // positions in this list, so no node may be skipped.
  json nodes = json::array();
  for (std::size_t i = 0; i < w.nodes.size(); ++i)
    nodes.push_back(Node_Json(w.nodes[i], static_cast<int>(i), w, valid));
  doc["nodes"] = nodes;
  json elements = json::array();
  for (std::size_t i = 0; i < w.elements.size(); ++i)
    elements.push_back(Element_Json(w.elements[i], static_cast<int>(i), w, valid));
  doc["elements"] = elements;
  // This call and Add_Purlins_Json add their parts to the document directly; the other builders
  // return a value that is assigned to a key here.
  Add_Check_Results_Json(doc, calc);
  doc["connections"] = Connections_Json(calc);
  Add_Purlins_Json(doc, calc);
  doc["summary"] = Summary_Json(calc);
  return doc;
}

// Dumps the document with an indent of one blank and a final line break. Text that is not valid
// UTF-8 is replaced by U+FFFD; with the default handler the dump would throw and no file would be
// written. Success and the error text are those of Write_Text_File.
bool Write_Results_Json(const Calculation& calc, const std::string& component_id,
                        const std::filesystem::path& path, std::string* error, const OfficeData& office) {
  // ensure_ascii: every character outside ASCII becomes a \u escape, so the
  // code-page conversion at the file boundary leaves the text unchanged.
  const std::string text =
      Results_Json(calc, component_id, office).dump(1, ' ', true, json::error_handler_t::replace) + "\n";
  return Write_Text_File(path, text, error);
}

}  // namespace kv
