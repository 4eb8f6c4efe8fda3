// The material tables and their value operations (see material.h).
//
// In the selection names of the panel products the byte 0xF0 of the files
// (held here as U+00AD, its code page 850 character; the report font shows
// it as a triple bar) marks a panel lying flat, "lll" one standing on edge;
// the byte 0xF2 (U+2017; shown as a greater-or-equal sign) stands in
// "t>=27". The report names spell the position as "(w)" and "(s)".
#include "design/material.h"

#include <span>

namespace kv {
namespace {

struct GradeValues {
  double e0_mean, g_mean;  // moduli [N/mm^2]
  double fm, ft0, fc0;     // bending, tension and compression parallel [N/mm^2]
  double fc90, fv;         // compression perpendicular, shear [N/mm^2]
};

struct GradeRow {  // a grade with a DIN and a Eurocode value set
  const char* select_name;
  const char* report_name;
  GradeValues din;
  GradeValues ec;
};

struct SingleRow {  // a grade with one value set for both standards
  const char* select_name;
  const char* report_name;
  GradeValues values;
};

// Softwood C14 to C50. Source: DIN 1052:2008, Annex F (DIN set); EN 338:2016, Table 1 (Eurocode set).
constexpr GradeRow kSoftwood[] = {
    {"C14", "C14", {7000, 440, 14, 8, 16, 2.0, 2.0}, {7000, 440, 14, 7.2, 16, 2.0, 3.0}},
    {"C16 (S7)", "C16 (S7)", {8000, 500, 16, 10, 17, 2.2, 2.0}, {8000, 500, 16, 8.5, 17, 2.2, 3.2}},
    {"C18", "C18", {9000, 560, 18, 11, 18, 2.2, 2.0}, {9000, 560, 18, 10, 18, 2.2, 3.4}},
    {"C20", "C20", {9500, 590, 20, 12, 19, 2.3, 2.0}, {9500, 590, 20, 11.5, 19, 2.3, 3.6}},
    {"C22", "C22", {10000, 630, 22, 13, 20, 2.4, 2.0}, {10000, 630, 22, 13, 20, 2.4, 3.8}},
    {"C24 (S10)", "C24 (S10)", {11000, 690, 24, 14, 21, 2.5, 2.0}, {11000, 690, 24, 14.5, 21, 2.5, 4.0}},
    {"C27", "C27", {11500, 720, 27, 16, 22, 2.6, 2.0}, {11500, 720, 27, 16.5, 22, 2.5, 4.0}},
    {"C30 (S13)", "C30 (S13)", {12000, 750, 30, 18, 23, 2.7, 2.0}, {12000, 750, 30, 19, 24, 2.7, 4.0}},
    {"C35", "C35", {13000, 810, 35, 21, 25, 2.8, 2.0}, {13000, 810, 35, 22.5, 25, 2.7, 4.0}},
    {"C40", "C40", {14000, 880, 40, 24, 26, 2.9, 2.0}, {14000, 880, 40, 26, 27, 2.8, 4.0}},
    {"C45", "C45", {15000, 940, 45, 27, 27, 3.1, 2.0}, {15000, 940, 45, 30, 29, 2.9, 4.0}},
    {"C50", "C50", {16000, 1000, 50, 30, 29, 3.2, 2.0}, {16000, 1000, 50, 33.5, 30, 3.0, 4.0}},
};

// Hardwood D18 to D70. Source: DIN 1052:2008, Annex F (DIN set); EN 338:2016, Table 1 (Eurocode set).
constexpr GradeRow kHardwood[] = {
    {"D18", "D18", {9500, 590, 18, 11, 18, 7.5, 2.3}, {9500, 590, 18, 11, 18, 7.5, 3.4}},
    {"D24", "D24", {10000, 620, 24, 14, 21, 7.8, 2.7}, {10000, 620, 24, 14, 21, 7.8, 4.0}},
    {"D30", "D30", {10000, 600, 30, 18, 23, 8.0, 3.0}, {11000, 690, 30, 18, 23, 8.0, 4.0}},
    {"D35", "D35", {10000, 650, 35, 21, 25, 8.4, 3.4}, {12000, 750, 35, 21, 25, 8.1, 4.0}},
    {"D40", "D40", {11000, 700, 40, 24, 26, 8.8, 3.8}, {13000, 810, 40, 24, 26, 8.3, 4.0}},
    {"D50", "D50", {14000, 880, 50, 30, 29, 9.7, 4.6}, {14000, 880, 50, 30, 29, 9.3, 4.0}},
    {"D60", "D60", {17000, 1060, 60, 36, 32, 10.5, 5.3}, {17000, 1060, 60, 36, 32, 10.5, 4.5}},
    {"D70", "D70", {20000, 1250, 70, 42, 34, 13.5, 6.0}, {20000, 1250, 70, 42, 34, 13.5, 5.0}},
};

// Glulam of the BS grades. Source: DIN 1052:2008, Annex F (DIN set); EN 1194 f_v,k (Eurocode set).
constexpr GradeRow kGlulamDin[] = {
    {"GL24h (BS11)", "GL24h (BS11)", {11600, 720, 24, 16.5, 24, 2.7, 2.5}, {11600, 720, 24, 16.5, 24, 2.7, 2.7}},
    {"GL24c (BS11)", "GL24c (BS11)", {11600, 590, 24, 14, 21, 2.4, 2.5}, {11600, 590, 24, 14, 21, 2.4, 2.2}},
    {"GL28h (BS14)", "GL28h (BS14)", {12600, 780, 28, 19.5, 26.5, 3.0, 2.5}, {12600, 780, 28, 19.5, 26.5, 3.0, 3.2}},
    {"GL28c (BS14)", "GL28c (BS14)", {12600, 720, 28, 16.5, 24, 2.7, 2.5}, {12600, 720, 28, 16.5, 24, 2.7, 2.7}},
    {"GL32h (BS16)", "GL32h (BS16)", {13700, 850, 32, 22.5, 29, 3.3, 2.5}, {13700, 850, 32, 22.5, 29, 3.3, 3.8}},
    {"GL32c (BS16)", "GL32c (BS16)", {13700, 780, 32, 19.5, 26.5, 3.0, 2.5}, {13700, 780, 32, 19.5, 26.5, 3.0, 3.2}},
    {"GL36h (BS18)", "GL36h (BS18)", {14700, 910, 36, 26, 31, 3.6, 2.5}, {14700, 910, 36, 26, 31, 3.6, 4.3}},
    {"GL36c (BS18)", "GL36c (BS18)", {14700, 850, 36, 22.5, 29, 3.3, 2.5}, {14700, 850, 36, 22.5, 29, 3.3, 3.8}},
};

// Glulam GL20h to GL32c. Source: EN 14080:2013, Tables 4 and 5 (G_mean 650, f_c,90,k 2.5, f_v,k 3.5).
constexpr SingleRow kGlulamEc[] = {
    {"GL20h", "GL20h", {8400, 650, 20, 16, 20, 2.5, 3.5}},
    {"GL22h", "GL22h", {10500, 650, 22, 17.6, 22.5, 2.5, 3.5}},
    {"GL24h", "GL24h", {11500, 650, 24, 19.2, 24, 2.5, 3.5}},
    {"GL26h", "GL26h", {12100, 650, 26, 20.8, 26, 2.5, 3.5}},
    {"GL28h", "GL28h", {12600, 650, 28, 22.3, 28, 2.5, 3.5}},
    {"GL30h", "GL30h", {13600, 650, 30, 24, 30, 2.5, 3.5}},
    {"GL32h", "GL32h", {14200, 650, 32, 25.6, 32, 2.5, 3.5}},
    {"GL20c", "GL20c", {10400, 650, 20, 15, 18.5, 2.5, 3.5}},
    {"GL22c", "GL22c", {10400, 650, 22, 16, 20, 2.5, 3.5}},
    {"GL24c", "GL24c", {11000, 650, 24, 17, 21.5, 2.5, 3.5}},
    {"GL26c", "GL26c", {12000, 650, 26, 19, 23.5, 2.5, 3.5}},
    {"GL28c", "GL28c", {12500, 650, 28, 19.5, 24, 2.5, 3.5}},
    {"GL30c", "GL30c", {13000, 650, 30, 19.5, 24.5, 2.5, 3.5}},
    {"GL32c", "GL32c", {13500, 650, 32, 19.5, 24.5, 2.5, 3.5}},
};

// Beech LVL (manufacturer's approval): beam GL70 and panels, flatwise (w) and edgewise (s).
constexpr SingleRow kBeechLvl[] = {
    {"Träger GL70", "Träger GL70", {16700, 850, 70, 55, 49.5, 8.5, 4.0}},
    {"Pl. S 20-80 \u00AD", "Pl. S 20-80 (w)", {16800, 850, 80, 60, 57.5, 10, 8.0}},
    {"Pl. S 20-80 lll", "Pl. S 20-80 (s)", {16800, 760, 75, 60, 57.5, 14, 8.0}},
    {"Pl. Q 20 \u00AD", "Pl. Q 20 (w)", {11800, 430, 70, 45, 45.6, 13, 3.8}},
    {"Pl. Q 20 lll", "Pl. Q 20 (s)", {11800, 820, 54, 45, 45.6, 37, 7.8}},
    {"Pl. S 30-80 \u00AD", "Pl. S 30-80 (w)", {13200, 430, 75, 51, 53.3, 13, 3.8}},
    {"Pl. S 30-80 lll", "Pl. S 30-80 (s)", {13200, 820, 60, 51, 53.3, 19, 7.8}},
};

// Kerto LVL (manufacturer's approval): flatwise (w) and edgewise (s).
constexpr SingleRow kKerto[] = {
    {"S 21-90  \u00AD", "S 21-90 (w)", {13800, 600, 50, 35, 35, 1.8, 2.3}},
    {"S 21-90  lll", "S 21-90 (s)", {13800, 600, 44, 35, 35, 6.0, 4.1}},
    {"Q 21-24  \u00AD", "Q 21-24 (w)", {10000, 60, 32, 19, 19, 2.2, 1.3}},
    {"Q 21-24  lll", "Q 21-24 (s)", {10000, 600, 28, 19, 19, 9.0, 4.5}},
    {"Q 27-75  \u00AD", "Q 27-75 (w)", {10500, 120, 36, 26, 26, 2.2, 1.3}},
    {"Q 27-75  lll", "Q 27-75 (s)", {10500, 600, 32, 26, 26, 9.0, 4.5}},
};

// Steico LVL (manufacturer's approval): flatwise (w) and edgewise (s); no shear modulus tabled.
constexpr SingleRow kSteico[] = {
    {"LVL R \u00AD", "LVL R (w)", {14000, 0, 50, 36, 40, 3.6, 2.6}},
    {"LVL R lll", "LVL R (s)", {14000, 0, 44, 36, 40, 7.5, 4.6}},
    {"LVL X t<24 \u00AD", "LVL X t<24 (w)", {10000, 0, 32, 21, 26, 4.0, 1.1}},
    {"LVL X t<24 lll", "LVL X t<24 (s)", {10000, 0, 30, 21, 26, 9.0, 4.6}},
    {"LVL X t\u201727 \u00AD", "LVL X t\u201727 (w)", {10600, 0, 36, 22, 30, 4.0, 1.1}},
    {"LVL X t\u201727 lll", "LVL X t\u201727 (s)", {10600, 0, 32, 22, 30, 9.0, 4.6}},
};
struct FamilyInfo {
  const char* list_text;   // text of the family selection list
  const char* prefix;      // report prefix
  std::span<const GradeRow> two_sets;   // softwood, hardwood, glulam of the DIN grades
  std::span<const SingleRow> one_set;   // the others
};

constexpr FamilyInfo kFamilies[N_MATERIAL_FAMILIES] = {
    {"Nadelholz", "Nadelholz: ", kSoftwood, {}},
    {"Laubholz", "Laubholz: ", kHardwood, {}},
    {"BSH (DIN)", "BSH (DIN): ", kGlulamDin, {}},
    {"BSH (EC)", "BSH (EC): ", {}, kGlulamEc},
    {"FSH Baubuche", "FSH Buche: ", {}, kBeechLvl},
    {"Kerto", "Kerto: ", {}, kKerto},
    {"Steico", "Steico: ", {}, kSteico},
};

constexpr double kToKnPerM2 = 1000.0;     // N/mm^2 -> kN/m^2
constexpr double kGlulamFvGermany = 3.5;  // f_v,k of glulam [N/mm^2] where k_cr = 2.5 / f_v,k

// A family value made from an integer without its check lies outside the tables.
const FamilyInfo* Family_Info(MaterialFamily family) {
  if (!Is_Enum_Value(Enum_Int(family), kMaterialFamilies)) return nullptr;
  return &kFamilies[Enum_Int(family)];
}

bool In_Range(MaterialFamily family, int grade) { return grade >= 0 && grade < Grade_Count(family); }

// The value set of a grade; requires In_Range.
const GradeValues& Values_Of(int standard, MaterialFamily family, int grade) {
  const FamilyInfo& f = *Family_Info(family);
  if (f.two_sets.empty()) return f.one_set[grade].values;
  return standard == 0 ? f.two_sets[grade].din : f.two_sets[grade].ec;
}

const char* Select_Name(MaterialFamily family, int grade) {
  const FamilyInfo& f = *Family_Info(family);
  return f.two_sets.empty() ? f.one_set[grade].select_name : f.two_sets[grade].select_name;
}

const char* Report_Name(MaterialFamily family, int grade) {
  const FamilyInfo& f = *Family_Info(family);
  return f.two_sets.empty() ? f.one_set[grade].report_name : f.two_sets[grade].report_name;
}

}  // namespace

int Grade_Count(MaterialFamily family) {
  const FamilyInfo* info = Family_Info(family);
  if (info == nullptr) return 0;
  const FamilyInfo& f = *info;
  return static_cast<int>(f.two_sets.empty() ? f.one_set.size() : f.two_sets.size());
}

std::string Get_Material_Name(MaterialFamily family, int grade) {
  if (!In_Range(family, grade)) return "nicht definiertes Material";
  return std::string(Family_Info(family)->prefix) + Report_Name(family, grade);
}

std::string Get_Grade_Name(MaterialFamily family, int grade) {
  return In_Range(family, grade) ? std::string(Report_Name(family, grade)) : std::string();
}

bool Get_Strength_Values(int standard, MaterialFamily family, int grade, int crack_factor_rule,
                        StrengthValues& out) {
  if (!In_Range(family, grade)) return false;
  const GradeValues& v = Values_Of(standard, family, grade);
  double fv = v.fv;
  // Source: DIN EN 1995-1-1/NA, NDP 6.1.7(2): glulam is checked with f_v,k = 3.5 N/mm^2.
  if (standard != 0 && family == FAMILY_GLULAM_DIN && crack_factor_rule == 2) fv = kGlulamFvGermany;
  out = {v.fm * kToKnPerM2, v.ft0 * kToKnPerM2, v.fc0 * kToKnPerM2, fv * kToKnPerM2};
  return true;
}

bool Get_Fc90_Value(int standard, MaterialFamily family, int grade, double& out) {
  if (!In_Range(family, grade)) return false;
  out = Values_Of(standard, family, grade).fc90 * kToKnPerM2;
  return true;
}

bool Get_Stiffness_Values(int standard, MaterialFamily family, int grade, StiffnessValues& out) {
  if (!In_Range(family, grade)) return false;
  const GradeValues& v = Values_Of(standard, family, grade);
  // Fifth percentiles: E_0,05 = 2/3 E_0,mean for solid softwood, 5/6 E_0,mean otherwise.
  const double ratio = family == FAMILY_SOFTWOOD ? 2.0 / 3.0 : 5.0 / 6.0;
  const double e = v.e0_mean * kToKnPerM2, g = v.g_mean * kToKnPerM2;
  out = {e, g, e * ratio, g * ratio};
  return true;
}

std::vector<SelectionEntry> Family_Selection_List() {
  std::vector<SelectionEntry> list;
  for (const FamilyInfo& f : kFamilies) list.push_back({0, f.list_text});
  return list;
}

std::vector<SelectionEntry> Grade_Selection_List(MaterialFamily family) {
  std::vector<SelectionEntry> list;
  for (int g = 0; g < Grade_Count(family); ++g) list.push_back({0, Select_Name(family, g)});
  return list;
}

std::vector<SelectionEntry> Service_Class_Selection_List() {
  std::vector<SelectionEntry> list;
  for (const char* sc : {" 1", " 2", " 3"}) list.push_back({0, sc});
  return list;
}

}  // namespace kv
