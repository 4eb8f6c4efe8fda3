// Snow load values: the characteristic ground snow load s_k from snow load
// zone and site altitude, and the roof shape coefficients mu_1 and mu_2 from
// the pitch. Pure formulas; the snow generator (snow_load_cases.h) and the
// snow sheet use them (model -> loads).
#pragma once
#include "model/snow_input.h"

namespace kv {

constexpr double SNOW_SK_MIN = 0.01;  // lowest s_k kept [kN/m²]; keeps h / s_k finite

// Characteristic ground snow load s_k [kN/m²] of a zone (0..4) at the site
// altitude A [m]; 0.01 for a zone index outside 0..4. Cannot fail.
double Ground_Snow_Load(int zone, double altitude);

// When sk_auto is set, sk = Ground_Snow_Load(zone, altitude); then a value
// below 0.01 kN/m² is raised to 0.01. Cannot fail.
void Update_Snow_Load(SnowInput& snow, double altitude);

struct ShapeCoefficients {
  double mu1 = 0;  // roof shape coefficient of the undrifted load [-]
  double mu2 = 0;  // roof shape coefficient of adjoining slopes (drift) [-]
};

// mu_1 and mu_2 for a pitch alpha [deg]; alpha is held within 0..60.
ShapeCoefficients Shape_Coefficients(double alpha);

// mu_1 of one roof side: the pitch's mu_1, or 0.8 when the side's
// pitch_shape flag is 0 (sliding prevented).
double Side_Mu1(double alpha, int pitch_shape);

}  // namespace kv
