// Dead-load generator (see dead_load.h).
#include "loads/dead_load.h"

#include <array>
#include <optional>
#include <string>

#include "analysis/load_cases.h"

namespace kv {
namespace {

// Hardwood D18, D24, D30, D35, D40, D50, D60, D70. D60 and D70 take 11.0,
// the unit weight the purlins use for those classes.
constexpr std::array<double, 8> kHardwoodUnitWeight = {7.0, 7.0, 7.0, 8.0, 9.0, 11.0, 11.0, 11.0};

// The two zeros are the free lengths at the start and end, so the load covers the whole length;
// equal end values keep it constant.
LoadShape Uniform_Vertical(double q) { return {LOAD_DISTRIBUTED, DIRECTION_VERTICAL, 0, 0, q, q}; }

// A member counts as present once it has a segment. The index is not checked here, so callers must
// stay within 0 to N_MEMBERS - 1.
bool Member_Exists(const RoofSystem& roof, int m) {
  return roof.members[static_cast<std::size_t>(m)].segment_count > 0;
}

// The self-weight case, created with the first member that has a section.
bool Create_Self_Weight(const RoofSystem& roof, WorkingData& work) {
  const double gamma = roof.dead_loads.unit_weight;
  // Nothing to place counts as success; false is kept for loads that fail. The negated comparison
  // also turns away a NaN.
  if (!roof.switches[SW_DEAD_WEIGHT] || !(gamma > 0)) return true;
  std::optional<int> lc;
  for (int m = 0; m < N_MEMBERS; ++m) {
    if (!Member_Exists(roof, m)) continue;
    const Member& member = roof.members[static_cast<std::size_t>(m)];
    // For example 20 cm x 8 cm is 160 cm2, or 0.016 m2; at 5.0 kN/m3 this gives a line load of
    // 0.08 kN/m.
    const double area = member.h * member.b * 0.0001;  // cm2 -> m2
    // This test must stand before the case is created, otherwise members without a section would
    // leave an empty load case behind.
    if (!(area > 0)) continue;
    // All members share this one case: the first that gets here creates it and the later ones
    // reuse the number.
    if (!lc) lc = New_Load_Case(work, ACTION_G, "Eigengewicht", "Eigengewicht der tragenden Konstruktion");
    if (!lc || !Add_Member_Load(roof, work, m, Uniform_Vertical(area * gamma), *lc)) return false;
  }
  return true;
}

bool Create_Skin(const RoofSystem& roof, WorkingData& work) {
  const double q = roof.dead_loads.skin.line_load;
  if (!roof.switches[SW_OUTER_SKIN] || !(q > 0)) return true;
  const std::optional<int> lc = New_Load_Case(work, ACTION_G, "Außenhaut", "Eigengewicht der Außenhaut");
  if (!lc) return false;
  // Members 0 and 1 are the left and right rafter; the collar beam, member 2, carries no skin.
  for (int m = 0; m < 2; ++m)
    if (Member_Exists(roof, m) && !Add_Member_Load(roof, work, m, Uniform_Vertical(q), *lc)) return false;
  return true;
}

// Adds the lining load to one element, creating the load case first.
bool Load_Element(WorkingData& work, FrameElement* el, int i, double q, std::optional<int>& lc) {
  // The caller's `lc` is passed by reference, so the first loaded element of a lining creates the
  // case and the following ones join it.
  if (!lc) {
    // Linings are counted from 0 in the code and from 1 in the name: i = 0 becomes
    // "Innenausbau(1)".
    const std::string name = "Innenausbau(" + std::to_string(i + 1) + ")";
    lc = New_Load_Case(work, ACTION_G, name, "Eigengewicht des Innenausbaus");
  }
  return lc && Add_Element_Load(work, el, Uniform_Vertical(q), *lc);
}

// The same index i picks the layer group, the switch and the flags on overhangs and fields, so the
// lining switches must follow SW_LINING_1 without a gap.
bool Create_Lining(const RoofSystem& roof, WorkingData& work, int i) {
  const double q = roof.dead_loads.lining[static_cast<std::size_t>(i)].line_load;
  if (!roof.switches[static_cast<std::size_t>(SW_LINING_1 + i)] || !(q > 0)) return true;
  std::optional<int> lc;
  // A negative overhang index means there is no such element, so it is tested before the lookup.
  if (work.left_overhang >= 0 && roof.members[0].lining_on_overhang[static_cast<std::size_t>(i)] &&
      !Load_Element(work, Element_At(work, work.left_overhang), i, q, lc))
    return false;
  if (work.right_overhang >= 0 && roof.members[1].lining_on_overhang[static_cast<std::size_t>(i)] &&
      !Load_Element(work, Element_At(work, work.right_overhang), i, q, lc))
    return false;
  for (int mi = 0; mi < N_MEMBERS; ++mi) {
    const Member& m = roof.members[static_cast<std::size_t>(mi)];
    // The second bound keeps the index inside the array even if the stored count is larger; the
    // field loop does the same.
    for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s) {
      const Segment& seg = m.segments[static_cast<std::size_t>(s)];
      for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
        const Field& f = seg.fields[static_cast<std::size_t>(k)];
        if (f.lining[static_cast<std::size_t>(i)] && !Load_Element(work, Field_Element(work, mi, s, k), i, q, lc))
          return false;
      }
    }
  }
  return true;
}

}  // namespace

double Material_Unit_Weight(MaterialFamily material_family, int grade) {
  if (material_family != FAMILY_HARDWOOD) return 5.0;
  // The 0 tells Update_Unit_Weight to keep the value it has. Within the table, grade 4 (D40) gives
  // 9.0.
  if (grade < 0 || grade >= static_cast<int>(kHardwoodUnitWeight.size())) return 0.0;
  return kHardwoodUnitWeight[static_cast<std::size_t>(grade)];
}

void Update_Unit_Weight(DeadLoadInput& dead, MaterialFamily material_family, int grade) {
  if (!dead.unit_weight_auto) {
    if (!(dead.unit_weight >= UNIT_WEIGHT_MIN)) dead.unit_weight = UNIT_WEIGHT_MIN;
    return;
  }
  const double gamma = Material_Unit_Weight(material_family, grade);
  if (gamma > 0) dead.unit_weight = gamma;
}

void Update_Layer_Sums(DeadLoadInput& dead, double rafter_spacing) {
  auto update = [rafter_spacing](LayerGroup& g) {
    // Starting from 0 makes repeated calls give the same sum. Active layers of 0.55 and 0.10 add
    // up to 0.65, and a spacing of 0.8 makes the line load 0.52.
    g.load_sum = 0;
    for (const Layer& l : g.layers)
      if (l.active) g.load_sum += l.value;
    g.line_load = g.load_sum * rafter_spacing;
  };
  update(dead.skin);
  for (LayerGroup& g : dead.lining) update(g);
}

// The call order fixes the order of the cases: self-weight, skin, then linings. A failure stops at
// once and leaves the cases created so far in `work`.
bool Create_Dead_Load_Pictures(const RoofSystem& roof, WorkingData& work) {
  if (!Create_Self_Weight(roof, work) || !Create_Skin(roof, work)) return false;
  for (int i = 0; i < N_LININGS; ++i)
    if (!Create_Lining(roof, work, i)) return false;
  return true;
}

}  // namespace kv
