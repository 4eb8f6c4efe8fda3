// Man-load and collar-beam live-load generator (see live_load.h).
#include "loads/live_load.h"

#include <optional>
#include <string>

#include "analysis/load_cases.h"

namespace kv {
namespace {

// Running state of the man-load cases: the next number and the force.
struct ManLoads {
  int number = 0;  // load cases created so far
  double Q = 0;    // force [kN], downward
};

// One man-load case with its point load at the horizontal position `a` from
// the element's start.
bool Place_Man_Load(WorkingData& work, FrameElement* el, double a, const std::string& description,
                    ManLoads& man) {
  const std::string name = "Mannlast(" + std::to_string(man.number + 1) + ")";
  const std::optional<int> lc = New_Load_Case(work, ACTION_M, name, description);
  if (!lc) return false;
  // Counted only once the case exists, so the names run without gaps over overhangs and both
  // rafters, which share this state.
  ++man.number;
  return Add_Element_Load(work, el, {LOAD_POINT, DIRECTION_VERTICAL, a, 0, man.Q, man.Q}, *lc);
}

// Horizontal position of the man load in field k of segment s of a rafter:
// mid-field, or at the ridge when the rafters have no contact there.
double Man_Load_Position(const RoofSystem& roof, int member, int s, int k) {
  const Member& m = roof.members[static_cast<std::size_t>(member)];
  const Segment& seg = m.segments[static_cast<std::size_t>(s)];
  const Field& f = seg.fields[static_cast<std::size_t>(k)];
  // Only a two-sided roof whose rafters stand apart at the ridge has free rafter ends there;
  // otherwise the load goes to mid-field.
  const bool ridge_free = !Is_Mono_Pitch(roof) && roof.ridge_joint == RIDGE_APART;
  // The left rafter runs up to the ridge, so its ridge end is the far end of the last field in the
  // last segment.
  if (ridge_free && member == 0 && s == m.segment_count - 1 && k == seg.field_count - 1) return f.dx;
  // The right rafter starts at the ridge, so its ridge end is the start of its very first field.
  if (ridge_free && member == 1 && s == 0 && k == 0) return 0.0;
  return 0.5 * f.dx;
}

// Creates one case for each flagged field. `loaded` runs on across segments and counts flagged
// fields only, and it supplies the field number in the description; the number in the case name
// comes from `man`.
bool Man_Loads_On_Rafter(const RoofSystem& roof, WorkingData& work, int member, ManLoads& man) {
  const Member& m = roof.members[static_cast<std::size_t>(member)];
  int loaded = 0;
  for (int s = 0; s < m.segment_count && s < N_SEGMENTS; ++s) {
    const Segment& seg = m.segments[static_cast<std::size_t>(s)];
    for (int k = 0; k < seg.field_count && k < N_FIELDS; ++k) {
      const Field& f = seg.fields[static_cast<std::size_t>(k)];
      if (!f.man_load) continue;
      ++loaded;
      const std::string description =
          Is_Mono_Pitch(roof)
              ? "auf Sparren Feld " + std::to_string(loaded)
              : std::string("auf ") + (member == 0 ? "linkem" : "rechtem") + " Sparren Feld " +
                    std::to_string(loaded);
      if (!Place_Man_Load(work, Field_Element(work, member, s, k), Man_Load_Position(roof, member, s, k),
                          description, man))
        return false;
    }
  }
  return true;
}

bool Create_Man_Loads(const RoofSystem& roof, WorkingData& work) {
  const double Q = roof.live_loads.man_load;
  if (!roof.switches[SW_MAN_LOAD] || Q == 0) return true;
  ManLoads man{0, Q};
  // The free end of the left overhang is the start of its element, hence position 0.0; on the
  // right it is the far end, at overhang_right.
  if (work.left_overhang >= 0 && roof.members[0].man_load_on_overhang &&
      !Place_Man_Load(work, Element_At(work, work.left_overhang), 0.0, "auf Dachüberstand (links)", man))
    return false;
  // Left overhang, left rafter, right rafter, right overhang: the case numbers therefore run from
  // left to right over the roof.
  for (int member = 0; member < 2; ++member)
    if (roof.members[static_cast<std::size_t>(member)].segment_count > 0 &&
        !Man_Loads_On_Rafter(roof, work, member, man))
      return false;
  if (work.right_overhang >= 0 && roof.members[1].man_load_on_overhang &&
      !Place_Man_Load(work, Element_At(work, work.right_overhang), roof.overhang_right,
                      "auf Dachüberstand (rechts)", man))
    return false;
  return true;
}

bool Create_Collar_Live_Load(const RoofSystem& roof, WorkingData& work) {
  const Member& collar = roof.members[2];
  const LiveLoadInput& live = roof.live_loads;
  // A roof without a collar beam is no failure. This check comes first because the code below
  // reads the collar's length and first segment.
  if (!Has_Collar_Beam(roof) || collar.segment_count <= 0) return true;
  if (!roof.switches[SW_COLLAR_LIVE_LOAD] || live.collar_live_load == 0) return true;
  // Negative free lengths count as 0, so the load cannot reach past the ends of the beam.
  const double start = live.collar_free_start < 0 ? 0 : live.collar_free_start;
  const double end = live.collar_free_end < 0 ? 0 : live.collar_free_end;
  // With a 4.0 m beam and free lengths 1.0 and 0.5, the load runs from 1.0 to 3.5. With 2.5 and
  // 1.5 the stretch is empty, and no case is created.
  if (!(start < collar.dx - end)) return true;  // nothing of the collar beam is loaded
  const double q = Collar_Line_Load(roof);
  const LoadShape load{LOAD_DISTRIBUTED, DIRECTION_VERTICAL, start, end, q, q};
  // Several fields: each field reached gets its own load case.
  int lc = LOAD_CASE_PER_FIELD;
  // A single field needs just one case, created here and passed by number; otherwise the marker
  // value goes to Add_Member_Load in its place.
  if (collar.segments[0].field_count == 1) {
    const std::optional<int> single = New_Load_Case(work, ACTION_N, "Nutzlast", "Nutzlast auf Kehlbalken");
    if (!single) return false;
    lc = *single;
  }
  return Add_Member_Load(roof, work, 2, load, lc);
}

}  // namespace

// For example 2.0 kN/m2 at a spacing of 0.8 m gives 1.6 kN/m.
double Collar_Line_Load(const RoofSystem& roof) { return roof.live_loads.collar_live_load * roof.rafter_spacing; }

void Update_Live_Load_Input(LiveLoadInput& live, double collar_length) {
  // The fixed choices overwrite what was typed; with the switch off, or any other category, the
  // typed value stays.
  if (live.man_load_standard) live.man_load = STANDARD_MAN_LOAD;
  if (live.collar_category == COLLAR_ATTIC) live.collar_live_load = COLLAR_LOAD_ATTIC;
  if (live.collar_category == COLLAR_LIVING) live.collar_live_load = COLLAR_LOAD_LIVING;
  const double sum = live.collar_free_start + live.collar_free_end;
  const double limit = collar_length - COLLAR_MIN_LOADED;
  // A beam of 0.2 m or less has no positive limit, and its lengths stay as they are, since the
  // factor would be zero or negative. Otherwise both shrink in proportion: a 3.0 m beam with 2.0
  // and 1.5 has limit 2.8 and factor 0.8, giving 1.6 and 1.2.
  if (sum > 0 && sum > limit && limit > 0) {
    const double f = limit / sum;
    live.collar_free_start *= f;
    live.collar_free_end *= f;
  }
}

// Man loads come first, so the M cases are numbered before the N cases; if they fail, the collar
// beam is not attempted.
bool Create_Live_Load_Pictures(const RoofSystem& roof, WorkingData& work) {
  return Create_Man_Loads(roof, work) && Create_Collar_Live_Load(roof, work);
}

}  // namespace kv
