// Input record of the dead loads, part of the RoofSystem: the unit weight of
// the member timber and the build-up of the outer skin and of up to three
// interior linings as layers with a weight per square metre of roof surface.
// The dead-load generator (dead_load.h) turns it into the load cases of the
// permanent action G; the "#EIGENGEWICHT" section (dead_load_file.h) stores it.
#pragma once
#include <array>
#include <string>

namespace kv {

constexpr int N_LAYERS = 4;            // layers per group
constexpr int N_LININGS = 3;           // interior linings
constexpr int LAYER_TEXT_MAX = 59;     // characters kept of a layer text
constexpr int LAYER_TEXT_WIDTH = 56;   // characters a layer text is padded to when stored

struct Layer {
  int active = 0;       // the layer counts in the group's sum
  std::string text;     // description, at most 59 characters
  double value = 0;     // weight [kN/m2 of roof surface]
};

struct LayerGroup {
  std::array<Layer, N_LAYERS> layers{};
  double load_sum = 0;   // sum of the active layers [kN/m2]
  double line_load = 0;  // load_sum x rafter spacing [kN/m]
};

struct DeadLoadInput {
  int unit_weight_auto = 1;   // the unit weight follows the material
  double unit_weight = 5.0;   // unit weight of the member timber [kN/m3]
  LayerGroup skin = {{{{1, "Falzziegel nach DIN 456 einschl. Lattung", 0.55},
                       {1, "Dampfsperre aus Kunststoffbahn", 0.02},
                       {1, "6 cm Faserdämmstoffe nach DIN 18 165", 0.06},
                       {}}},
                     0.63, 0.441};
  std::array<LayerGroup, N_LININGS> lining = {
      LayerGroup{{{{1, "3/5 Lattung", 0.03}, {1, "1,3 cm Spanplatte DIN 68 763", 0.10}, {}, {}}},
                 0.13, 0.091},
      LayerGroup{{{{1, "Kehlbalkenabdeckung", 0.15}, {}, {}, {}}}, 0.15, 0.105},
      LayerGroup{}};
};

}  // namespace kv
