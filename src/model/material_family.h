// The material families of the timber tables: every member of a roof shares
// one family and grade, and every purlin has its own. The family is an enum
// in memory and its index (0..6) in the component file and in the family
// choice list; design/material.h holds the tables behind it.
#pragma once
#include "model/enum_range.h"

namespace kv {

// The families in the order of the tables and of the file's indices; the
// comments give the texts of the family choice list.
enum class MaterialFamily : int {
  FAMILY_SOFTWOOD = 0,         // "Nadelholz"
  FAMILY_HARDWOOD = 1,         // "Laubholz"
  FAMILY_GLULAM_DIN = 2,       // "BSH (DIN)"
  FAMILY_GLULAM_EC = 3,        // "BSH (EC)"
  FAMILY_BEECH_LVL = 4,        // "FSH Baubuche"
  FAMILY_KERTO = 5,            // "Kerto"
  FAMILY_STEICO = 6,           // "Steico"
};
using enum MaterialFamily;

inline constexpr EnumRange<MaterialFamily> kMaterialFamilies{FAMILY_SOFTWOOD, FAMILY_STEICO};
constexpr int N_MATERIAL_FAMILIES = Enum_Int(FAMILY_STEICO) + 1;

// Solid timber (softwood, hardwood): the sawn families, as opposed to glulam
// and the laminated veneer lumber products.
constexpr bool Is_Solid_Timber(MaterialFamily family) {
  return family == FAMILY_SOFTWOOD || family == FAMILY_HARDWOOD;
}

// Glulam of either table.
constexpr bool Is_Glulam(MaterialFamily family) {
  return family == FAMILY_GLULAM_DIN || family == FAMILY_GLULAM_EC;
}

}  // namespace kv
