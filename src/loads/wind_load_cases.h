// The wind generator: the load cases of the wind action W for wind from the
// left, from the right and on the gable. The coefficient routines
// (wind_coefficients.h) give, per roof zone, the line loads on one rafter
// (c_pe x q(h) x e, perpendicular to the rafter, + onto the roof surface);
// this file places them on the stretches of the rafters that the zones
// cover, and the wall pressure under the overhangs. It runs third of the
// generators, after dead, man and live loads and before snow
// (model -> loads -> solution).
//
// Creation order: "Wind von links (1)" to "(8)", "Wind von rechts (1)" to
// "(8)", "Wind auf Giebel (1)" to "(3)"; a mono-pitch roof has four sub-cases
// per eaves direction. An eaves sub-case is created when it exists (it has
// loads of its kind) and the user chose it.
#pragma once
#include <optional>
#include <vector>

#include "analysis/working_data.h"
#include "host/logger.h"
#include "nad/nad_store.h"
#include "loads/wind_coefficients.h"
#include "loads/wind_pressure.h"
#include "loads/wind_snow_load_plan.h"
#include "model/roof_system.h"

namespace kv {

// The zone values of wind from the left or from the right for the roof with
// its present wind input: h/d and strip of the eaves direction, the
// windward pitch (and on a gable roof the leeward one), q(h) and the rafter
// spacing, through the coefficient routine of the roof type. Returns true and
// fills `v`; 0 (logged) when a table is missing.
[[nodiscard]] bool Wind_Eaves_Values(const RoofSystem& roof, const WindTables& tables, bool from_left,
                      WindZoneValues& v, const Logger& log);

// The same for wind on the gable.
[[nodiscard]] bool Wind_Gable_Values(const RoofSystem& roof, const WindTables& tables, WindGableValues& g,
                      const Logger& log);

// The values the load cases of one wind direction are made with: the zone
// sizes and, per zone, the coefficients and line loads.
struct WindEavesLoadValues {
  WindStrips strips;     // e, the strip depth o = e/10 of F and G, h/d
  WindZoneValues zones;  // walls D, E and roof zones F to J
};
struct WindGableLoadValues {
  WindStrips strips;      // e, the width u of the F strips, h/d
  WindGableValues zones;  // the zones of each roof side
};

// Per wind direction the values its load cases were made with; a
// direction that is switched off (or whose table is missing) has none.
struct WindLoadValues {
  std::optional<WindEavesLoadValues> from_left;
  std::optional<WindEavesLoadValues> from_right;
  std::optional<WindGableLoadValues> on_gable;
};

// The values of wind direction `direction` (WIND_FROM_LEFT, WIND_FROM_RIGHT,
// WIND_ON_GABLE), whatever its switch: returns true and sets that
// direction's entry of `out`; returns false (logged) when a table is
// missing, then the entry is left empty. The other entries stay.
[[nodiscard]] bool Wind_Direction_Values(const RoofSystem& roof, const WindTables& tables, int direction,
                                         const Logger& log, WindLoadValues& out);

// The wind load cases of the roof with its present wind input (the caller
// runs Update_Velocity_Pressure first). Returns true and fills `cases`;
// returns false when a table of a switched-on direction is missing (each
// missing table is named in the log), then `cases` is left empty.
// When `values` is given, it gets the values of every switched-on direction
// (empty when false is returned).
[[nodiscard]] bool Plan_Wind_Load_Cases(const RoofSystem& roof, const WindTables& tables, const Logger& log,
                                        std::vector<PlannedLoadCase>& cases, WindLoadValues* values = nullptr);

// The generator, with the velocity pressure as it stands (the caller runs
// Update_Velocity_Pressure and marks the gable sub-cases first): takes the
// coefficient tables of the design standard (wind_table_set.h)
// and creates the wind load cases with their loads on the frame. Returns true;
// returns false without creating any wind load case when a table of a
// switched-on direction is missing: the calculation must then fail rather
// than report a design without its wind loads; false also when a load could
// not be placed (see Apply_Load_Plan). When `values` is given, it gets the
// values the wind load cases were made with (see Plan_Wind_Load_Cases).
[[nodiscard]] bool Create_Wind_Load_Pictures(const RoofSystem& roof, const WindSnowBlock& tables, const Logger& log,
                                             WorkingData& work, WindLoadValues* values = nullptr);

}  // namespace kv
