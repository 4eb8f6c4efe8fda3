// Wind and snow values of a described site: q_p(z) with and without
// orography and s_k with the lowland case, against hand calculations.
#include <gtest/gtest.h>

#include "loads/site_wind_snow.h"
#include "model/wind_input.h"

using namespace kv;

namespace {

SiteDescription Site(int zone, int terrain, double z) {
  SiteDescription s;
  s.wind_zone = zone;
  s.terrain = terrain;
  s.z = z;
  return s;
}

}  // namespace

// Source: DIN EN 1991-1-4/NA, NA.A and NA.B (profiles of the coast, the inland
// and the North Sea islands), hand-evaluated:
//   coast, zone 3 (q_b 0.47), z = 12 m: 2.3 x 0.47 x 1.2^0.27 = 1.081 x 1.050459 = 1.135546
//   coast, zone 3, z = 3 m:              1.8 x 0.47 = 0.846
//   islands, z = 8 m:                    1.5 x 0.8^0.19 = 1.5 x 0.958489 = 1.437733 (no q_b)
//   inland, zone 1, A = 1000 m, z = 5 m: (0.2 + 1.0) x 0.32 = 0.384; 1.5 x 0.384 = 0.576
TEST(SiteWindSnow, PeakVelocityPressureOfFlatSites) {
  struct Case { SiteDescription site; double qp; };
  SiteDescription high = Site(0, TERRAIN_INLAND, 5.0);
  high.altitude = 1000.0;
  const Case cases[] = {{Site(2, TERRAIN_COASTAL, 12.0), 1.135546},
                        {Site(2, TERRAIN_COASTAL, 3.0), 0.846},
                        {Site(3, TERRAIN_NORTH_SEA_ISLAND, 8.0), 1.437733},
                        {high, 0.576}};
  for (const Case& c : cases) {
    const SiteValues v = Site_Wind_Snow_Values(c.site);
    EXPECT_NEAR(v.qp_flat, c.qp, 5e-6) << "terrain " << c.site.terrain << " z " << c.site.z;
    EXPECT_DOUBLE_EQ(v.qp, v.qp_flat) << "without orography c_o = 1";
    EXPECT_FALSE(v.wind_steps.empty());
  }
}

// Source: EN 1991-1-4, A.3: Φ = H/L_u, L_e = L_u (Φ <= 0.3) or H/0.3, upwind
// s = A exp(B X) with X = x/L_u, Z = z/L_e,
//   A = 0.1552 Z^4 - 0.8575 Z^3 + 1.8133 Z^2 - 1.9115 Z + 1.0124
//   B = 0.3542 Z^2 - 1.0577 Z + 2.6456
// c_o = 1 + 2 s Φ (0.05 <= Φ <= 0.3), 1 + 0.6 s (Φ > 0.3); q_p = c_o² q_p,flat.
// Inland, zone 2, z = 10 m: q_p,flat = 1.7 x 0.39 = 0.663.
//  escarpment H 20 m, Φ 0.2, at the crest: L_e = 100, Z = 0.1, A = 0.838541,
//    s = A = 0.838541, c_o = 1 + 0.4 x 0.838541 = 1.335416, q_p = 0.663 x 1.783337 = 1.182352
//  hill H 30 m, Φ 0.5, x = -50 m: L_u = 60, L_e = 100, Z = 0.1, B = 2.543372,
//    s = 0.838541 exp(-2.543372 x 0.833333) = 0.100704, c_o = 1.060422, q_p = 0.663 x 1.124496 = 0.745541
//  the escarpment with the building 40 m behind the crest: the crest's s (on the safe side)
//  a slope of 0.04 (H 2 m): L_u = L_e = 50, Z = 0.2, s = A(0.2) = 0.696020, but c_o = 1
TEST(SiteWindSnow, OrographyOfHillsAndEscarpments) {
  struct Case { int feature; double H, slope, x; double s, c_o, qp; };
  const Case cases[] = {{1, 20.0, 0.2, 0.0, 0.838541, 1.335416, 1.182352},
                        {0, 30.0, 0.5, -50.0, 0.100704, 1.060422, 0.745541},
                        {1, 20.0, 0.2, 40.0, 0.838541, 1.335416, 1.182352},
                        {1, 2.0, 0.04, 0.0, 0.696020, 1.0, 0.663}};
  for (const Case& c : cases) {
    SiteDescription site = Site(1, TERRAIN_INLAND, 10.0);
    site.orography = OrographyMode::Computed;
    site.feature = c.feature;
    site.feature_height = c.H;
    site.slope = c.slope;
    site.distance = c.x;
    const SiteValues v = Site_Wind_Snow_Values(site);
    EXPECT_NEAR(v.qp_flat, 0.663, 1e-9);
    EXPECT_NEAR(v.oro.s, c.s, 5e-6) << "H " << c.H;
    EXPECT_NEAR(v.oro.c_o, c.c_o, 5e-6) << "H " << c.H;
    EXPECT_NEAR(v.qp, c.qp, 5e-6) << "H " << c.H;
  }
  SiteDescription typed = Site(1, TERRAIN_INLAND, 10.0);
  typed.orography = OrographyMode::Typed;
  typed.c_o_typed = 1.2;
  EXPECT_NEAR(Site_Wind_Snow_Values(typed).qp, 1.44 * 0.663, 1e-9);
}

// Source: DIN EN 1991-1-3/NA, NDP to 4.1(1) and 4.3(1), hand-evaluated:
//   zone 2, A = 500 m: 0.25 + 1.91 (640/760)² = 1.604460; zone 2a: x 1.25 = 2.005575
//   zone 3, A = 200 m: 0.31 + 2.91 (340/760)² = 0.892 < 1.10, so 1.10
//   zone 1, A = 20 m, lowland: 0.65, exceptional 2.3 x 0.65 = 1.495
//   zone 3 in the lowland: no exceptional case
TEST(SiteWindSnow, GroundSnowLoadAndTheLowland) {
  struct Case { int zone; double A; bool lowland; double sk, s_ad; };
  const Case cases[] = {{2, 500.0, false, 1.604460, 0.0}, {3, 500.0, false, 2.005575, 0.0},
                        {4, 200.0, false, 1.10, 0.0},     {0, 20.0, true, 0.65, 1.495},
                        {4, 20.0, true, 1.10, 0.0}};
  for (const Case& c : cases) {
    SiteDescription site;
    site.snow_zone = c.zone;
    site.altitude = c.A;
    site.lowland = c.lowland;
    const SiteValues v = Site_Wind_Snow_Values(site);
    EXPECT_NEAR(v.sk, c.sk, 5e-6) << "zone " << c.zone;
    EXPECT_NEAR(v.s_ad, c.s_ad, 5e-6) << "zone " << c.zone;
    EXPECT_EQ(v.exceptional_snow, c.s_ad > 0) << "zone " << c.zone;
    EXPECT_EQ(v.snow_steps.size(), c.lowland ? 2u : 1u);
  }
}
