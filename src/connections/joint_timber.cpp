// Densities and k_mod of the joint design (see joint_timber.h).
#include "connections/joint_timber.h"

#include <algorithm>
#include <array>
#include <span>

namespace kv {
namespace {

// Source: EN 338:2016, Table 1: C14, C16, C18, C20, C22, C24, C27, C30, C35, C40, C45, C50.
constexpr double kSoftwood[] = {290, 310, 320, 330, 340, 350, 360, 380, 390, 400, 410, 430};
// Source: EN 338:2016, Table 1: D18, D24, D30, D35, D40, D50, D60, D70.
constexpr double kHardwood[] = {475, 485, 530, 540, 550, 620, 700, 900};
// Source: EN 1194:1999, Tables 1 and 2: GL24h, GL24c, GL28h, GL28c, GL32h, GL32c, GL36h, GL36c.
constexpr double kGlulamDin[] = {380, 350, 410, 380, 430, 410, 450, 430};
// Source: EN 14080:2013, Tables 5 and 4: GL20h .. GL32h, then GL20c .. GL32c.
constexpr double kGlulamEc[] = {340, 370, 385, 405, 425, 430, 440, 355, 355, 365, 385, 390, 390, 400};

std::span<const double> Densities(MaterialFamily family) {
  switch (family) {
    case FAMILY_SOFTWOOD: return kSoftwood;
    case FAMILY_HARDWOOD: return kHardwood;
    case FAMILY_GLULAM_DIN: return kGlulamDin;
    case FAMILY_GLULAM_EC: return kGlulamEc;
    default: return {};
  }
}

}  // namespace

std::optional<double> Characteristic_Density(MaterialFamily family, int grade) {
  const auto table = Densities(family);
  if (grade < 0 || static_cast<std::size_t>(grade) >= table.size()) return std::nullopt;
  return table[static_cast<std::size_t>(grade)];
}

const char* Density_Source(MaterialFamily family) {
  switch (family) {
    case FAMILY_GLULAM_DIN: return "EN 1194:1999, Tab. 1 und 2";
    case FAMILY_GLULAM_EC: return "EN 14080:2013, Tab. 4 und 5";
    default: return "EN 338:2016, Tab. 1";
  }
}

double Joint_Kmod(int group, int service_class) {
  // Solid timber, glulam and LVL; groups permanent, long, medium, short, instantaneous.
  // Source: EN 1995-1-1, Table 3.1; DIN 1052:2008, Table F.1 (the same values).
  static constexpr std::array<std::array<double, 5>, 2> kTable = {{{0.60, 0.70, 0.80, 0.90, 1.10},
                                                                   {0.50, 0.55, 0.65, 0.70, 0.90}}};
  const auto& row = kTable[service_class >= 2 ? 1 : 0];
  const int g = std::clamp(group, 0, 5);
  // Group 5 ("kurz - sehr kurz"): the mean of short and instantaneous.
  if (g == 5) return (row[3] + row[4]) / 2;
  return row[static_cast<std::size_t>(g)];
}

}  // namespace kv
