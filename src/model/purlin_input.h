// Input records of the purlins: every support of the roof system stands for
// one purlin position (at most 20). Per position the user states whether the
// purlin is ignored, only described or designed, its material, section,
// weights and its static system along its length. Stored as "#PFETTEN"
// (model/purlin_section.h); the analysis and checks live in purlins/.
//
// Units: section in cm, unit weight kN/m³, extra load kN/m, lengths m,
// bearing areas cm².
#pragma once
#include <array>
#include <optional>
#include <string>

#include "model/material_family.h"

namespace kv {

constexpr int N_PURLINS = 20;         // purlin records, one per possible position
constexpr int N_PURLIN_SPANS = 10;    // spans per purlin
constexpr int N_PURLIN_SUPPORTS = 11; // supports per purlin (spans + 1)

enum PurlinActionMode { PURLIN_IGNORE = 0, PURLIN_DESCRIBED = 1, PURLIN_DESIGNED = 2 };
enum PurlinEnd { PURLIN_END_CANTILEVER = 0, PURLIN_END_SUPPORTED = 1 };

struct Purlin {
  int action_mode = PURLIN_IGNORE;   // "Aktion": 0 ignorieren, 1 konstruktiv, 2 berechnen
  MaterialFamily material_family = FAMILY_SOFTWOOD;
  int grade = 5;                     // grade index within the family
  int hardwood_type = 0;             // "Laubholz" only: 0 Sonstige, 1 Buche
  int auto_unit_weight = 1;          // 1: unit weight follows the material
  double height_cm = 30.0;           // section height h (vertical) [cm]
  double width_cm = 20.0;            // section width b [cm]
  double unit_weight = 5.0;          // "Wichte" [kN/m³]
  double extra_load = 0.0;           // "Zusatzlast", vertical along the whole purlin [kN/m]
  double total_length = 12.0;        // sum of the counted spans [m]
  std::optional<std::string> explanation;  // "Erläuterungen" of a described purlin
  int left_end = PURLIN_END_SUPPORTED;     // 0 cantilever, 1 supported
  int right_end = PURLIN_END_SUPPORTED;
  int field_count_index = 2;               // number of spans - 1 (0..9)
  std::array<double, N_PURLIN_SPANS> span_lengths{4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  std::array<double, N_PURLIN_SUPPORTS> bearing_areas{500, 500, 500, 500, 500, 500,
                                                      500, 500, 500, 500, 500};  // Aef [cm²]
};

// The families a purlin held both ways may have: solid timber and glulam,
// the first ones of the family list.
inline constexpr EnumRange<MaterialFamily> kBiaxialPurlinFamilies{FAMILY_SOFTWOOD, FAMILY_GLULAM_EC};

struct PurlinInput {
  std::array<Purlin, N_PURLINS> purlin{};
};

// Purlin defaults, applied by Set_System_Defaults. Cannot fail.
inline void Set_Purlin_Defaults(PurlinInput& in) { in = PurlinInput{}; }

// Number of spans (field_count_index + 1, clamped to 1..10).
int Purlin_Span_Count(const Purlin& p);

// Number of supports: spans + 1, less one per cantilever end (may be 0).
int Purlin_Support_Count(const Purlin& p);

// Sum of the counted span lengths [m].
double Purlin_Span_Sum(const Purlin& p);

// The unit-weight rule: with the automatic weight, 7.0 kN/m³ for
// hardwood ("Laubholz") grades 0..2, 8.0 for grade 3, 9.0 for grade 4, 11.0 from grade
// 5 on, 5.0 for every other family; without it a value below 0.01 becomes
// 0.01. Cannot fail.
void Update_Purlin_Unit_Weight(Purlin& p);

// The letter of purlin i ('A' + i).
inline char Purlin_Letter(int i) { return static_cast<char>('A' + i); }

}  // namespace kv
