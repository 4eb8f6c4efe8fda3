// Modulus of the frame elements (see material_stiffness.h).
#include "analysis/material_stiffness.h"

#include <array>
#include <span>

namespace kv {
namespace {

// E0,mean [N/mm2] per grade. Softwood C14..C50; hardwood D18..D70 (DIN and
// Eurocode sets differ for D30..D40); glulam to DIN; glulam to EN 14080;
// laminated beech; Kerto; Steico LVL.
// Source: EN 338 (solid timber classes); EN 14080 (glulam classes).
constexpr std::array<double, 12> kSoftwood = {7000,  8000,  9000,  9500,  10000, 11000,
                                              11500, 12000, 13000, 14000, 15000, 16000};
constexpr std::array<double, 8> kHardwoodDin = {9500, 10000, 10000, 10000, 11000, 14000, 17000, 20000};
constexpr std::array<double, 8> kHardwoodEc = {9500, 10000, 11000, 12000, 13000, 14000, 17000, 20000};
constexpr std::array<double, 8> kGlulamDin = {11600, 11600, 12600, 12600, 13700, 13700, 14700, 14700};
constexpr std::array<double, 14> kGlulamEc = {8400,  10500, 11500, 12100, 12600, 13600, 14200,
                                              10400, 10400, 11000, 12000, 12500, 13000, 13500};
constexpr std::array<double, 7> kBeechLvl = {16700, 16800, 16800, 11800, 11800, 13200, 13200};
constexpr std::array<double, 6> kKerto = {13800, 13800, 10000, 10000, 10500, 10500};
constexpr std::array<double, 6> kSteico = {14000, 14000, 10000, 10000, 10600, 10600};

std::span<const double> Family_Table(int family, int standard) {
  switch (family) {
    case 0: return kSoftwood;
    case 1: return standard == STANDARD_DIN ? std::span<const double>(kHardwoodDin)
                                            : std::span<const double>(kHardwoodEc);
    case 2: return kGlulamDin;
    case 3: return kGlulamEc;
    case 4: return kBeechLvl;
    case 5: return kKerto;
    case 6: return kSteico;
    default: return {};
  }
}

}  // namespace

int Material_E0_Mean(const RoofSystem& roof, double& E) {
  const std::span<const double> table = Family_Table(roof.material_family, roof.design_standard);
  if (roof.grade < 0 || roof.grade >= static_cast<int>(table.size())) return 0;
  E = table[static_cast<std::size_t>(roof.grade)] * 1000.0;  // N/mm2 -> kN/m2
  return 1;
}

}  // namespace kv
