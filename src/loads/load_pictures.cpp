// The load generators in their order (see load_pictures.h).
#include "loads/load_pictures.h"

#include "analysis/load_cases.h"
#include "loads/dead_load.h"
#include "loads/live_load.h"
#include "loads/snow_load.h"
#include "loads/snow_load_cases.h"
#include "loads/wind_load_cases.h"
#include "loads/wind_pressure.h"

namespace kv {

void Update_Load_Inputs(RoofSystem& roof) {
  Update_Unit_Weight(roof.dead_loads, roof.material_family, roof.grade);
  Update_Layer_Sums(roof.dead_loads, roof.rafter_spacing);
  Update_Snow_Load(roof.snow, roof.site_altitude);
  Update_Velocity_Pressure(roof.wind, roof.site_altitude);
  roof.wind.gable_case_exists = {1, 1, 1};
}

bool Create_Load_Pictures(const RoofSystem& roof, const WindSnowBlock& wind_tables, const Logger& log,
                          WorkingData& work, WindLoadValues* wind_values) {
  work.load_case_count.fill(0);
  // The generators in their order; load-case numbers follow it. A load that
  // cannot be placed stops the generation: solving the rest would report a
  // design without it.
  if (!Create_Dead_Load_Pictures(roof, work) || !Create_Live_Load_Pictures(roof, work)) return false;
  // Wind (action W): a missing coefficient table fails the calculation.
  if (!Create_Wind_Load_Pictures(roof, wind_tables, log, work, wind_values)) return false;
  // Snow (action S).
  if (!Create_Snow_Load_Pictures(roof, work)) return false;
  Finish_Load_Cases(work, log);
  return true;
}

}  // namespace kv
